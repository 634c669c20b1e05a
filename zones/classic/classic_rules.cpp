#include "zones/classic/classic_rules.h"

#include "zones/classic/date_time.h"
#include "zones/classic/dst_rules.h"
#include "zones/classic/short_date_format.h"

namespace horvane {

namespace {

DateTime DateTimeOf(std::chrono::local_days date) {
    const std::chrono::year_month_day ymd{date};
    return DateSerial(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                      static_cast<unsigned>(ymd.day()));
}

// The rules decide day by day, so their switches are found the same way:
// every rule turns at least once a year.
constexpr int kSwitchSearchDays = 2 * 366;

std::optional<RuleSwitch> NextSwitch(DstRule rule, std::chrono::local_days after,
                                     const ShortDateFormat& format) {
    if (rule == DstRule::None) return std::nullopt;
    const bool before = IsDst(rule, DateTimeOf(after), format);
    for (int d = 1; d <= kSwitchSearchDays; ++d) {
        const std::chrono::local_days day = after + std::chrono::days{d};
        if (IsDst(rule, DateTimeOf(day), format) != before) return RuleSwitch{day, !before};
    }
    return std::nullopt;
}

}  // namespace

ClassicRules::ClassicRules(std::string_view shortDatePattern)
    : format_(std::make_unique<const ShortDateFormat>(shortDatePattern)) {}

ClassicRules::~ClassicRules() = default;
ClassicRules::ClassicRules(ClassicRules&&) noexcept = default;
ClassicRules& ClassicRules::operator=(ClassicRules&&) noexcept = default;

bool ClassicRules::holds(DstRule rule, std::chrono::local_days date) const {
    return IsDst(rule, DateTimeOf(date), *format_);
}

DstAnswer ClassicRules::answersOn(std::chrono::local_days date) const {
    // The format, not this object: it stays where it is when the rules move.
    return [format = format_.get(), day = DateTimeOf(date)](DstRule rule) {
        return IsDst(rule, day, *format);
    };
}

std::optional<RuleSwitch> ClassicRules::nextSwitch(DstRule rule,
                                                  std::chrono::local_days after) const {
    return NextSwitch(rule, after, *format_);
}

RuleSwitchFinder ClassicRules::switches() const {
    return [format = format_.get()](DstRule rule, std::chrono::local_days after) {
        return NextSwitch(rule, after, *format);
    };
}

}  // namespace horvane
