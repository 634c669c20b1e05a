#pragma once
// The built-in summer-time rules as the clock always answered them: by the
// PC's local calendar date, the switch days read back in the user's short
// date format. The calendar they compute with is this folder's own.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "zones/classic/dst_rule.h"

namespace horvane {

class ShortDateFormat;

// A day on which a rule's answer turns: the first day of summer time, or the
// first day after it.
struct RuleSwitch {
    std::chrono::local_days day;
    bool summerStarts = false;
    friend bool operator==(const RuleSwitch&, const RuleSwitch&) = default;
};

// The first switch of a rule after a day; none for DstRule::None.
using RuleSwitchFinder =
    std::function<std::optional<RuleSwitch>(DstRule, std::chrono::local_days after)>;

class ClassicRules {
  public:
    // `shortDatePattern` is the user's short date format as a Qt pattern
    // ("dd.MM.yy"), as QLocale reports it.
    explicit ClassicRules(std::string_view shortDatePattern);
    ~ClassicRules();
    ClassicRules(ClassicRules&&) noexcept;
    ClassicRules& operator=(ClassicRules&&) noexcept;

    // Whether `rule` puts `date` in summer time; DstRule::None never does.
    bool holds(DstRule rule, std::chrono::local_days date) const;
    // The answers of every rule for `date`; valid while these rules live.
    DstAnswer answersOn(std::chrono::local_days date) const;
    // The first day after `after` on which `rule` answers otherwise than on
    // the day before it; none for a rule that never turns within two years.
    std::optional<RuleSwitch> nextSwitch(DstRule rule, std::chrono::local_days after) const;
    // nextSwitch for any rule and day; valid while these rules live.
    RuleSwitchFinder switches() const;

  private:
    std::unique_ptr<const ShortDateFormat> format_;
};

}  // namespace horvane
