/*
 * Reads and writes the clock's settings as text values in a `SettingsStore`. Each numeric key is
 * read with its default and passed through `StoredValue` with its key. The window placement is
 * kept as edges plus a show command, and the text colour as 0x00BBGGRR. A missing language key
 * falls back to the first-start language from the preferred list, and the displayed zone is
 * written only once it has been chosen.
 */
#include "clock_window/clock_settings.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <climits>

#include "clock_window/settings_keys.h"
#include "lang/system_language.h"
#include "platform/utf8_text.h"
#include "zones/displayed_zone.h"

namespace horvane {

namespace {

// The show states as the window record stores them.
constexpr long kShowNormal = 1;
constexpr long kShowMinimized = 2;
constexpr long kShowMinimizedInactive = 6;  // minimised, another window active

// A missing key reads as its default written out as a number, and both stored and default text
// then go through `StoredValue`.
long ReadKey(const SettingsStore& store, const SettingKey& key) {
    const QString text =
        store.value(FromUtf8(key.section), FromUtf8(key.key), QString::number(key.defaultValue));
    return StoredValue(text.toStdString(), key);
}

void WriteKey(SettingsStore& store, const SettingKey& key, long value) {
    store.setValue(FromUtf8(key.section), FromUtf8(key.key), QString::number(value));
}

// A stored coordinate as a pixel position; a hand-edited value far outside
// any screen stays far outside, without overflowing what follows from it.
int Pixels(long long value) {
    // Clamping to a quarter of the int range leaves room for sums and differences: a stored 10^12
    // becomes `INT_MAX / 4`, which is 536870911.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN / 4, INT_MAX / 4));
}

WindowPlacement ReadPlacement(const SettingsStore& store) {
    // `long long` makes right minus left a `long long` subtraction, so extreme stored edges give a
    // large width rather than overflow.
    const long long left = ReadKey(store, keys::kLeft);
    const long long top = ReadKey(store, keys::kTop);
    WindowPlacement p;
    p.normal = QRect(Pixels(left), Pixels(top), Pixels(ReadKey(store, keys::kRight) - left),
                     Pixels(ReadKey(store, keys::kBottom) - top));
    p.minimized = QPoint(Pixels(ReadKey(store, keys::kMinX)), Pixels(ReadKey(store, keys::kMinY)));
    const long show = ReadKey(store, keys::kShowCmd);
    // Any other stored command, including unknown ones, opens the window normally.
    p.show = show == kShowMinimized || show == kShowMinimizedInactive ? ShowState::Minimized
                                                                      : ShowState::Normal;
    return p;
}

void WritePlacement(SettingsStore& store, const WindowPlacement& p) {
    // A window closed while minimised opens normally next time.
    WriteKey(store, keys::kShowCmd, kShowNormal);
    WriteKey(store, keys::kFlags, 0);
    WriteKey(store, keys::kMinX, p.minimized.x());
    WriteKey(store, keys::kMinY, p.minimized.y());
    WriteKey(store, keys::kLeft, p.normal.left());
    WriteKey(store, keys::kTop, p.normal.top());
    // Widening to `long` before adding keeps `left + width` from overflowing `int`.
    WriteKey(store, keys::kRight, static_cast<long>(p.normal.left()) + p.normal.width());
    WriteKey(store, keys::kBottom, static_cast<long>(p.normal.top()) + p.normal.height());
}

std::optional<Language> ReadLanguage(const SettingsStore& store,
                                     const std::vector<std::string>& preferredLanguages) {
    // A real stored value is a number, so it can never equal this word; seeing the word back means
    // the key is missing.
    const QString absent = QStringLiteral("absent");  // no stored number reads back as this
    const QString text =
        store.value(FromUtf8(keys::kLanguage.section), FromUtf8(keys::kLanguage.key), absent);
    return LanguageFromStored(text == absent ? std::nullopt : std::optional<QString>(text),
                              preferredLanguages);
}

// The text colour is stored as 0x00BBGGRR.
QColor ColourFromStored(long bgr) {
    // For example, 0x0000FFFF gives red 255, green 255 and blue 0.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// The inverse of `ColourFromStored`, which drops any alpha.
long StoredColour(QColor colour) {
    return static_cast<long>(colour.red()) | (static_cast<long>(colour.green()) << 8) |
           (static_cast<long>(colour.blue()) << 16);
}

}  // namespace

ClockSettings LoadClockSettings(const SettingsStore& store,
                                const std::vector<std::string>& preferredLanguages) {
    ClockSettings s;
    s.placement = ReadPlacement(store);
    s.language = ReadLanguage(store, preferredLanguages);
    // The keys' ranges admit only the values the enums have.
    s.displayMode = static_cast<DisplayMode>(ReadKey(store, keys::kDisplayTime));
    // Only a stored 1 means start minimized.
    s.startMinimized = ReadKey(store, keys::kStartup) == 1;
    s.textColour = ColourFromStored(ReadKey(store, keys::kTxtCol));
    s.frameStyle = static_cast<FrameStyle>(ReadKey(store, keys::kFrameStyle));
    s.sizePercent = static_cast<int>(ReadKey(store, keys::kSize));
    s.zoneRules = ZoneRulesFromText(store
                                        .value(FromUtf8(keys::kZoneRules.section),
                                               FromUtf8(keys::kZoneRules.key),
                                               FromUtf8(keys::kZoneRules.defaultValue))
                                        .toStdString());
    s.displayedZone = DisplayedZoneFromText(
        store.value(FromUtf8(keys::kDisplayedZone.section), FromUtf8(keys::kDisplayedZone.key),
                    FromUtf8(keys::kDisplayedZone.defaultValue)));
    return s;
}

std::optional<Language> LanguageFromStored(const std::optional<QString>& stored,
                                           const std::vector<std::string>& preferredLanguages) {
    // No stored language means a first start, so the choice comes from the user's preferred
    // languages.
    if (!stored) return FirstStartLanguage(preferredLanguages);
    return LanguageFromNumber(
        static_cast<int>(StoredValue(stored->toStdString(), keys::kLanguage)));
}

void SaveClockSettings(SettingsStore& store, const ClockSettings& settings) {
    WritePlacement(store, settings.placement);
    // A number the program does not know stays as the user wrote it.
    if (settings.language) WriteKey(store, keys::kLanguage, LanguageNumber(*settings.language));
    WriteKey(store, keys::kDisplayTime, static_cast<long>(settings.displayMode));
    WriteKey(store, keys::kFrameStyle, static_cast<long>(settings.frameStyle));
    WriteKey(store, keys::kStartup, settings.startMinimized ? 1 : 0);
    WriteKey(store, keys::kTxtCol, StoredColour(settings.textColour));
    WriteKey(store, keys::kSize, settings.sizePercent);
    // A displayed zone that was never chosen leaves the stored text as it stands.
    if (settings.displayedZoneChosen) {
        store.setValue(FromUtf8(keys::kDisplayedZone.section), FromUtf8(keys::kDisplayedZone.key),
                       DisplayedZoneText(settings.displayedZone));
    }
}

std::vector<std::string> SystemPreferredLanguages() {
    std::vector<std::string> preferred;
    // `uiLanguages` lists the system's interface languages most preferred first, and this order is
    // kept.
    for (const QString& name : QLocale::system().uiLanguages())
        preferred.push_back(name.toStdString());
    return preferred;
}

}  // namespace horvane
