// Opening a region, selecting a zone and the live zone times in the menu.
#include "clock_window/clock_window.h"
#include "zones/zone_catalogue.h"
#include "zones/zone_menu_times.h"
#include "zones/zone_selection.h"

namespace horvane {

bool Form1::RuleHoldsNow(DstRule rule) const {
    return IsDst(rule, services_.time->NowLocal(), dateFormat_);
}

void Form1::mnuCtry_Click(int Index) {
    CtryIndex = Index;
    LoadRegion(Index, TZTable);
    // Made once per opening: a refresh every 2 s only asks them.
    regionZones_.clear();
    if (Index >= 0 && Index < kRegionCount) {
        regionZones_ = DatabaseZones(ZoneRegions()[Index].zones, zoneRules_);
    }
    // The opened region gets its times about 100 ms from now.
    Timer5->SetEnabled(false);
    Timer5->SetInterval(100);
    Timer5->SetEnabled(true);
}

void Form1::ZoneRegionMenuClosed(int region) {
    // Moving from one region to the next may close the old submenu after the
    // new one opened; only the region being refreshed stops the refresh.
    if (region == CtryIndex) Timer5->SetEnabled(false);
}

void Form1::mnuZone_Click(int region, int Index) {
    TimeModeActive = 0;
    AdjustHeight();
    const auto selection =
        SelectZone(region, Index, TZTable, [this](DstRule rule) { return RuleHoldsNow(rule); });
    if (!selection) return;
    TZOffset = selection->TZOffset;
    selectedZone_ = DatabaseZone(ZoneRegions()[region].zones[Index], zoneRules_);
    if (selectedZone_) TZOffset = OffsetMinutesAt(*selectedZone_, services_.time->NowUtc());
    lblTZ->SetToolTipText(QString::fromStdString(selection->tooltip));
    ShowChoiceNow();
}

void Form1::Timer5_Timer() {
    if (CtryIndex >= 0 && CtryIndex < static_cast<int>(menu.zoneArrays.size())) {
        const MenuArray& items = menu.zoneArrays[static_cast<std::size_t>(CtryIndex)];
        std::vector<std::optional<int>> databaseOffsets;
        databaseOffsets.reserve(regionZones_.size());
        for (const auto& zone : regionZones_) {
            databaseOffsets.push_back(zone ? std::optional(OffsetMinutesAt(*zone, utcShown_))
                                           : std::nullopt);
        }
        const auto captions = ZoneMenuTimes(
            CtryIndex, TZTable, UTCText.toStdString(),
            [this](DstRule rule) { return RuleHoldsNow(rule); }, databaseOffsets);
        for (const ZoneItemCaption& c : captions) {
            if (c.item < items.Count()) items(c.item)->SetCaption(QString::fromStdString(c.caption));
        }
    }
    Timer5->SetInterval(2000);
}

}  // namespace horvane
