/*
 * Builds one item submenu per slot in items_ once, then shows, hides and relabels the items to
 * match the PinnedPlacesModel. Each action looks up its place by index at the moment it fires and
 * calls the model. The model's changed and dataChanged signals then run refreshItems, which sets
 * visibility, enablement, check marks and texts, and finally refreshCaptions. Captions come from
 * the caller's Caption function, and only for known places.
 */
#include "places/my_places_menu.h"

#include <QEvent>

#include "places/pinned_places_model.h"
#include "places/places_texts.h"

namespace horvane {

MyPlacesMenu::MyPlacesMenu(PinnedPlacesModel& places, Caption caption, QWidget* parent)
    : QMenu(parent), places_(places), caption_(std::move(caption)) {
    setObjectName(QStringLiteral("myPlaces"));
    // Eight items made once and shown as places come and go: an item is
    // never deleted, not even by its own action.
    for (std::size_t index = 0; index < items_.size(); ++index) {
        PlaceItem& item = items_[index];
        item.menu = addMenu(QString());
        // Names such as place0 and place1 let each item be found by name; the number is the item's
        // row in the model.
        item.menu->setObjectName(QStringLiteral("place%1").arg(index));
        item.use = item.menu->addAction(QString());
        item.use->setObjectName(QStringLiteral("usePlace"));
        item.menu->addSeparator();
        item.show = item.menu->addAction(QString());
        item.show->setObjectName(QStringLiteral("showPlace"));
        item.moveUp = item.menu->addAction(QString());
        item.moveUp->setObjectName(QStringLiteral("movePlaceUp"));
        item.moveDown = item.menu->addAction(QString());
        item.moveDown->setObjectName(QStringLiteral("movePlaceDown"));
        item.menu->addSeparator();
        item.remove = item.menu->addAction(QString());
        item.remove->setObjectName(QStringLiteral("removePlace"));

        // Each acts on the place at its index when triggered; a copy of the
        // id, since the change reorders the places it points into.
        auto onPlace = [this, index](auto change) {
            return [this, index, change] {
                // placeAt returns null past the end of the current list, so an action of an item
                // whose place is gone does nothing.
                if (const PinnedPlace* place = placeAt(index)) change(PinnedPlace(*place));
            };
        };
        connect(item.use, &QAction::triggered, this, onPlace([this](const PinnedPlace& place) {
                    // The mark follows what the model says is displayed, not the click.
                    refreshItems();
                    emit displayRequested(place.id);
                }));
        connect(item.show, &QAction::triggered, this, onPlace([this](const PinnedPlace& place) {
                    // Toggles the flag. The model's dataChanged then runs refreshItems, which
                    // swaps the Show/Hide text.
                    places_.setHidden(place.id, !place.hidden);
                }));
        // refreshItems disables Move up on the first item and Move down on the last one.
        connect(item.moveUp, &QAction::triggered, this,
                onPlace([this](const PinnedPlace& place) { places_.moveUp(place.id); }));
        connect(item.moveDown, &QAction::triggered, this,
                onPlace([this](const PinnedPlace& place) { places_.moveDown(place.id); }));
        connect(item.remove, &QAction::triggered, this,
                onPlace([this](const PinnedPlace& place) { places_.unpin(place.id); }));
    }
    // The separator before "Add a place…" is visible only while at least one place is pinned (see
    // refreshItems).
    separator_ = addSeparator();
    add_ = addAction(QString());
    add_->setObjectName(QStringLiteral("addPlace"));
    connect(add_, &QAction::triggered, this, &MyPlacesMenu::addRequested);

    // Every change made through the model arrives here after its save, whichever caller made it.
    connect(&places_, &PinnedPlacesModel::changed, this, &MyPlacesMenu::refreshItems);
    // The displayed place's mark.
    connect(&places_, &PinnedPlacesModel::dataChanged, this, &MyPlacesMenu::refreshItems);
    // Captions hold the time now, so they are fetched when the menu opens, not only when places
    // change.
    connect(this, &QMenu::aboutToShow, this, &MyPlacesMenu::refreshCaptions);
    // setTexts ends with refreshItems, so the items match the model from the start.
    setTexts();
}

void MyPlacesMenu::refreshCaptions() {
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const PinnedPlace* place = placeAt(index);
        // Unused items are hidden and keep their old titles.
        if (!place) continue;
        items_[index].menu->setTitle(place->known ? caption_(place->id)
                                                  : UnknownPlaceText(place->id.text()));
    }
}

void MyPlacesMenu::changeEvent(QEvent* event) {
    QMenu::changeEvent(event);
    // setTexts also calls refreshItems, so the per-place Show/Hide text is translated again as
    // well.
    if (event->type() == QEvent::LanguageChange) setTexts();
}

const PinnedPlace* MyPlacesMenu::placeAt(std::size_t index) const {
    const auto places = places_.pinned().places();
    // A null result marks an unused item.
    return index < places.size() ? &places[index] : nullptr;
}

void MyPlacesMenu::refreshItems() {
    const std::size_t count = places_.pinned().places().size();
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const PlaceItem& item = items_[index];
        const PinnedPlace* place = placeAt(index);
        // Items are hidden, never removed: with three places, items 0 to 2 show and the rest are
        // hidden.
        item.menu->menuAction()->setVisible(place != nullptr);
        if (!place) continue;
        // A place the database does not know cannot become the displayed time.
        item.use->setEnabled(place->known);
        // Checkable only while checked, as every item of the clock's menu:
        // the style draws an empty box on an unchecked checkable item.
        const bool displayedHere =
            places_.data(places_.index(static_cast<int>(index)), PinnedPlacesModel::DisplayedRole)
                .toBool();
        item.use->setCheckable(displayedHere);
        item.use->setChecked(displayedHere);
        // The text names what the action will do: "Show" for a hidden place, "Hide" for a shown
        // one.
        item.show->setText(PlacesText(place->hidden ? PlacesWord::Show : PlacesWord::Hide));
        // With three places, item 0 cannot move up, and item 2 cannot move down because 2 + 1 < 3
        // is false.
        item.moveUp->setEnabled(index > 0);
        item.moveDown->setEnabled(index + 1 < count);
    }
    separator_->setVisible(count > 0);
    // Places may have moved between items, so every caption is fetched again.
    refreshCaptions();
}

void MyPlacesMenu::setTexts() {
    setTitle(PlacesText(PlacesWord::MyPlaces));
    for (const PlaceItem& item : items_) {
        // The Show/Hide text depends on each place, so refreshItems sets it instead.
        item.use->setText(PlacesText(PlacesWord::UseAsDisplayedTime));
        item.moveUp->setText(PlacesText(PlacesWord::MoveUp));
        item.moveDown->setText(PlacesText(PlacesWord::MoveDown));
        item.remove->setText(PlacesText(PlacesWord::Remove));
    }
    add_->setText(PlacesText(PlacesWord::AddPlaceItem));
    refreshItems();
}

}  // namespace horvane
