// Opening a region, choosing a zone and the live zone times in the menu.
#include "clock_window/clock_window.h"

namespace horvane {

void ClockWindow::loadRegion(int region) {
    openRegion_ = region;
    // Made once per opening: a refresh every 2 s only asks it.
    openRegionTimes_ = zones_.region(region);
    // The opened region gets its times about 100 ms from now.
    zoneMenuRefresh_.start(100);
}

void ClockWindow::onRegionMenuClosed(int region) {
    // Moving from one region to the next may close the old submenu after the
    // new one opened; only the region being refreshed stops the refresh.
    if (region == openRegion_) zoneMenuRefresh_.stop();
}

void ClockWindow::onZoneChosen(int region, int row) {
    if (!showZone(region, row)) return;
    settings_.displayedZone = PlaceId::catalogueRow(region + 1, row + 1);
    settings_.displayedZoneChosen = true;
    markChoices();
    saveSettings();
    showChoiceNow();
}

bool ClockWindow::showZone(int region, int row) {
    std::optional<ShownZone> zone = zones_.zone(region, row, pcDate());
    if (!zone) return false;
    shownZone_ = std::move(zone);
    adjustHeight();
    zoneLineChange_->setOwnTooltip(shownZone_->tooltip(shown_));
    return true;
}

void ClockWindow::showStoredZone() {
    // A zone of the database, not a row of the menu, is the places' to show.
    const std::optional<PlaceId>& stored = settings_.displayedZone;
    if (!stored || !stored->isCatalogueRow()) return;
    if (showZone(stored->region() - 1, stored->row() - 1)) {
        zoneLine_->setText(shownZone_->lineText(shown_));
        showChangesAhead();
    }
}

void ClockWindow::refreshZoneMenuTimes() {
    if (openRegionTimes_) {
        const std::vector<QString> captions =
            openRegionTimes_->captionsAt(shown_, zones_.summerTimeOn(pcDate()));
        const std::vector<QAction*>& items =
            menu_.regions.at(static_cast<std::size_t>(openRegion_)).zones;
        for (std::size_t item = 0; item < captions.size() && item < items.size(); ++item) {
            SetCaption(items[item], captions[item]);
        }
    }
    zoneMenuRefresh_.setInterval(2000);
}

}  // namespace horvane
