#pragma once
// Switch days of the eight rules computed independently with std::chrono's
// indexed weekdays, to check the rules' anchor-and-step arithmetic against.

#include <chrono>
#include <string>
#include <string_view>

#include "zones/classic/dst_rules.h"

namespace horvane::zones_test {

struct SwitchDays {
    std::chrono::sys_days start;  // first summer day of the season starting in the year
    std::chrono::sys_days end;    // first standard day within the same calendar year
    bool crossesYear;             // the season starting in the year ends in the next
};

inline SwitchDays SwitchDaysOf(DstRule rule, int y) {
    using namespace std::chrono;
    const year yr{y};
    switch (rule) {
        case DstRule::EU:
            return {yr / March / Sunday[last], yr / October / Sunday[last], false};
        case DstRule::US:
            return {yr / March / Sunday[2], yr / November / Sunday[1], false};
        case DstRule::AU:
            return {yr / October / Sunday[1], yr / April / Sunday[1], true};
        case DstRule::NZ:
            return {yr / September / Sunday[last], yr / April / Sunday[1], true};
        case DstRule::CL:
            return {yr / October / Saturday[2], yr / March / Saturday[2], true};
        case DstRule::BR:
            return {yr / October / Sunday[3], yr / February / Sunday[3], true};
        case DstRule::EG:
            return {yr / April / 30, yr / September / 30, false};
        case DstRule::NAM:
            return {yr / September / Sunday[1], yr / April / Sunday[1], true};
        case DstRule::None:
            break;
    }
    return {};
}

inline bool ExpectedSummer(DstRule rule, std::chrono::sys_days date) {
    const int y = static_cast<int>(std::chrono::year_month_day{date}.year());
    const SwitchDays s = SwitchDaysOf(rule, y);
    if (s.crossesYear) return date >= s.start || date < s.end;
    return date >= s.start && date < s.end;
}

inline constexpr DstRule kAllRules[] = {DstRule::EU, DstRule::US, DstRule::AU, DstRule::NZ,
                                        DstRule::CL, DstRule::BR, DstRule::EG, DstRule::NAM};

inline std::string DayText(std::chrono::year_month_day ymd) {
    return std::to_string(static_cast<int>(ymd.year())) + "-" +
           std::to_string(static_cast<unsigned>(ymd.month())) + "-" +
           std::to_string(static_cast<unsigned>(ymd.day()));
}

inline std::string_view RuleName(DstRule rule) {
    constexpr std::string_view kNames[] = {"None", "EU", "US", "AU", "NZ", "CL", "BR", "EG", "NAM"};
    return kNames[static_cast<int>(rule)];
}

}  // namespace horvane::zones_test
