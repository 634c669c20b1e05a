#pragma once
// The clock's persisted settings as one value of typed fields, read from the
// settings store and written back in one place. On disk they stay as they
// always were (numbers, the text colour as a decimal 0x00BBGGRR, the window
// record's keys), so settings files of earlier versions keep working; this
// file's reader and writer are the only places that know those forms. Absent
// or unreadable stored values read as their defaults (settings_keys.h).

#include <QColor>
#include <optional>
#include <string>
#include <vector>

#include "clock_window/display_mode.h"
#include "clock_window/frame_palette.h"
#include "lang/language.h"
#include "platform/settings_store.h"
#include "platform/window_placement.h"
#include "zones/place_id.h"
#include "zones/system_zones.h"

namespace horvane {

struct ClockSettings {
    WindowPlacement placement;
    // None for a language number the program does not know, which a
    // hand-edited file may hold: the clock then speaks English, and the
    // stored number is left as it is.
    std::optional<Language> language = Language::English;
    DisplayMode displayMode = DisplayMode::Utc;
    bool startMinimized = false;
    QColor textColour{Qt::yellow};
    FrameStyle frameStyle = FrameStyle::LightWood;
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

// The interface language a stored Language value names (`stored` is empty
// when the key is absent: a first start, decided as LoadClockSettings does);
// none for a number the program does not know.
std::optional<Language> LanguageFromStored(const std::optional<QString>& stored,
                                           const std::vector<std::string>& preferredLanguages);

// Puts every setting but the zone rules into `store`; the caller flushes.
void SaveClockSettings(SettingsStore& store, const ClockSettings& settings);

// The user's preferred languages as the system lists them, for a first start.
std::vector<std::string> SystemPreferredLanguages();

}  // namespace horvane
