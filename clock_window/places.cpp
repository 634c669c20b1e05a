// The pinned places: their lines under the clock's lines, the "My places"
// menu, the search window and a place as the displayed time.
#include <QLocale>

#include "clock_window/clock_window.h"
#include "clock_window/label_style.h"
#include "lang/language.h"
#include "places/my_places_menu.h"
#include "places/open_place_search_window.h"
#include "places/pinned_places_store.h"
#include "places/place_names.h"
#include "platform/screen_metrics.h"
#include "platform/utf8_text.h"
#include "platform/window_placement.h"
#include "zones/system_zones.h"
#include "zones/zone_ids.h"

namespace horvane {

namespace {

// Place lines are this much of the time's size: a name and a time fit the
// width of the time line.
constexpr double kPlaceFontShare = 0.6;

}  // namespace

void ClockWindow::rebuildPlaceLines() {
    QFont font = timeLine_->font();
    font.setPointSizeF(std::max(1.0, timeFontSize_ * kPlaceFontShare));
    // A name may take the width of the time line; the window widens for the
    // widest line with its time, and all lines stay centred.
    placeLines_.setPlaces(places_->pinned().places(), zones_, pcDate(), font, timeSampleWidth_);
    const int contentWidth = std::max(timeSampleWidth_, placeLines_.widestLine());
    timeLine_->resize(contentWidth, timeLine_->height());
    zoneLine_->resize(contentWidth, zoneLine_->height());
    layoutSize_.setWidth(2 * frameWidth_ + contentWidth);
    setFixedSize(layoutSize_.width(), height());
    for (PlaceLine* line : placeLines_.lines()) {
        SetTextColour(*line, settings_.textColour);
        SetBackgroundColour(*line, Qt::black);
        line->setAutoFillBackground(!seeThrough_);
        // Presses drag the window and open the menu, as on the zone line.
        line->installEventFilter(this);
    }
}

int ClockWindow::layOutPlaceLines(int lines) {
    if (placeLines_.isEmpty()) return 0;
    placeLines_.layOut(timeLine_->x(), timeLine_->y() + lines * timeLine_->height(), timeLine_->width());
    // The zone's abbreviation keeps its band under the lines.
    const int abbreviationBand = lines > 1 ? zoneAbbreviation_->height() : 0;
    return placeLines_.height() + abbreviationBand;
}

void ClockWindow::showPlaceLines() {
    if (placeLines_.isEmpty()) return;
    // The day marks count from the date of the time line.
    const std::chrono::sys_days lineDay =
        settings_.displayMode == DisplayMode::Utc
            ? std::chrono::floor<std::chrono::days>(shown_)
            : std::chrono::sys_days{pcDate().time_since_epoch()};
    placeLines_.show(shown_, lineDay,
                     settings_.displayMode == DisplayMode::Local12Hour ? TimeStyle::Hours12
                                                                      : TimeStyle::Hours24);
}

void ClockWindow::onPlacesChanged() {
    const std::optional<PlaceId>& displayed = settings_.displayedZone;
    if (shownZone_ && displayed && !displayed->isCatalogueRow() && !places_->pinned().contains(*displayed)) {
        // The displayed place is gone: the clock falls back to UTC.
        setDisplayMode(DisplayMode::Utc);
    }
    rebuildPlaceLines();
    adjustHeight();
    // Grown downward, the window may reach past the screen's bottom.
    move(FitOnWorkAreas(geometry(), CurrentWorkAreas()).topLeft());
    showPlaceLines();
    showChangesAhead();
    updateTransparencyMask();
}

QString ClockWindow::placeCaption(const PlaceId& place) const {
    const QString name = PlaceShortName(place);
    if (place.isCatalogueRow()) {
        const std::optional<ShownZone> zone = zones_.zone(place.region() - 1, place.row() - 1, pcDate());
        return zone ? name + QStringLiteral("  ") + zone->lineText(shown_).trimmed() : name;
    }
    const QTimeZone zone = DatabaseTimeZone(place.zoneId());
    if (!zone.isValid()) return name;
    const auto time = shown_ + std::chrono::minutes{OffsetMinutesAt(zone, shown_)};
    return name + QStringLiteral("  ") + FromUtf8(TimeText(TimeOfDayOf(time), TimeStyle::Hours24));
}

void ClockWindow::showPlace(const PlaceId& place) {
    if (!IsKnownPlace(place)) return;
    if (place.isCatalogueRow()) {
        // A pinned row is the region menu's row.
        onZoneChosen(place.region() - 1, place.row() - 1);
        return;
    }
    displayPlace(place);
    settings_.displayedZone = place;
    settings_.displayedZoneChosen = true;
    markChoices();
    saveSettings();
    showChoiceNow();
}

void ClockWindow::displayPlace(const PlaceId& place) {
    shownZone_ = ShownZone::ForDatabaseZone(DatabaseTimeZone(place.zoneId()), PlaceShortName(place));
    adjustHeight();
    zoneLineChange_->setOwnTooltip(shownZone_->tooltip(shown_));
    zoneLine_->setText(shownZone_->lineText(shown_));
}

void ClockWindow::openPlaceSearch() {
    OpenPlaceSearchWindow(*places_, *services_.time, interfaceLocale(), this);
}

void ClockWindow::restoreDisplayedPlace() {
    const std::optional<PlaceId>& stored = settings_.displayedZone;
    if (stored && !stored->isCatalogueRow()) displayPlace(*stored);
}

}  // namespace horvane
