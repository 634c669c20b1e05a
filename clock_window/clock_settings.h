#pragma once
// The clock's persisted settings as one value, read from the settings store
// and written back in one place. Absent or unreadable stored values read as
// their defaults (settings_keys.h); the stored names and values stay as they
// always were, so settings files of earlier versions keep working.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "platform/window_placement.h"
#include "zones/place_id.h"
#include "zones/system_zones.h"

namespace horvane {

// What the first line shows; stored as its number.
enum class DisplayMode { Utc = 0, Local12Hour = 1, Local24Hour = 2 };

struct ClockSettings {
    WindowPlacement placement;
    // 0 English, 1 Spanish, 2 German, 3 French, 4 Dutch. A hand-edited
    // settings file may hold any other number; every reader must tolerate it.
    int language = 0;
    DisplayMode displayMode = DisplayMode::Utc;
    bool startMinimized = false;
    std::uint32_t textColour = 0x00FFFF;  // 0x00BBGGRR
    int frameStyle = 0;
    int sizePercent = 100;  // of the normal size
    // Only a hand edit sets it, so it is read but never written.
    ZoneRules zoneRules = ZoneRules::System;
    // The zone the second line shows; none for no zone, also when the stored
    // text names a zone that no longer exists.
    std::optional<PlaceId> displayedZone;
    // The user has chosen what to show since the settings were read. Until
    // then the stored zone is not written, so a zone this version cannot
    // show stays in the file as it was.
    bool displayedZoneChosen = false;
};

// Every setting from `store`. A first start (no stored language) takes the
// first of the user's `preferredLanguages` ("de-AT", "fr_CA.UTF-8") that the
// program speaks; a stored language always wins.
ClockSettings LoadClockSettings(const SettingsStore& store,
                                const std::vector<std::string>& preferredLanguages);

// Puts every setting but the zone rules into `store`; the caller flushes.
void SaveClockSettings(SettingsStore& store, const ClockSettings& settings);

}  // namespace horvane
