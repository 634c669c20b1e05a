/*
 * Builds the clock's popup and turns its items into typed signals. The constructor creates the
 * popup, the "My places" submenu and the items, then `connectItems` wires each item to its signal.
 * `markChoices` keeps the marks and the start-minimized state in members, and they are set again
 * on every `aboutToShow`. `showTime` records the instant shown, and both `placeCaption` and
 * `refreshRegionTimes` caption by that instant rather than by the PC's clock. Opening a region's
 * submenu builds its `RegionTimes` once and runs `regionRefresh_` until that same region closes;
 * `tellZoneChange` and `tellLocalChange` only set tooltips.
 */
#include "clock_window/clock_menu.h"

#include "clock_window/clock_size.h"
#include "lang/interface_texts.h"
#include "places/my_places_menu.h"
#include "places/place_names.h"
#include "platform/time_of_day.h"
#include "platform/time_source.h"
#include "platform/utf8_text.h"
#include "zones/system_zones.h"
#include "zones/world_zones.h"
#include "zones/zone_ids.h"

namespace horvane {

// The initialisers run in declaration order, and that order matters. `popup_` must exist before
// `myPlaces_` is made as its child, and `items_` comes after `myPlaces_` because
// `AddClockMenuItems` places `*myPlaces_` after the regions.
ClockMenu::ClockMenu(const WorldZones& zones, PinnedPlacesModel& places, const TimeSource& time,
                     QObject* parent)
    : QObject(parent),
      zones_(zones),
      time_(time),
      popup_(std::make_unique<QMenu>()),
      myPlaces_(new MyPlacesMenu(
          places, [this](const PlaceId& place) { return placeCaption(place); }, popup_.get())),
      items_(AddClockMenuItems(*popup_, *myPlaces_)),
      regionRefresh_(this) {
    regionRefresh_.setObjectName(QStringLiteral("zoneMenuRefresh"));
    // A coarse timer is enough here, since it only refreshes captions.
    regionRefresh_.setTimerType(Qt::CoarseTimer);
    // Runs only while a region's submenu is open (see openRegion).
    regionRefresh_.setInterval(100);
    connect(&regionRefresh_, &QTimer::timeout, this, &ClockMenu::refreshRegionTimes);
    GroupMenuChoices(items_);
    // Runs last, once every item that it connects exists.
    connectItems();
}

ClockMenu::~ClockMenu() = default;

void ClockMenu::connectItems() {
    // Connects item `i` of a list to `handler(i)`; for example, the third item of a submenu calls
    // `handler(2)`. Each connection keeps its own copy of `handler`.
    const auto onChoice = [this](const std::vector<QAction*>& items, auto handler) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            connect(items[i], &QAction::triggered, this, [handler, i] { handler(i); });
        }
    };
    const ClockMenuItems& m = items_;
    connect(m.popup, &QMenu::aboutToShow, this, [this] {
        // Qt clears a checked item's mark when it is chosen.
        ShowMenuMarks(items_, marks_);
        SetCheckMark(items_.startMinimized, startMinimized_);
        emit opening();
    });
    connect(m.newVersion, &QAction::triggered, this, &ClockMenu::updateChosen);
    // The items follow the enum's order, so item 1 emits the `DisplayMode` whose value is 1.
    onChoice(m.displayModes, [this](std::size_t mode) {
        emit displayModeChosen(static_cast<DisplayMode>(mode));
    });
    for (std::size_t r = 0; r < m.regions.size(); ++r) {
        const int region = static_cast<int>(r);
        connect(m.regions[r].menu, &QMenu::aboutToShow, this, [this, region] { openRegion(region); });
        connect(m.regions[r].menu, &QMenu::aboutToHide, this, [this, region] { closeRegion(region); });
        // Both indices are zero-based, while `PlaceId::catalogueRow` takes one-based numbers.
        // Region 0, row 4 therefore becomes `catalogueRow(1, 5)`, and the result is dereferenced
        // without a check.
        onChoice(m.regions[r].zones, [this, region](std::size_t row) {
            emit zoneChosen(*PlaceId::catalogueRow(region + 1, static_cast<int>(row) + 1));
        });
    }
    connect(myPlaces_, &MyPlacesMenu::displayRequested, this, &ClockMenu::zoneChosen);
    connect(myPlaces_, &MyPlacesMenu::addRequested, this, &ClockMenu::placeSearchChosen);
    connect(m.checkTime, &QAction::triggered, this, &ClockMenu::checkNowChosen);
    connect(m.minimize, &QAction::triggered, this, &ClockMenu::minimizeChosen);
    connect(m.startMinimized, &QAction::triggered, this, [this] {
        // Asks for the other state than the one marked: Qt may have cleared
        // the mark already on the click.
        emit startMinimizedChosen(!startMinimized_);
    });
    onChoice(m.textColours, [this](std::size_t item) {
        emit textColourChosen(*TextColourFor(static_cast<int>(item)));
    });
    onChoice(m.frames, [this](std::size_t item) { emit frameChosen(kFrameStyles.at(item)); });
    onChoice(m.sizes, [this](std::size_t item) { emit sizeChosen(kClockSizes.at(item)); });
    onChoice(m.languages, [this](std::size_t item) { emit languageChosen(kLanguages.at(item)); });
    connect(m.about, &QAction::triggered, this, &ClockMenu::aboutChosen);
    connect(m.close, &QAction::triggered, this, &ClockMenu::closeChosen);
}

void ClockMenu::exec(QPoint globalPoint) {
    popup_->exec(globalPoint);
}

void ClockMenu::translate() {
    TranslateClockMenuItems(items_);
    if (!announcedVersion_.isEmpty()) {
        SetCaption(items_.newVersion, DownloadItemText(announcedVersion_));
    }
}

void ClockMenu::markChoices(const ClockSettings& settings, bool zoneShown) {
    MenuMarks marks;
    marks.displayMode = static_cast<int>(settings.displayMode);
    // The stored row is one-based and the marks are zero-based: region 2, row 3 marks submenu 1,
    // item 2.
    if (zoneShown && settings.displayedZone && settings.displayedZone->isCatalogueRow()) {
        marks.zone =
            MenuMarks::Zone{settings.displayedZone->region() - 1, settings.displayedZone->row() - 1};
    }
    // If no item's colour equals the setting, `marks.textColour` stays as `MenuMarks` starts it;
    // if several do, the last one wins.
    for (int item = 0; item < static_cast<int>(items_.textColours.size()); ++item) {
        if (TextColourFor(item) == settings.textColour) marks.textColour = item;
    }
    marks.frame = static_cast<int>(settings.frameStyle);
    // A size percent with no matching entry in `kClockSizes` leaves the size unmarked in the same
    // way.
    for (std::size_t item = 0; item < kClockSizes.size(); ++item) {
        if (kClockSizes[item] == settings.sizePercent) marks.size = static_cast<int>(item);
    }
    // A language the program does not know has no item to mark.
    if (settings.language) marks.language = LanguageNumber(*settings.language);
    // Kept so that the popup's `aboutToShow` can put the marks back after Qt clears one on a
    // choice.
    marks_ = marks;
    startMinimized_ = settings.startMinimized;
    ShowMenuMarks(items_, marks_);
    SetCheckMark(items_.startMinimized, startMinimized_);
}

void ClockMenu::showUpdate(const QString& productAndVersion) {
    // Kept so that `translate` can caption the entry again in a new language.
    announcedVersion_ = productAndVersion;
    items_.newVersion->setVisible(true);
    SetCaption(items_.newVersion, DownloadItemText(announcedVersion_));
}

void ClockMenu::hideUpdate() {
    // Emptied so that `translate` leaves the hidden entry with its plain translated caption.
    announcedVersion_.clear();
    items_.newVersion->setVisible(false);
}

void ClockMenu::showLastCheck(const QString& text) {
    items_.checkTime->setToolTip(text);
}

void ClockMenu::showTime(std::chrono::sys_seconds utc) {
    shown_ = utc;
    // Only the visible "My places" captions change at once; an open region's captions pick up
    // `shown_` at its next refresh.
    if (myPlaces_->isVisible()) myPlaces_->refreshCaptions();
}

void ClockMenu::openRegion(int region) {
    openRegion_ = region;
    // Made once per opening: a refresh every 2 s only asks it.
    openRegionTimes_ = zones_.region(region);
    // The opened region gets its times about 100 ms from now.
    regionRefresh_.start(100);
}

void ClockMenu::closeRegion(int region) {
    // Moving from one region to the next may close the old submenu after the
    // new one opened; only the region being refreshed stops the refresh.
    if (region == openRegion_) regionRefresh_.stop();
}

// `openRegionTimes_` is empty when the catalogue gives nothing for the region, and then nothing is
// captioned. Only as many items as there are both captions and items get a caption.
void ClockMenu::refreshRegionTimes() {
    if (openRegionTimes_) {
        const std::vector<QString> captions =
            openRegionTimes_->captionsAt(shown_, zones_.summerTimeOn(pcDate()));
        const std::vector<QAction*>& items = items_.regions.at(static_cast<std::size_t>(openRegion_)).zones;
        for (std::size_t item = 0; item < captions.size() && item < items.size(); ++item) {
            SetCaption(items[item], captions[item]);
        }
    }
    // Set after every run, so the first refresh comes 100 ms after opening and the later ones come
    // every 2 s. `openRegion` goes back to 100 ms for the next opening.
    regionRefresh_.setInterval(2000);
}

QString ClockMenu::placeCaption(const PlaceId& place) const {
    const QString name = PlaceShortName(place);
    if (place.isCatalogueRow()) {
        // A catalogue row takes its zone for the PC's date, and its text is that zone's line text
        // at `shown_`, trimmed.
        const std::optional<ShownZone> zone = zones_.zone(place.region() - 1, place.row() - 1, pcDate());
        return zone ? name + QStringLiteral("  ") + zone->lineText(shown_).trimmed() : name;
    }
    const QTimeZone zone = DatabaseTimeZone(place.zoneId());
    if (!zone.isValid()) return name;
    // For any other place, the tz database offset at `shown_` is added to it. An offset of 330
    // minutes turns 12:00 UTC into 17:30, shown on the 24-hour clock.
    const auto time = shown_ + std::chrono::minutes{OffsetMinutesAt(zone, shown_)};
    return name + QStringLiteral("  ") + FromUtf8(TimeText(TimeOfDayOf(time), TimeStyle::Hours24));
}

std::chrono::local_days ClockMenu::pcDate() const {
    // Flooring to days keeps the local date itself: local 23:59 is still that day.
    return std::chrono::floor<std::chrono::days>(time_.nowLocal());
}

void ClockMenu::tellZoneChange(const Zone& row, const QString& text) {
    const std::span<const ZoneRegion> regions = ZoneRegions();
    // Items are matched by the address of the `Zone` inside `ZoneRegions()`, so `row` must refer
    // into that catalogue; a copy matches no item. Both loops are also bounded by the items that
    // exist.
    for (std::size_t r = 0; r < regions.size() && r < items_.regions.size(); ++r) {
        const std::span<const Zone> rows = regions[r].zones;
        for (std::size_t i = 0; i < rows.size() && i < items_.regions[r].zones.size(); ++i) {
            if (&rows[i] == &row) SetItemTooltip(items_.regions[r].zones[i], text);
        }
    }
}

void ClockMenu::tellLocalChange(DisplayMode mode, const QString& text) {
    const auto item = static_cast<std::size_t>(mode);
    // The mode's value indexes the display-mode items; a value past their end is ignored.
    if (item < items_.displayModes.size()) SetItemTooltip(items_.displayModes[item], text);
}

void ClockMenu::SetItemTooltip(QAction* item, const QString& text) {
    // An empty tooltip gives the item back the one Qt makes of its caption.
    item->setToolTip(text);
    // A menu shows its items' tooltips only when asked to.
    for (QObject* shown : item->associatedObjects()) {
        // Each menu that holds the item is switched on, so the new tooltip is seen wherever the
        // item appears.
        if (auto* menu = qobject_cast<QMenu*>(shown)) menu->setToolTipsVisible(true);
    }
}

}  // namespace horvane
