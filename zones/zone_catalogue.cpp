/*
 * Keeps the catalogue as one constant array per region and a table of the twenty regions in menu
 * order; ZoneRegions hands that table out, so a region index and a row index reach a Zone
 * directly. A row's place decides whether the database can answer for it, a kFixedOffset row
 * always keeping its own offset, and its two rule columns keep the summer hour of the live menu
 * time apart from that of a selection, as Africa's first three rows do with a rule in the menu and
 * None on selection. ZoneText looks texts up under the same "Zones" context the QT_TRANSLATE_NOOP
 * marks use.
 */
#include "zone_catalogue.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>
#include <array>

namespace horvane {

namespace {

using enum DstRule;

// Columns: design-time caption, abbreviation, offset in minutes, description,
// rule in the menu, rule on selection, place. Where a description covers
// places whose clocks differ today, the place is the one most users mean
// (the README lists these choices).
// Captions and descriptions with words are marked for translation under the
// context "Zones"; abbreviations, and texts made only of them, read the same
// in every language and are left unmarked.
constexpr Zone kAfghanistan[] = {
    {QT_TRANSLATE_NOOP("Zones", "AFT  Afghanistan"), "AFT  ", 270,
     QT_TRANSLATE_NOOP("Zones", "Afghanistan Time"), None, None, "Asia/Kabul"},
};

// Rows 0 to 2 get their summer hour in the menu only: a selected Africa zone
// always shows its standard offset.
constexpr Zone kAfrica[] = {
    {"", "CET     ", 60, QT_TRANSLATE_NOOP("Zones", "Tunisia"), EU, None, "Africa/Tunis"},
    {"", "WAT     ", 60, QT_TRANSLATE_NOOP("Zones", "Namibia"), NAM, None, "Africa/Windhoek"},
    {"", "EG-EET  ", 120, QT_TRANSLATE_NOOP("Zones", "Egypt"), EG, None, "Africa/Cairo"},
    {"", "  ", -60, "CVT", None, None, kFixedOffset},
    {"", "  ", 0, "WET, GMT", None, None, kFixedOffset},
    {"", "  ", 60, "CET, WAT, WEST", None, None, kFixedOffset},
    {"", "  ", 120, "CAT, EET, SAST, WAST", None, None, kFixedOffset},
    {"", "  ", 180, "EEST, EAT", None, None, kFixedOffset},
    {"", "  ", 240, "MUT, SCT", None, None, kFixedOffset},
};

// Rows with None in both rule columns never get the selection's summer hour; under the classic
// rules they stay at their offset, 180 minutes here.
constexpr Zone kArabia[] = {
    {QT_TRANSLATE_NOOP("Zones", "AST  Arabia Standard Time"), "AST  ", 180,
     QT_TRANSLATE_NOOP("Zones", "Arabian Standard Time"), None, None, "Asia/Riyadh"},
};

// Every row here names AU in both columns, so under the classic rules, when that rule holds at
// selection, Perth's 480 becomes 540 just as Sydney's 600 becomes 660; under the system rules each
// place's database zone decides instead.
constexpr Zone kAustralia[] = {
    {QT_TRANSLATE_NOOP("Zones", "NFT Norfolk (Island) Time"), "NFT ", 690,
     QT_TRANSLATE_NOOP("Zones", "Norfolk (Island) Time"), AU, AU, "Pacific/Norfolk"},
    {QT_TRANSLATE_NOOP("Zones", "AEST Australian Eastern Standard Time"), "AEST", 600,
     QT_TRANSLATE_NOOP("Zones", "Australian Eastern Standard Time"), AU, AU, "Australia/Sydney"},
    {QT_TRANSLATE_NOOP("Zones", "ACST Australian Central Standard Time"), "ACST", 570,
     QT_TRANSLATE_NOOP("Zones", "Australian Central Standard Time"), AU, AU, "Australia/Adelaide"},
    {QT_TRANSLATE_NOOP("Zones", "AWST Australian Western Standard Time"), "AWST", 480,
     QT_TRANSLATE_NOOP("Zones", "Australian Western Standard Time"), AU, AU, "Australia/Perth"},
    {QT_TRANSLATE_NOOP("Zones", "CXT Christmas Island Time"), "CXT ", 420,
     QT_TRANSLATE_NOOP("Zones", "Christmas Island Time"), AU, AU, "Indian/Christmas"},
};

// One row at 480 minutes: UTC 12:00 shows 20:00.
constexpr Zone kChina[] = {
    {QT_TRANSLATE_NOOP("Zones", "CST  China Standard Time"), "CST  ", 480,
     QT_TRANSLATE_NOOP("Zones", "China Standard Time"), None, None, "Asia/Shanghai"},
};

// The GMT row's caption is an abbreviation only, so it is left unmarked; under the classic rules
// with EU holding at selection its 0 becomes 60.
constexpr Zone kEurope[] = {
    {"GMT", "GMT  ", 0, QT_TRANSLATE_NOOP("Zones", "Greenwich Mean Time"), EU, EU, "Europe/London"},
    {QT_TRANSLATE_NOOP("Zones", "WET Western European Time"), "WET  ", 0,
     QT_TRANSLATE_NOOP("Zones", "Western European Time"), EU, EU, "Europe/Lisbon"},
    {QT_TRANSLATE_NOOP("Zones", "CET Central European Time"), "CET  ", 60,
     QT_TRANSLATE_NOOP("Zones", "Central European Time"), EU, EU, "Europe/Paris"},
    {QT_TRANSLATE_NOOP("Zones", "EET Eastern European Time"), "EET  ", 120,
     QT_TRANSLATE_NOOP("Zones", "Eastern European Time"), EU, EU, "Europe/Athens"},
    {QT_TRANSLATE_NOOP("Zones", "MSK Moscow Standard Time"), "MSK  ", 180,
     QT_TRANSLATE_NOOP("Zones", "Moscow Standard Time"), EU, EU, "Europe/Moscow"},
};

// -180 with EU holding at selection under the classic rules shows -120, UTC 12:00 as 10:00.
constexpr Zone kGreenland[] = {
    {QT_TRANSLATE_NOOP("Zones", "GST  Greenland"), "GST  ", -180,
     QT_TRANSLATE_NOOP("Zones", "Greenland"), EU, EU, "America/Nuuk"},
};

// 330 minutes: UTC 12:00 shows 17:30.
constexpr Zone kIndia[] = {
    {QT_TRANSLATE_NOOP("Zones", "IST  India Standard Time"), "IST  ", 330,
     QT_TRANSLATE_NOOP("Zones", "Indian Standard Time"), None, None, "Asia/Kolkata"},
};

// Blanks alone as abbreviation, so abbreviation() gives empty text; kFixedOffset keeps 420 even
// under the system rules.
constexpr Zone kIndochina[] = {
    {QT_TRANSLATE_NOOP("Zones", "Indochina Peninsula"), "   ", 420,
     QT_TRANSLATE_NOOP("Zones", "Indochina Peninsula"), None, None, kFixedOffset},
};

// 210 minutes puts UTC 12:00 at 15:30.
constexpr Zone kIran[] = {
    {QT_TRANSLATE_NOOP("Zones", "IT  Iran Time"), "IT  ", 210,
     QT_TRANSLATE_NOOP("Zones", "Iran Time"), None, None, "Asia/Tehran"},
};

// Description and caption differ here, so each is translated on its own.
constexpr Zone kJapan[] = {
    {QT_TRANSLATE_NOOP("Zones", "JST  Japan Standard Time"), "JST  ", 540,
     QT_TRANSLATE_NOOP("Zones", "Japan, Korea"), None, None, "Asia/Tokyo"},
};

// Unlike Indochina, this row with a blank abbreviation still names a place, so the system rules
// look up Asia/Almaty.
constexpr Zone kKazakhstan[] = {
    {QT_TRANSLATE_NOOP("Zones", "Kazakhstan"), "   ", 360, QT_TRANSLATE_NOOP("Zones", "Kazakhstan"),
     None, None, "Asia/Almaty"},
};

// Both rows follow US in both columns: -360 becomes -300 under the classic rules when it holds at
// selection.
constexpr Zone kMexico[] = {
    {QT_TRANSLATE_NOOP("Zones", "MX-CST  Mexico Time"), "MX-CST  ", -360,
     QT_TRANSLATE_NOOP("Zones", "Mexico CST Time"), US, US, "America/Mexico_City"},
    {QT_TRANSLATE_NOOP("Zones", "MX-MST  Mexico Time"), "MX-MST  ", -420,
     QT_TRANSLATE_NOOP("Zones", "Mexico MST Time"), US, US, "America/Mazatlan"},
};

// 390 minutes: UTC 12:00 shows 18:30.
constexpr Zone kMyanmar[] = {
    {QT_TRANSLATE_NOOP("Zones", "MMT  Myanmar (Burma)"), "MMT  ", 390,
     QT_TRANSLATE_NOOP("Zones", "Myanmar (Burma)"), None, None, "Asia/Yangon"},
};

// 720 minutes with NZ: under the classic rules, selected while it holds, 780, so UTC 12:00 shows
// 01:00 of the next day.
constexpr Zone kNewZealand[] = {
    {QT_TRANSLATE_NOOP("Zones", "NZT  New Zealand Time"), "NZT  ", 720,
     QT_TRANSLATE_NOOP("Zones", "New Zealand Time"), NZ, NZ, "Pacific/Auckland"},
};

// Offsets run from -210 down to -600. NST's -210 puts UTC 12:00 at 08:30, or at 09:30 with US
// holding at selection under the classic rules.
constexpr Zone kNorthAmerica[] = {
    {QT_TRANSLATE_NOOP("Zones", "NST Newfoundland Standard Time"), "NST  ", -210,
     QT_TRANSLATE_NOOP("Zones", "Newfoundland Standard Time"), US, US, "America/St_Johns"},
    {QT_TRANSLATE_NOOP("Zones", "AST Atlantic Standard Time"), "AST  ", -240,
     QT_TRANSLATE_NOOP("Zones", "Atlantic Standard Time"), US, US, "America/Halifax"},
    {QT_TRANSLATE_NOOP("Zones", "EST Eastern Standard Time"), "EST  ", -300,
     QT_TRANSLATE_NOOP("Zones", "Eastern Standard Time"), US, US, "America/New_York"},
    {QT_TRANSLATE_NOOP("Zones", "CST Central Standard Time"), "CST  ", -360,
     QT_TRANSLATE_NOOP("Zones", "Central Standard Time"), US, US, "America/Chicago"},
    {QT_TRANSLATE_NOOP("Zones", "MST Mountain Standard Time"), "MST  ", -420,
     QT_TRANSLATE_NOOP("Zones", "Mountain Standard Time"), US, US, "America/Denver"},
    {QT_TRANSLATE_NOOP("Zones", "PST Pacific Standard Time"), "PST  ", -480,
     QT_TRANSLATE_NOOP("Zones", "Pacific Standard Time"), US, US, "America/Los_Angeles"},
    {QT_TRANSLATE_NOOP("Zones", "AKST Alaska Standard Time"), "AKST ", -540,
     QT_TRANSLATE_NOOP("Zones", "Alaska Standard Time"), US, US, "America/Anchorage"},
    {QT_TRANSLATE_NOOP("Zones", "HAST Hawaii-Aleutian Standard Time"), "HAST ", -600,
     QT_TRANSLATE_NOOP("Zones", "Hawaii-Aleutian Standard Time"), US, US, "Pacific/Honolulu"},
};

// Oman and Pakistan each reuse one English text as caption and description, so one translation
// serves both uses.
constexpr Zone kOman[] = {
    {QT_TRANSLATE_NOOP("Zones", "Oman"), "  ", 240, QT_TRANSLATE_NOOP("Zones", "Oman"), None, None,
     "Asia/Muscat"},
};

constexpr Zone kPakistan[] = {
    {QT_TRANSLATE_NOOP("Zones", "Pakistan"), "  ", 300, QT_TRANSLATE_NOOP("Zones", "Pakistan"),
     None, None, "Asia/Karachi"},
};

// Row 0 shares Europe/Moscow with Europe's MSK row. Captions like "USZ3" are abbreviations only
// and left unmarked; "USZ10" has no trailing blank, so abbreviation() takes all five characters,
// where "USZ3 " yields "USZ3".
constexpr Zone kRussia[] = {
    {QT_TRANSLATE_NOOP("Zones", "RT2  Russia Zone 2"), "RT2  ", 180,
     QT_TRANSLATE_NOOP("Zones", "Russia Zone 2"), EU, EU, "Europe/Moscow"},
    {"USZ3", "USZ3 ", 240, QT_TRANSLATE_NOOP("Zones", "USSR Zone 3"), EU, EU, "Europe/Samara"},
    {"USZ4", "USZ4 ", 300, QT_TRANSLATE_NOOP("Zones", "USSR Zone 4"), EU, EU, "Asia/Yekaterinburg"},
    {"USZ5", "USZ5 ", 360, QT_TRANSLATE_NOOP("Zones", "USSR Zone 5"), EU, EU, "Asia/Omsk"},
    {"USZ6", "USZ6 ", 420, QT_TRANSLATE_NOOP("Zones", "USSR Zone 6"), EU, EU, "Asia/Krasnoyarsk"},
    {"USZ7", "USZ7 ", 480, QT_TRANSLATE_NOOP("Zones", "USSR Zone 7"), EU, EU, "Asia/Irkutsk"},
    {"USZ8", "USZ8 ", 540, QT_TRANSLATE_NOOP("Zones", "USSR Zone 8"), EU, EU, "Asia/Yakutsk"},
    {"USZ9", "USZ9 ", 600, QT_TRANSLATE_NOOP("Zones", "USSR Zone 9"), EU, EU, "Asia/Vladivostok"},
    {"USZ10", "USZ10", 660, QT_TRANSLATE_NOOP("Zones", "USSR Zone 10"), EU, EU, "Asia/Magadan"},
    {"USZ11", "USZ11", 720, QT_TRANSLATE_NOOP("Zones", "USSR Zone 11"), EU, EU, "Asia/Kamchatka"},
};

// The first three rows are offset bands with no place; the last three have empty design captions,
// and "BRWST  " carries two trailing blanks, which abbreviation() drops.
constexpr Zone kSouthAmerica[] = {
    {QT_TRANSLATE_NOOP("Zones", "Brazil Argentina Uruguay"), "  ", -180,
     QT_TRANSLATE_NOOP("Zones", "Suriname, French Guayana, Brazil (equatorial), Argentina"), None,
     None, kFixedOffset},
    {QT_TRANSLATE_NOOP("Zones", "Venezuela Brazil Bolivia Paraguay Chile"), "  ", -240,
     QT_TRANSLATE_NOOP("Zones", "Venezuela, Brazil, Bolivia, Guayana"), None, None, kFixedOffset},
    {QT_TRANSLATE_NOOP("Zones", "Peru Colombia Ecuador"), "  ", -300,
     QT_TRANSLATE_NOOP("Zones", "Peru Colombia Ecuador"), None, None, kFixedOffset},
    {"", "BRST  ", -180, QT_TRANSLATE_NOOP("Zones", "Brazil (east)"), BR, BR, "America/Sao_Paulo"},
    {"", "BRWST  ", -240, QT_TRANSLATE_NOOP("Zones", "Brazil (west), Paraguay"), BR, BR,
     "America/Manaus"},
    {"", "CLT  ", -240, QT_TRANSLATE_NOOP("Zones", "Chile"), CL, CL, "America/Santiago"},
};

// Order is menu order: region i is submenu i. std::array rejects more than kRegionCount entries at
// compile time, while fewer would leave empty regions.
constexpr std::array<ZoneRegion, kRegionCount> kRegions = {{
    {QT_TRANSLATE_NOOP("Zones", "Afghanistan"), kAfghanistan},
    {QT_TRANSLATE_NOOP("Zones", "Africa"), kAfrica},
    {QT_TRANSLATE_NOOP("Zones", "Arabia"), kArabia},
    {QT_TRANSLATE_NOOP("Zones", "Australia"), kAustralia},
    {QT_TRANSLATE_NOOP("Zones", "China"), kChina},
    {QT_TRANSLATE_NOOP("Zones", "Europe"), kEurope},
    {QT_TRANSLATE_NOOP("Zones", "Greenland"), kGreenland},
    {QT_TRANSLATE_NOOP("Zones", "India"), kIndia},
    {QT_TRANSLATE_NOOP("Zones", "Indochina Peninsula"), kIndochina},
    {QT_TRANSLATE_NOOP("Zones", "Iran"), kIran},
    {QT_TRANSLATE_NOOP("Zones", "Japan"), kJapan},
    {QT_TRANSLATE_NOOP("Zones", "Kazakhstan"), kKazakhstan},
    {QT_TRANSLATE_NOOP("Zones", "Mexico"), kMexico},
    {QT_TRANSLATE_NOOP("Zones", "Myanmar (Burma)"), kMyanmar},
    {QT_TRANSLATE_NOOP("Zones", "New Zealand"), kNewZealand},
    {QT_TRANSLATE_NOOP("Zones", "North America"), kNorthAmerica},
    {QT_TRANSLATE_NOOP("Zones", "Oman"), kOman},
    {QT_TRANSLATE_NOOP("Zones", "Pakistan"), kPakistan},
    {QT_TRANSLATE_NOOP("Zones", "Russia"), kRussia},
    {QT_TRANSLATE_NOOP("Zones", "South America"), kSouthAmerica},
}};

}  // namespace

// The span views static storage that lives for the whole program, so ShownZone may keep pointers
// to its rows.
std::span<const ZoneRegion> ZoneRegions() {
    return kRegions;
}

// Qt returns the source text when no translation exists, which is how unmarked texts such as "CVT"
// come back as written.
QString ZoneText(std::string_view english) {
    // translate() needs a terminated string; the catalogue's views are not
    // promised to be.
    const QByteArray source(english.data(), static_cast<qsizetype>(english.size()));
    // The context must be "Zones", the one the catalogue marks its texts under, or no translation
    // is found.
    return QCoreApplication::translate("Zones", source.constData());
}

}  // namespace horvane
