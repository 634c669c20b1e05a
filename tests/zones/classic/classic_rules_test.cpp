// The built-in rules as the rest of the program asks them: by the PC's
// local date, in the user's short date format.
#include "zones/classic/classic_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <utility>

namespace horvane {
namespace {

using namespace std::chrono;

TEST(ClassicRules, AnswerByTheLocalDateInAnyShortDateFormat) {
    struct Case {
        DstRule rule;
        local_days date;
        bool summer;
    };
    const Case cases[] = {
        // EU 2009: 29 March to 25 October; the whole start day is summer time,
        // the whole end day standard time.
        {DstRule::EU, local_days{year{2009} / 3 / 28}, false},
        {DstRule::EU, local_days{year{2009} / 3 / 29}, true},
        {DstRule::EU, local_days{year{2009} / 10 / 24}, true},
        {DstRule::EU, local_days{year{2009} / 10 / 25}, false},
        {DstRule::AU, local_days{year{2010} / 1 / 15}, true},
        {DstRule::AU, local_days{year{2009} / 7 / 15}, false},
        {DstRule::None, local_days{year{2009} / 7 / 15}, false},
    };
    for (const char* pattern : {"M/d/yyyy", "dd.MM.yy", "yyyy-MM-dd"}) {
        const ClassicRules rules(pattern);
        for (const Case& c : cases) {
            EXPECT_EQ(rules.holds(c.rule, c.date), c.summer) << pattern;
            EXPECT_EQ(rules.answersOn(c.date)(c.rule), c.summer) << pattern;
        }
    }
}

TEST(ClassicRules, AnswersOutliveAMoveOfTheRules) {
    ClassicRules first("dd.MM.yy");
    const DstAnswer july = first.answersOn(local_days{year{2009} / 7 / 15});
    const ClassicRules moved = std::move(first);
    EXPECT_TRUE(july(DstRule::EU));
    EXPECT_TRUE(moved.holds(DstRule::US, local_days{year{2009} / 7 / 15}));
}

TEST(ClassicRules, NextSwitchAcrossYears) {
    struct Case {
        DstRule rule;
        local_days after;
        std::optional<RuleSwitch> next;
    };
    const auto on = [](int y, unsigned m, unsigned d, bool starts) {
        return std::optional<RuleSwitch>{RuleSwitch{local_days{year{y} / m / d}, starts}};
    };
    const Case cases[] = {
        {DstRule::EU, local_days{year{2026} / 1 / 1}, on(2026, 3, 29, true)},
        // The switch day itself is already on the new side.
        {DstRule::EU, local_days{year{2026} / 3 / 28}, on(2026, 3, 29, true)},
        {DstRule::EU, local_days{year{2026} / 3 / 29}, on(2026, 10, 25, false)},
        {DstRule::EU, local_days{year{2026} / 12 / 13}, on(2027, 3, 28, true)},
        {DstRule::EU, local_days{year{2027} / 4 / 1}, on(2027, 10, 31, false)},
        {DstRule::EU, local_days{year{2028} / 1 / 1}, on(2028, 3, 26, true)},
        {DstRule::US, local_days{year{2026} / 1 / 1}, on(2026, 3, 8, true)},
        {DstRule::US, local_days{year{2026} / 7 / 1}, on(2026, 11, 1, false)},
        {DstRule::AU, local_days{year{2026} / 1 / 1}, on(2026, 4, 5, false)},
        {DstRule::AU, local_days{year{2026} / 4 / 5}, on(2026, 10, 4, true)},
        {DstRule::CL, local_days{year{2026} / 1 / 1}, on(2026, 3, 14, false)},
        {DstRule::CL, local_days{year{2026} / 6 / 1}, on(2026, 10, 10, true)},
        {DstRule::EG, local_days{year{2026} / 1 / 1}, on(2026, 4, 30, true)},
        {DstRule::EG, local_days{year{2026} / 5 / 1}, on(2026, 9, 30, false)},
        {DstRule::None, local_days{year{2026} / 1 / 1}, std::nullopt},
    };
    for (const char* pattern : {"M/d/yyyy", "dd.MM.yy", "yyyy-MM-dd"}) {
        const ClassicRules rules(pattern);
        const RuleSwitchFinder finder = rules.switches();
        for (const Case& c : cases) {
            const auto label = testing::Message()
                               << pattern << " rule " << static_cast<int>(c.rule) << " after day "
                               << c.after.time_since_epoch().count();
            EXPECT_EQ(rules.nextSwitch(c.rule, c.after), c.next) << label;
            EXPECT_EQ(finder(c.rule, c.after), c.next) << label;
        }
    }
}

}  // namespace
}  // namespace horvane
