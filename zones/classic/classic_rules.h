#pragma once
// The built-in summer-time rules as the clock always answered them: by the
// PC's local calendar date, the switch days read back in the user's short
// date format. The calendar they compute with is this folder's own.

#include <chrono>
#include <memory>
#include <string_view>

#include "zones/classic/dst_rule.h"

namespace horvane {

class ShortDateFormat;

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

  private:
    std::unique_ptr<const ShortDateFormat> format_;
};

}  // namespace horvane
