#include "zone_catalogue.h"

#include <array>

namespace horvane {

namespace {

using enum DstRule;

// Columns: design-time caption, abbreviation, offset in minutes, description,
// rule in the menu, rule on selection, place. Where a description covers
// places whose clocks differ today, the place is the one most users mean
// (the README lists these choices).
constexpr Zone kAfghanistan[] = {
    {"AFT  Afghanistan", "AFT  ", 270, "Afghanistan Time", None, None, "Asia/Kabul"},
};

// Rows 0 to 2 get their summer hour in the menu only: a selected Africa zone
// always shows its standard offset.
constexpr Zone kAfrica[] = {
    {"", "CET     ", 60, "Tunisia", EU, None, "Africa/Tunis"},
    {"", "WAT     ", 60, "Namibia", NAM, None, "Africa/Windhoek"},
    {"", "EG-EET  ", 120, "Egypt", EG, None, "Africa/Cairo"},
    {"", "  ", -60, "CVT", None, None, kFixedOffset},
    {"", "  ", 0, "WET, GMT", None, None, kFixedOffset},
    {"", "  ", 60, "CET, WAT, WEST", None, None, kFixedOffset},
    {"", "  ", 120, "CAT, EET, SAST, WAST", None, None, kFixedOffset},
    {"", "  ", 180, "EEST, EAT", None, None, kFixedOffset},
    {"", "  ", 240, "MUT, SCT", None, None, kFixedOffset},
};

constexpr Zone kArabia[] = {
    {"AST  Arabia Standard Time", "AST  ", 180, "Arabian Standard Time", None, None, "Asia/Riyadh"},
};

constexpr Zone kAustralia[] = {
    {"NFT Norfolk (Island) Time", "NFT ", 690, "Norfolk (Island) Time", AU, AU, "Pacific/Norfolk"},
    {"AEST Australian Eastern Standard Time", "AEST", 600, "Australian Eastern Standard Time", AU,
     AU, "Australia/Sydney"},
    {"ACST Australian Central Standard Time", "ACST", 570, "Australian Central Standard Time", AU,
     AU, "Australia/Adelaide"},
    {"AWST Australian Western Standard Time", "AWST", 480, "Australian Western Standard Time", AU,
     AU, "Australia/Perth"},
    {"CXT Christmas Island Time", "CXT ", 420, "Christmas Island Time", AU, AU, "Indian/Christmas"},
};

constexpr Zone kChina[] = {
    {"CST  China Standard Time", "CST  ", 480, "China Standard Time", None, None, "Asia/Shanghai"},
};

constexpr Zone kEurope[] = {
    {"GMT", "GMT  ", 0, "Greenwich Mean Time", EU, EU, "Europe/London"},
    {"WET Western European Time", "WET  ", 0, "Western European Time", EU, EU, "Europe/Lisbon"},
    {"CET Central European Time", "CET  ", 60, "Central European Time", EU, EU, "Europe/Paris"},
    {"EET Eastern European Time", "EET  ", 120, "Eastern European Time", EU, EU, "Europe/Athens"},
    {"MSK Moscow Standard Time", "MSK  ", 180, "Moscow Standard Time", EU, EU, "Europe/Moscow"},
};

constexpr Zone kGreenland[] = {
    {"GST  Greenland", "GST  ", -180, "Greenland", EU, EU, "America/Nuuk"},
};

constexpr Zone kIndia[] = {
    {"IST  India Standard Time", "IST  ", 330, "Indian Standard Time", None, None, "Asia/Kolkata"},
};

constexpr Zone kIndochina[] = {
    {"Indochina Peninsula", "   ", 420, "Indochina Peninsula", None, None, kFixedOffset},
};

constexpr Zone kIran[] = {
    {"IT  Iran Time", "IT  ", 210, "Iran Time", None, None, "Asia/Tehran"},
};

constexpr Zone kJapan[] = {
    {"JST  Japan Standard Time", "JST  ", 540, "Japan, Korea", None, None, "Asia/Tokyo"},
};

constexpr Zone kKazakhstan[] = {
    {"Kazakhstan", "   ", 360, "Kazakhstan", None, None, "Asia/Almaty"},
};

constexpr Zone kMexico[] = {
    {"MX-CST  Mexico Time", "MX-CST  ", -360, "Mexico CST Time", US, US, "America/Mexico_City"},
    {"MX-MST  Mexico Time", "MX-MST  ", -420, "Mexico MST Time", US, US, "America/Mazatlan"},
};

constexpr Zone kMyanmar[] = {
    {"MMT  Myanmar (Burma)", "MMT  ", 390, "Myanmar (Burma)", None, None, "Asia/Yangon"},
};

constexpr Zone kNewZealand[] = {
    {"NZT  New Zealand Time", "NZT  ", 720, "New Zealand Time", NZ, NZ, "Pacific/Auckland"},
};

constexpr Zone kNorthAmerica[] = {
    {"NST Newfoundland Standard Time", "NST  ", -210, "Newfoundland Standard Time", US, US,
     "America/St_Johns"},
    {"AST Atlantic Standard Time", "AST  ", -240, "Atlantic Standard Time", US, US,
     "America/Halifax"},
    {"EST Eastern Standard Time", "EST  ", -300, "Eastern Standard Time", US, US,
     "America/New_York"},
    {"CST Central Standard Time", "CST  ", -360, "Central Standard Time", US, US,
     "America/Chicago"},
    {"MST Mountain Standard Time", "MST  ", -420, "Mountain Standard Time", US, US,
     "America/Denver"},
    {"PST Pacific Standard Time", "PST  ", -480, "Pacific Standard Time", US, US,
     "America/Los_Angeles"},
    {"AKST Alaska Standard Time", "AKST ", -540, "Alaska Standard Time", US, US,
     "America/Anchorage"},
    {"HAST Hawaii-Aleutian Standard Time", "HAST ", -600, "Hawaii-Aleutian Standard Time", US, US,
     "Pacific/Honolulu"},
};

constexpr Zone kOman[] = {
    {"Oman", "  ", 240, "Oman", None, None, "Asia/Muscat"},
};

constexpr Zone kPakistan[] = {
    {"Pakistan", "  ", 300, "Pakistan", None, None, "Asia/Karachi"},
};

constexpr Zone kRussia[] = {
    {"RT2  Russia Zone 2", "RT2  ", 180, "Russia Zone 2", EU, EU, "Europe/Moscow"},
    {"USZ3", "USZ3 ", 240, "USSR Zone 3", EU, EU, "Europe/Samara"},
    {"USZ4", "USZ4 ", 300, "USSR Zone 4", EU, EU, "Asia/Yekaterinburg"},
    {"USZ5", "USZ5 ", 360, "USSR Zone 5", EU, EU, "Asia/Omsk"},
    {"USZ6", "USZ6 ", 420, "USSR Zone 6", EU, EU, "Asia/Krasnoyarsk"},
    {"USZ7", "USZ7 ", 480, "USSR Zone 7", EU, EU, "Asia/Irkutsk"},
    {"USZ8", "USZ8 ", 540, "USSR Zone 8", EU, EU, "Asia/Yakutsk"},
    {"USZ9", "USZ9 ", 600, "USSR Zone 9", EU, EU, "Asia/Vladivostok"},
    {"USZ10", "USZ10", 660, "USSR Zone 10", EU, EU, "Asia/Magadan"},
    {"USZ11", "USZ11", 720, "USSR Zone 11", EU, EU, "Asia/Kamchatka"},
};

constexpr Zone kSouthAmerica[] = {
    {"Brazil Argentina Uruguay", "  ", -180,
     "Suriname, French Guayana, Brazil (equatorial), Argentina", None, None, kFixedOffset},
    {"Venezeula Brazil Bolivia Paraguay Chile", "  ", -240, "Venezeula, Brazil, Bolivia, Guayana",
     None, None, kFixedOffset},
    {"Peru Colombia Ecuador", "  ", -300, "Peru Colombia Ecuador", None, None, kFixedOffset},
    {"", "BRST  ", -180, "Brazil (east)", BR, BR, "America/Sao_Paulo"},
    {"", "BRWST  ", -240, "Brazil (west), Paraguay", BR, BR, "America/Manaus"},
    {"", "CLT  ", -240, "Chile", CL, CL, "America/Santiago"},
};

constexpr std::array<ZoneRegion, kRegionCount> kRegions = {{
    {"Afghanistan", kAfghanistan},
    {"Africa", kAfrica},
    {"Arabia", kArabia},
    {"Australia", kAustralia},
    {"China", kChina},
    {"Europe", kEurope},
    {"Greenland", kGreenland},
    {"India", kIndia},
    {"Indochina Peninsula", kIndochina},
    {"Iran", kIran},
    {"Japan", kJapan},
    {"Kazakhstan", kKazakhstan},
    {"Mexico", kMexico},
    {"Myanmar (Burma)", kMyanmar},
    {"New  Zealand", kNewZealand},
    {"North America", kNorthAmerica},
    {"Oman", kOman},
    {"Pakistan", kPakistan},
    {"Russia", kRussia},
    {"South America", kSouthAmerica},
}};

}  // namespace

std::span<const ZoneRegion> ZoneRegions() {
    return kRegions;
}

}  // namespace horvane
