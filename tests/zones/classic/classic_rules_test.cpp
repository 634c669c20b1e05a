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

}  // namespace
}  // namespace horvane
