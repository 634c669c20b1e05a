#include "clock_window/clock_settings.h"

#include "clock_window/settings_keys.h"
#include "lang/system_language.h"
#include "platform/utf8_text.h"
#include "zones/displayed_zone.h"

namespace horvane {

namespace {

long ReadKey(const SettingsStore& store, const SettingKey& key) {
    const QString text = store.value(FromUtf8(key.section), FromUtf8(key.key),
                                          QString::number(key.defaultValue));
    return StoredValue(text.toStdString(), key);
}

int ReadLanguage(const SettingsStore& store, const std::vector<std::string>& preferredLanguages) {
    const QString absent = QStringLiteral("absent");  // no stored number reads back as this
    const QString text =
        store.value(FromUtf8(keys::kLanguage.section), FromUtf8(keys::kLanguage.key), absent);
    if (text != absent) return static_cast<int>(StoredValue(text.toStdString(), keys::kLanguage));
    return LanguageIndexFor(preferredLanguages);
}

void WriteKey(SettingsStore& store, const SettingKey& key, long value) {
    store.setValue(FromUtf8(key.section), FromUtf8(key.key), QString::number(value));
}

}  // namespace

ClockSettings LoadClockSettings(const SettingsStore& store,
                                const std::vector<std::string>& preferredLanguages) {
    ClockSettings s;
    s.placement.flags = ReadKey(store, keys::kFlags);
    s.placement.showCmd = ReadKey(store, keys::kShowCmd);
    s.placement.minX = ReadKey(store, keys::kMinX);
    s.placement.minY = ReadKey(store, keys::kMinY);
    s.placement.left = ReadKey(store, keys::kLeft);
    s.placement.top = ReadKey(store, keys::kTop);
    s.placement.right = ReadKey(store, keys::kRight);
    s.placement.bottom = ReadKey(store, keys::kBottom);
    s.language = ReadLanguage(store, preferredLanguages);
    // The key's range admits only the three modes.
    s.displayMode = static_cast<DisplayMode>(ReadKey(store, keys::kDisplayTime));
    s.startMinimized = ReadKey(store, keys::kStartup) == 1;
    s.textColour = static_cast<std::uint32_t>(ReadKey(store, keys::kTxtCol));
    s.frameStyle = static_cast<int>(ReadKey(store, keys::kFrameStyle));
    s.sizePercent = static_cast<int>(ReadKey(store, keys::kSize));
    s.zoneRules = ZoneRulesFromText(store
                                        .value(FromUtf8(keys::kZoneRules.section),
                                                    FromUtf8(keys::kZoneRules.key),
                                                    FromUtf8(keys::kZoneRules.defaultValue))
                                        .toStdString());
    s.displayedZone = DisplayedZoneFromText(store.value(FromUtf8(keys::kDisplayedZone.section),
                                                        FromUtf8(keys::kDisplayedZone.key),
                                                        FromUtf8(keys::kDisplayedZone.defaultValue)));
    return s;
}

void SaveClockSettings(SettingsStore& store, const ClockSettings& settings) {
    const WindowPlacement& p = settings.placement;
    WriteKey(store, keys::kShowCmd, p.showCmd);
    WriteKey(store, keys::kFlags, p.flags);
    WriteKey(store, keys::kMinX, p.minX);
    WriteKey(store, keys::kMinY, p.minY);
    WriteKey(store, keys::kLeft, p.left);
    WriteKey(store, keys::kTop, p.top);
    WriteKey(store, keys::kRight, p.right);
    WriteKey(store, keys::kBottom, p.bottom);
    WriteKey(store, keys::kLanguage, settings.language);
    WriteKey(store, keys::kDisplayTime, static_cast<long>(settings.displayMode));
    WriteKey(store, keys::kFrameStyle, settings.frameStyle);
    WriteKey(store, keys::kStartup, settings.startMinimized ? 1 : 0);
    WriteKey(store, keys::kTxtCol, static_cast<long>(settings.textColour));
    WriteKey(store, keys::kSize, settings.sizePercent);
    if (settings.displayedZoneChosen) {
        store.setValue(FromUtf8(keys::kDisplayedZone.section), FromUtf8(keys::kDisplayedZone.key),
                       DisplayedZoneText(settings.displayedZone));
    }
}

}  // namespace horvane
