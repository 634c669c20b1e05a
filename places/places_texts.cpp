#include "places/places_texts.h"

#include <QCoreApplication>
#include <array>

#include "zones/pinned_places.h"

namespace horvane {

namespace {

constexpr const char* kContext = "Places";

// By PlacesWord.
constexpr std::array kWords{
    //: Submenu of the places the user pinned under the clock.
    QT_TRANSLATE_NOOP("Places", "My places"),
    //: Menu item that opens the window to find a place and pin it.
    QT_TRANSLATE_NOOP("Places", "Add a place…"),
    //: Shows the line of a hidden pinned place again.
    QT_TRANSLATE_NOOP("Places", "Show"),
    //: Hides the line of a pinned place without removing it.
    QT_TRANSLATE_NOOP("Places", "Hide"),
    //: Moves a pinned place one line up.
    QT_TRANSLATE_NOOP("Places", "Move up"),
    //: Moves a pinned place one line down.
    QT_TRANSLATE_NOOP("Places", "Move down"),
    //: Unpins a place.
    QT_TRANSLATE_NOOP("Places", "Remove"),
    //: Shows the pinned place's time as the clock's zone line.
    QT_TRANSLATE_NOOP("Places", "Use as displayed time"),
    //: Title of the window that finds a place to pin.
    QT_TRANSLATE_NOOP("Places", "Add a place"),
    //: Label of the search field.
    QT_TRANSLATE_NOOP("Places", "Find a place:"),
    //: Shown in the empty search field.
    QT_TRANSLATE_NOOP("Places", "City, country, time zone or UTC offset"),
    //: Read by screen readers for the search field.
    QT_TRANSLATE_NOOP("Places",
                      "Type a city, a country, a time zone or an offset such as +5:30. The arrow "
                      "keys choose a place, Enter adds it, Escape closes the window."),
    //: Read by screen readers for the list of results.
    QT_TRANSLATE_NOOP("Places", "Places found"),
    //: Column of the results: the city, or a zone of the menu.
    QT_TRANSLATE_NOOP("Places", "Place"),
    QT_TRANSLATE_NOOP("Places", "Country"),
    //: Column of the results: the time there now.
    QT_TRANSLATE_NOOP("Places", "Time"),
    //: Column of the results: "UTC+5:30".
    QT_TRANSLATE_NOOP("Places", "UTC offset"),
    //: Button that pins the chosen place.
    QT_TRANSLATE_NOOP("Places", "Add"),
    QT_TRANSLATE_NOOP("Places", "No place found"),
    //: Said of a result that is pinned already.
    QT_TRANSLATE_NOOP("Places", "Already in My places"),
};
static_assert(kWords.size() == static_cast<std::size_t>(PlacesWord::AlreadyPinned) + 1);

QString Translated(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

}  // namespace

QString PlacesText(PlacesWord word) {
    return Translated(kWords[static_cast<std::size_t>(word)]);
}

QString PlacesFullText() {
    //: %1 is the most places that can be pinned (8).
    return Translated(QT_TRANSLATE_NOOP("Places", "%1 places at most: remove one to add another."))
        .arg(kMaxPinnedPlaces);
}

QString UnknownPlaceText(const QString& id) {
    //: %1 is the id of a pinned zone the system's time-zone database no longer knows.
    return Translated(QT_TRANSLATE_NOOP("Places", "%1 (unknown place)")).arg(id);
}

}  // namespace horvane
