/*
 * Answers the built-in summer-time rules for a calendar date: the date becomes the classic
 * day-count value and goes, with the user's short date format, to IsDst. The format is owned
 * through a unique_ptr, so functions returned by answersOn can hold a raw pointer to it across
 * moves.
 */
#include "zones/classic/classic_rules.h"

#include "zones/classic/date_time.h"
#include "zones/classic/dst_rules.h"
#include "zones/classic/short_date_format.h"

namespace horvane {

namespace {

// Builds a whole-day value with no time of day; the rules only look at the date.
DateTime DateTimeOf(std::chrono::local_days date) {
    const std::chrono::year_month_day ymd{date};
    return DateSerial(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                      static_cast<unsigned>(ymd.day()));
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

// The date is converted once; each call of the returned function only evaluates one rule.
DstAnswer ClassicRules::answersOn(std::chrono::local_days date) const {
    // The format, not this object: it stays where it is when the rules move.
    return [format = format_.get(), day = DateTimeOf(date)](DstRule rule) {
        return IsDst(rule, day, *format);
    };
}

}  // namespace horvane
