#include "zone_catalogue.h"

#include <array>

namespace horvane {

namespace {

using enum DstRule;

// Columns: design-time caption, abbreviation, offset in minutes, description,
// rule in the menu, rule on selection.
constexpr Zone kAfghanistan[] = {
    {"AFT  Afghanistan", "AFT  ", 270, "Afghanistan Time", None, None},
};

// Rows 0 to 2 get their summer hour in the menu only: a selected Africa zone
// always shows its standard offset.
constexpr Zone kAfrica[] = {
    {"", "CET     ", 60, "Tunisia", EU, None},
    {"", "WAT     ", 60, "Namibia", NAM, None},
    {"", "EG-EET  ", 120, "Egypt", EG, None},
    {"", "  ", -60, "CVT", None, None},
    {"", "  ", 0, "WET, GMT", None, None},
    {"", "  ", 60, "CET, WAT, WEST", None, None},
    {"", "  ", 120, "CAT, EET, SAST, WAST", None, None},
    {"", "  ", 180, "EEST, EAT", None, None},
    {"", "  ", 240, "MUT, SCT", None, None},
};

constexpr Zone kArabia[] = {
    {"AST  Arabia Standard Time", "AST  ", 180, "Arabian Standard Time", None, None},
};

constexpr Zone kAustralia[] = {
    {"NFT Norfolk (Island) Time", "NFT ", 690, "Norfolk (Island) Time", AU, AU},
    {"AEST Australian Eastern Standard Time", "AEST", 600, "Australian Eastern Standard Time", AU,
     AU},
    {"ACST Australian Central Standard Time", "ACST", 570, "Australian Central Standard Time", AU,
     AU},
    {"AWST Australian Western Standard Time", "AWST", 480, "Australian Western Standard Time", AU,
     AU},
    {"CXT Christmas Island Time", "CXT ", 420, "Christmas Island Time", AU, AU},
};

constexpr Zone kChina[] = {
    {"CST  China Standard Time", "CST  ", 480, "China Standard Time", None, None},
};

constexpr Zone kEurope[] = {
    {"GMT", "GMT  ", 0, "Greenwich Mean Time", EU, EU},
    {"WET Western European Time", "WET  ", 0, "Western European Time", EU, EU},
    {"CET Central European Time", "CET  ", 60, "Central European Time", EU, EU},
    {"EET Eastern European Time", "EET  ", 120, "Eastern European Time", EU, EU},
    {"MSK Moscow Standard Time", "MSK  ", 180, "Moscow Standard Time", EU, EU},
};

constexpr Zone kGreenland[] = {
    {"GST  Greenland", "GST  ", -180, "Greenland", EU, EU},
};

constexpr Zone kIndia[] = {
    {"IST  India Standard Time", "IST  ", 330, "Indian Standard Time", None, None},
};

constexpr Zone kIndochina[] = {
    {"Indochina Peninsula", "   ", 420, "Indochina Peninsula", None, None},
};

constexpr Zone kIran[] = {
    {"IT  Iran Time", "IT  ", 210, "Iran Time", None, None},
};

constexpr Zone kJapan[] = {
    {"JST  Japan Standard Time", "JST  ", 540, "Japan, Korea", None, None},
};

constexpr Zone kKazakhstan[] = {
    {"Kazakhstan", "   ", 360, "Kazakhstan", None, None},
};

constexpr Zone kMexico[] = {
    {"MX-CST  Mexico Time", "MX-CST  ", -360, "Mexico CST Time", US, US},
    {"MX-MST  Mexico Time", "MX-MST  ", -420, "Mexico MST Time", US, US},
};

constexpr Zone kMyanmar[] = {
    {"MMT  Myanmar (Burma)", "MMT  ", 390, "Myanmar (Burma)", None, None},
};

constexpr Zone kNewZealand[] = {
    {"NZT  New Zealand Time", "NZT  ", 720, "New Zealand Time", NZ, NZ},
};

constexpr Zone kNorthAmerica[] = {
    {"NST Newfoundland Standard Time", "NST  ", -210, "Newfoundland Standard Time", US, US},
    {"AST Atlantic Standard Time", "AST  ", -240, "Atlantic Standard Time", US, US},
    {"EST Eastern Standard Time", "EST  ", -300, "Eastern Standard Time", US, US},
    {"CST Central Standard Time", "CST  ", -360, "Central Standard Time", US, US},
    {"MST Mountain Standard Time", "MST  ", -420, "Mountain Standard Time", US, US},
    {"PST Pacific Standard Time", "PST  ", -480, "Pacific Standard Time", US, US},
    {"AKST Alaska Standard Time", "AKST ", -540, "Alaska Standard Time", US, US},
    {"HAST Hawaii-Aleutian Standard Time", "HAST ", -600, "Hawaii-Aleutian Standard Time", US, US},
};

constexpr Zone kOman[] = {
    {"Oman", "  ", 240, "Oman", None, None},
};

constexpr Zone kPakistan[] = {
    {"Pakistan", "  ", 300, "Pakistan", None, None},
};

constexpr Zone kRussia[] = {
    {"RT2  Russia Zone 2", "RT2  ", 180, "Russia Zone 2", EU, EU},
    {"USZ3", "USZ3 ", 240, "USSR Zone 3", EU, EU},
    {"USZ4", "USZ4 ", 300, "USSR Zone 4", EU, EU},
    {"USZ5", "USZ5 ", 360, "USSR Zone 5", EU, EU},
    {"USZ6", "USZ6 ", 420, "USSR Zone 6", EU, EU},
    {"USZ7", "USZ7 ", 480, "USSR Zone 7", EU, EU},
    {"USZ8", "USZ8 ", 540, "USSR Zone 8", EU, EU},
    {"USZ9", "USZ9 ", 600, "USSR Zone 9", EU, EU},
    {"USZ10", "USZ10", 660, "USSR Zone 10", EU, EU},
    {"USZ11", "USZ11", 720, "USSR Zone 11", EU, EU},
};

constexpr Zone kSouthAmerica[] = {
    {"Brazil Argentina Uruguay", "  ", -180,
     "Suriname, French Guayana, Brazil (equatorial), Argentina", None, None},
    {"Venezeula Brazil Bolivia Paraguay Chile", "  ", -240, "Venezeula, Brazil, Bolivia, Guayana",
     None, None},
    {"Peru Colombia Ecuador", "  ", -300, "Peru Colombia Ecuador", None, None},
    {"", "BRST  ", -180, "Brazil (east)", BR, BR},
    {"", "BRWST  ", -240, "Brazil (west), Paraguay", BR, BR},
    {"", "CLT  ", -240, "Chile", CL, CL},
};

constexpr std::array<ZoneRegion, kRegionCount> kRegions = {{
    {"Afghanistan", "mnuAfg", kAfghanistan},
    {"Africa", "mnuAfrica", kAfrica},
    {"Arabia", "mnuAra", kArabia},
    {"Australia", "mnuAu", kAustralia},
    {"China", "mnuChi", kChina},
    {"Europe", "mnuE", kEurope},
    {"Greenland", "mnuGreen", kGreenland},
    {"India", "mnuInd", kIndia},
    {"Indochina Peninsula", "mnuIndo", kIndochina},
    {"Iran", "mnuIr", kIran},
    {"Japan", "mnuJap", kJapan},
    {"Kazakhstan", "mnuKaz", kKazakhstan},
    {"Mexico", "mnuMex", kMexico},
    {"Myanmar (Burma)", "mnuMya", kMyanmar},
    {"New  Zealand", "mnuNZ", kNewZealand},
    {"North America", "mnuNA", kNorthAmerica},
    {"Oman", "mnuOma", kOman},
    {"Pakistan", "mnuPak", kPakistan},
    {"Russia", "mnuRu", kRussia},
    {"South America", "mnuSA", kSouthAmerica},
}};

}  // namespace

std::span<const ZoneRegion> ZoneRegions() {
    return kRegions;
}

}  // namespace horvane
