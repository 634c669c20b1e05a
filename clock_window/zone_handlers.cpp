// Opening a region, selecting a zone and the live zone times in the menu.
#include "clock_window/clock_window.h"
#include "zones/zone_catalogue.h"
#include "zones/zone_menu_times.h"
#include "zones/zone_selection.h"

namespace horvane {

bool ClockWindow::ruleHoldsNow(DstRule rule) const {
    return IsDst(rule, services_.time->NowLocal(), dateFormat_);
}

void ClockWindow::loadRegion(int Index) {
    regionIndex = Index;
    LoadRegion(Index, TZTable);
    // Made once per opening: a refresh every 2 s only asks them.
    regionZones_.clear();
    if (Index >= 0 && Index < kRegionCount) {
        regionZones_ = DatabaseZones(ZoneRegions()[Index].zones, zoneRules_);
    }
    // The opened region gets its times about 100 ms from now.
    zoneMenuRefresh->SetEnabled(false);
    zoneMenuRefresh->SetInterval(100);
    zoneMenuRefresh->SetEnabled(true);
}

void ClockWindow::onRegionMenuClosed(int region) {
    // Moving from one region to the next may close the old submenu after the
    // new one opened; only the region being refreshed stops the refresh.
    if (region == regionIndex) zoneMenuRefresh->SetEnabled(false);
}

void ClockWindow::onZoneChosen(int region, int Index) {
    showsTimeOnly = 0;
    adjustHeight();
    const auto selection =
        SelectZone(region, Index, TZTable, [this](DstRule rule) { return ruleHoldsNow(rule); });
    if (!selection) return;
    zoneOffset = selection->zoneOffset;
    selectedZone_ = DatabaseZone(ZoneRegions()[region].zones[Index], zoneRules_);
    if (selectedZone_) zoneOffset = OffsetMinutesAt(*selectedZone_, services_.time->NowUtc());
    zoneAbbreviation->SetToolTipText(QString::fromStdString(selection->tooltip));
    showChoiceNow();
}

void ClockWindow::refreshZoneMenuTimes() {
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
            regionIndex, TZTable, utcText.toStdString(),
            [this](DstRule rule) { return ruleHoldsNow(rule); }, databaseOffsets);
        for (const ZoneItemCaption& c : captions) {
            if (c.item >= 0 && c.item < static_cast<int>(items.size())) {
                SetCaption(items[static_cast<std::size_t>(c.item)],
                           QString::fromStdString(c.caption));
            }
        }
    }
    zoneMenuRefresh->SetInterval(2000);
}

}  // namespace horvane
