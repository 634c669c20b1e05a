// Opening a region, selecting a zone and the live zone times in the menu.
#include "clock_window/clock_window.h"
#include "zones/zone_catalogue.h"
#include "zones/zone_menu_times.h"
#include "zones/zone_selection.h"

namespace horvane {

bool ClockWindow::ruleHoldsNow(DstRule rule) const {
    return IsDst(rule, services_.time->nowLocal(), dateFormat_);
}

void ClockWindow::loadRegion(int region) {
    chosenZone_.region = region;
    LoadRegion(region, chosenZone_.table);
    // Made once per opening: a refresh every 2 s only asks them.
    regionZones_.clear();
    if (region >= 0 && region < kRegionCount) {
        regionZones_ = DatabaseZones(ZoneRegions()[region].zones, settings_.zoneRules);
    }
    // The opened region gets its times about 100 ms from now.
    zoneMenuRefresh_.start(100);
}

void ClockWindow::onRegionMenuClosed(int region) {
    // Moving from one region to the next may close the old submenu after the
    // new one opened; only the region being refreshed stops the refresh.
    if (region == chosenZone_.region) zoneMenuRefresh_.stop();
}

void ClockWindow::onZoneChosen(int region, int row) {
    showsZone_ = true;
    adjustHeight();
    const auto selection = SelectZone(region, row, chosenZone_.table,
                                      [this](DstRule rule) { return ruleHoldsNow(rule); });
    if (!selection) return;
    chosenZone_.offset = selection->zoneOffset;
    chosenZone_.zone = DatabaseZone(ZoneRegions()[region].zones[row], settings_.zoneRules);
    if (chosenZone_.zone) {
        chosenZone_.offset = OffsetMinutesAt(*chosenZone_.zone, services_.time->nowUtc());
    }
    zoneLine_->setToolTip(QString::fromStdString(selection->tooltip));
    showChoiceNow();
}

void ClockWindow::refreshZoneMenuTimes() {
    const int regionIndex = chosenZone_.region;
    if (regionIndex >= 0 && regionIndex < static_cast<int>(menu_.regions.size())) {
        const std::vector<QAction*>& items =
            menu_.regions[static_cast<std::size_t>(regionIndex)].zones;
        std::vector<std::optional<int>> databaseOffsets;
        databaseOffsets.reserve(regionZones_.size());
        for (const auto& zone : regionZones_) {
            databaseOffsets.push_back(zone ? std::optional(OffsetMinutesAt(*zone, utcShown_))
                                           : std::nullopt);
        }
        const auto captions = ZoneMenuTimes(
            regionIndex, chosenZone_.table, utcText_.toStdString(),
            [this](DstRule rule) { return ruleHoldsNow(rule); }, databaseOffsets);
        for (const ZoneItemCaption& c : captions) {
            if (c.item >= 0 && c.item < static_cast<int>(items.size())) {
                SetCaption(items[static_cast<std::size_t>(c.item)],
                           QString::fromStdString(c.caption));
            }
        }
    }
    zoneMenuRefresh_.setInterval(2000);
}

}  // namespace horvane
