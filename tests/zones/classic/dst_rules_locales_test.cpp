// The rules under the short date format of every locale Qt knows: each must
// give the answers it gives under "M/d/yyyy".
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "tests/zones/classic/switch_days.h"
#include "zones/classic/conv_date.h"
#include "zones/classic/dst_rules.h"

namespace horvane {
namespace {

using namespace std::chrono;
using zones_test::DayText;
using zones_test::kAllRules;
using zones_test::RuleName;
using zones_test::SwitchDaysOf;

// The set removes duplicates, so each distinct short date pattern is tested once, however many
// locales share it.
std::set<std::string> AllShortDatePatterns() {
    std::set<std::string> patterns;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        patterns.insert(locale.dateFormat(QLocale::ShortFormat).toStdString());
    }
    return patterns;
}

// The locales of the platform notes, named explicitly.
std::set<std::string> NotedPatterns() {
    std::set<std::string> patterns;
    // Locales that share a pattern collapse into one entry, so fewer than these 15 can result; the
    // test asks for at least 12.
    for (const char* name : {"en_US", "en_GB", "de_DE", "fr_FR", "nl_NL", "es_ES", "ja_JP", "sv_SE",
                             "hu_HU", "ko_KR", "fi_FI", "bg_BG", "ar_EG", "fa_IR", "fr_CA"}) {
        patterns.insert(
            QLocale(QString::fromLatin1(name)).dateFormat(QLocale::ShortFormat).toStdString());
    }
    return patterns;
}

// Makes the whole-day serial value of a calendar day.
DateTime ToDateTime(sys_days d) {
    const year_month_day ymd{d};
    return DateSerial(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                      static_cast<unsigned>(ymd.day()));
}

// The day before, of and after every switch in three years, plus mid-season days.
std::vector<sys_days> DatesAroundSwitches(DstRule rule) {
    std::vector<sys_days> dates;
    for (const int y : {2009, 2010, 2024}) {
        // The days before, of and after each switch cover both edges of every boundary; 15 January
        // and 15 July add a day from each season.
        const auto s = SwitchDaysOf(rule, y);
        for (const sys_days day : {s.start, s.end}) {
            for (int offset = -1; offset <= 1; ++offset) dates.push_back(day + days{offset});
        }
        dates.push_back(year{y} / January / 15);
        dates.push_back(year{y} / July / 15);
    }
    return dates;
}

void ExpectSameAnswersAsUsFormat(const std::set<std::string>& patterns) {
    const ShortDateFormat us{"M/d/yyyy"};
    for (const DstRule rule : kAllRules) {
        for (const sys_days d : DatesAroundSwitches(rule)) {
            // The M/d/yyyy answer is checked against the summer days from switch_days.h before it
            // serves as the reference for every other pattern.
            const bool expected = IsDst(rule, ToDateTime(d), us);
            ASSERT_EQ(expected, zones_test::ExpectedSummer(rule, d)) << RuleName(rule);
            for (const std::string& pattern : patterns) {
                // Adding 0.75 moves to 18:00 on the same day, so the rule must judge by the date
                // alone and ignore the time of day.
                ASSERT_EQ(IsDst(rule, ToDateTime(d) + 0.75, ShortDateFormat{pattern}), expected)
                    << RuleName(rule) << " " << DayText(year_month_day{d}) << " under \"" << pattern
                    << "\"";
            }
        }
    }
}

TEST(DstRulesInEveryLocale, SameAnswersAsUnderMonthDayYear) {
    const std::set<std::string> patterns = AllShortDatePatterns();
    ASSERT_GT(patterns.size(), 20u);  // Qt 6.4 has 37 among 624 locales
    ExpectSameAnswersAsUsFormat(patterns);
}

TEST(DstRulesInEveryLocale, SameAnswersUnderTheNotedLocales) {
    const std::set<std::string> patterns = NotedPatterns();
    ASSERT_GE(patterns.size(), 12u);
    ExpectSameAnswersAsUsFormat(patterns);
}

// The round trip itself: every month/day/year anchor of 2000..2030, adapted
// and read back, names its own day under every pattern.
TEST(DstRulesInEveryLocale, EveryAnchorTextReadsBackAsItsDay) {
    std::set<std::string> patterns = AllShortDatePatterns();
    patterns.merge(NotedPatterns());
    for (const std::string& pattern : patterns) {
        const ShortDateFormat fmt{pattern};
        // The range covers 31 years, 11323 days, for every pattern.
        for (sys_days d = 2000y / January / 1; d <= 2030y / December / 31; d += days{1}) {
            const year_month_day ymd{d};
            const std::string anchor = std::to_string(static_cast<unsigned>(ymd.month())) + "/" +
                                       std::to_string(static_cast<unsigned>(ymd.day())) + "/" +
                                       std::to_string(static_cast<int>(ymd.year()));
            // The anchor is written in the fixed M/d/yyyy form, reordered by ConvDate into the
            // pattern's layout and parsed back by readDate; the result must be the same serial
            // day.
            ASSERT_EQ(fmt.readDate(ConvDate(anchor, fmt)), ToDateTime(d))
                << anchor << " under \"" << pattern << "\"";
        }
    }
}

}  // namespace
}  // namespace horvane
