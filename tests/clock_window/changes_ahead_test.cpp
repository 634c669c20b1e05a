// What the clock says of the zones' next offset changes: the line's tooltip
// and the zone's menu item within 14 days of a change, the marker beside the
// time in the 24 hours before it, gone at the change's very second. The
// pinned places' lines say the same of their zones.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "clock_window/place_line.h"
#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/support/zone_database.h"
#include "zones/zone_catalogue.h"

namespace horvane {
namespace {

using namespace std::chrono;
using test_support::Child;
using test_support::ClockWindowTest;
using test_support::LocalOf;
using test_support::Tick;
using test_support::TimeLine;
using test_support::UtcAt;
using test_support::ZoneLine;

struct ZoneItem {
    int region = -1;
    int row = -1;
};

// The menu's item for a database place.
ZoneItem ItemOf(std::string_view place) {
    const auto regions = ZoneRegions();
    for (std::size_t r = 0; r < regions.size(); ++r) {
        for (std::size_t i = 0; i < regions[r].zones.size(); ++i) {
            if (regions[r].zones[i].place == place) return {static_cast<int>(r), static_cast<int>(i)};
        }
    }
    ADD_FAILURE() << "no item for " << place;
    return {};
}

QLabel& Marker(const ClockWindow& w, const char* line) {
    return Child<QLabel>(w, (std::string(line) + "ChangeMarker").c_str());
}

class ChangesAheadTest : public ClockWindowTest {
  protected:
    // The window at `utc`, `place` chosen from its region's submenu.
    ClockWindow& ShowAt(std::string_view place, sys_seconds utc) {
        clock.Set(utc, LocalOf(utc));
        ClockWindow& w = Load();
        item_ = ItemOf(place);
        test_support::ChooseZone(w, item_.region, item_.row);
        ownTooltip_ = w.shownZone()->tooltip(utc);
        Tick(w);
        return w;
    }
    void MoveTo(ClockWindow& w, sys_seconds utc) {
        clock.Set(utc, LocalOf(utc));
        Tick(w);
    }
    QAction& Item(const ClockWindow& w) const {
        return *w.menu().regions.at(static_cast<std::size_t>(item_.region))
                    .zones.at(static_cast<std::size_t>(item_.row));
    }
    // What the zone line and its menu item say beyond what they always say.
    std::string TooltipAdded(const ClockWindow& w) const {
        const QString tooltip = ZoneLine(w).toolTip();
        if (!tooltip.startsWith(ownTooltip_)) return "own tooltip lost: " + tooltip.toStdString();
        return tooltip.mid(ownTooltip_.size()).toStdString();
    }
    // Qt makes an item's tooltip of its caption when it has none of its own.
    static std::string ItemSays(const QAction& item) {
        return item.toolTip() == QAction(item.text()).toolTip() ? "" : item.toolTip().toStdString();
    }

    ZoneItem item_;
    QString ownTooltip_;
};

struct Change {
    const char* place;
    sys_seconds at;
    const char* text;
    const char* arrow;
};

// The 2026 changes of five places, from the time-zone database.
const Change kChanges[] = {
    {"Europe/Paris", UtcAt(2026, 3, 29, 1, 0, 0),
     "Summer time starts Sun 29 Mar 2026, 02:00 → 03:00 (+1 h)", "↑"},
    {"Europe/Paris", UtcAt(2026, 10, 25, 1, 0, 0),
     "Summer time ends Sun 25 Oct 2026, 03:00 → 02:00 (−1 h)", "↓"},
    {"America/New_York", UtcAt(2026, 3, 8, 7, 0, 0),
     "Summer time starts Sun 8 Mar 2026, 02:00 → 03:00 (+1 h)", "↑"},
    {"America/New_York", UtcAt(2026, 11, 1, 6, 0, 0),
     "Summer time ends Sun 1 Nov 2026, 02:00 → 01:00 (−1 h)", "↓"},
    {"Australia/Sydney", UtcAt(2026, 4, 4, 16, 0, 0),
     "Summer time ends Sun 5 Apr 2026, 03:00 → 02:00 (−1 h)", "↓"},
    {"Australia/Sydney", UtcAt(2026, 10, 3, 16, 0, 0),
     "Summer time starts Sun 4 Oct 2026, 02:00 → 03:00 (+1 h)", "↑"},
    {"America/Santiago", UtcAt(2026, 4, 5, 3, 0, 0),
     "Summer time ends Sun 5 Apr 2026, 00:00 → 23:00 (−1 h)", "↓"},
    {"America/Santiago", UtcAt(2026, 9, 6, 4, 0, 0),
     "Summer time starts Sun 6 Sep 2026, 00:00 → 01:00 (+1 h)", "↑"},
    {"Africa/Cairo", UtcAt(2026, 4, 23, 22, 0, 0),
     "Summer time starts Fri 24 Apr 2026, 00:00 → 01:00 (+1 h)", "↑"},
    {"Africa/Cairo", UtcAt(2026, 10, 29, 21, 0, 0),
     "Summer time ends Fri 30 Oct 2026, 00:00 → 23:00 (−1 h)", "↓"},
};

TEST_F(ChangesAheadTest, TooltipAndItemSayWhenWithinFourteenDays) {
    struct Before {
        seconds lead;
        bool told;
    };
    const Before befores[] = {
        {days{15}, false}, {days{14} + seconds{1}, false}, {days{14}, true}, {days{1}, true}, {seconds{1}, true},
    };
    test_support::NotCheckedHere notChecked;
    for (const Change& c : kChanges) {
        if (notChecked(test_support::MissingChange(c.place, c.at))) continue;
        for (const Before& b : befores) {
            SCOPED_TRACE(std::string(c.place) + ", seconds before: " + std::to_string(b.lead.count()));
            ClockWindow& w = ShowAt(c.place, c.at - b.lead);
            const std::string expected = b.told ? std::string("\n") + c.text : "";
            EXPECT_EQ(TooltipAdded(w), expected);
            EXPECT_EQ(ItemSays(Item(w)), b.told ? c.text : "");
        }
    }
    SKIP_WHAT_WAS_NOT_CHECKED(notChecked);
}

TEST_F(ChangesAheadTest, MarkerFromADayBeforeUntilTheChangesSecond) {
    test_support::NotCheckedHere notChecked;
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.place + std::string(" ") + c.text);
        if (notChecked(test_support::MissingChange(c.place, c.at))) continue;
        ClockWindow& w = ShowAt(c.place, c.at - days{1} - seconds{1});
        QLabel& marker = Marker(w, "zoneLine");
        EXPECT_TRUE(marker.isHidden());
        MoveTo(w, c.at - days{1});
        EXPECT_FALSE(marker.isHidden());
        EXPECT_EQ(marker.text().toStdString(), c.arrow);
        MoveTo(w, c.at - seconds{1});
        EXPECT_FALSE(marker.isHidden());
        MoveTo(w, c.at);
        EXPECT_TRUE(marker.isHidden());
        // Said and done: the next change is months away.
        EXPECT_EQ(TooltipAdded(w), "");
        EXPECT_EQ(ItemSays(Item(w)), "");
    }
    SKIP_WHAT_WAS_NOT_CHECKED(notChecked);
}

TEST_F(ChangesAheadTest, AZoneWithoutChangesSaysNothing) {
    for (const sys_seconds utc : {UtcAt(2026, 3, 28, 1, 0, 0), UtcAt(2026, 10, 24, 12, 0, 0)}) {
        ClockWindow& w = ShowAt("Asia/Tokyo", utc);
        EXPECT_EQ(ZoneLine(w).toolTip(), ownTooltip_);
        EXPECT_EQ(ItemSays(Item(w)), "");
        EXPECT_TRUE(Marker(w, "zoneLine").isHidden());
    }
}

TEST_F(ChangesAheadTest, AnotherZoneChosenSaysItsOwn) {
    ClockWindow& w = ShowAt("Europe/Paris", UtcAt(2026, 10, 24, 12, 0, 0));
    QAction& paris = Item(w);
    EXPECT_FALSE(Marker(w, "zoneLine").isHidden());
    item_ = ItemOf("Asia/Tokyo");
    test_support::ChooseZone(w, item_.region, item_.row);
    Tick(w);
    EXPECT_EQ(ZoneLine(w).toolTip(), w.shownZone()->tooltip(UtcAt(2026, 10, 24, 12, 0, 0)));
    EXPECT_EQ(ItemSays(paris), "");
    EXPECT_TRUE(Marker(w, "zoneLine").isHidden());
}

// Under the built-in rules a chosen zone keeps the offset it had when it was
// chosen: its line never switches, so neither its tooltip, nor its menu
// item, nor a marker tells of the rule's switches, before, on or after a
// switch day, whether it was chosen in winter or in summer.
TEST_F(ChangesAheadTest, BuiltInRulesTellOfNoSwitchTheLineNeverMakes) {
    Store("Zones", "Rules", "classic");
    struct Case {
        const char* place;
        sys_seconds chosen;
        int offsetMinutes;               // as chosen, for good
        std::vector<sys_seconds> later;  // around the rule's switch days
    };
    const Case cases[] = {
        // CET chosen in January: the rule's summer time starts on 29 March.
        {"Europe/Paris",
         UtcAt(2026, 1, 15, 12, 0, 0),
         60,
         {UtcAt(2026, 3, 15, 12, 0, 0), UtcAt(2026, 3, 28, 22, 59, 59),
          UtcAt(2026, 3, 28, 23, 0, 0), UtcAt(2026, 10, 24, 12, 0, 0)}},
        // Chosen within two weeks of the switch.
        {"Europe/Paris",
         UtcAt(2026, 3, 20, 12, 0, 0),
         60,
         {UtcAt(2026, 3, 28, 12, 0, 0), UtcAt(2026, 3, 29, 12, 0, 0)}},
        // Chosen in summer: the rule's summer time ends on 25 October.
        {"Europe/Paris",
         UtcAt(2026, 10, 20, 12, 0, 0),
         120,
         {UtcAt(2026, 10, 24, 12, 0, 0), UtcAt(2026, 10, 24, 22, 0, 0),
          UtcAt(2026, 11, 1, 0, 0, 0)}},
        {"America/New_York",
         UtcAt(2026, 3, 1, 12, 0, 0),
         -300,
         {UtcAt(2026, 3, 7, 12, 0, 0), UtcAt(2026, 3, 8, 12, 0, 0)}},
        {"Australia/Sydney",
         UtcAt(2026, 3, 30, 0, 0, 0),
         660,
         {UtcAt(2026, 4, 4, 0, 0, 0), UtcAt(2026, 4, 5, 0, 0, 0)}},
    };
    for (const Case& c : cases) {
        ClockWindow& w = ShowAt(c.place, c.chosen);
        QLabel& marker = Marker(w, "zoneLine");
        for (const sys_seconds utc : c.later) {
            SCOPED_TRACE(std::string(c.place) + " chosen at " +
                         std::to_string(c.chosen.time_since_epoch().count()) + ", now " +
                         std::to_string(utc.time_since_epoch().count()));
            MoveTo(w, utc);
            EXPECT_EQ(w.shownZone()->offsetMinutesAt(utc), c.offsetMinutes);
            EXPECT_EQ(TooltipAdded(w), "");
            EXPECT_EQ(ItemSays(Item(w)), "");
            EXPECT_TRUE(marker.isHidden());
        }
    }
}

// TZ names the PC's own zone while this object lives.
class PcZone {
  public:
    explicit PcZone(const char* tz) : saved_(qgetenv("TZ")) { qputenv("TZ", tz); }
    ~PcZone() {
        if (saved_.isNull()) {
            qunsetenv("TZ");
        } else {
            qputenv("TZ", saved_);
        }
    }
    PcZone(const PcZone&) = delete;
    PcZone& operator=(const PcZone&) = delete;

  private:
    QByteArray saved_;
};

// In local time the time line speaks for the PC's own zone.
TEST_F(ChangesAheadTest, LocalTimeTellsOfThePcsOwnZone) {
    const PcZone paris("Europe/Paris");
    const sys_seconds at = UtcAt(2026, 10, 25, 1, 0, 0);
    // Windows takes the PC's zone from its own settings, never from TZ.
    const QTimeZone pc = QTimeZone::systemTimeZone();
    if (pc.offsetFromUtc(test_support::ToQt(at - seconds{1})) != 7200 ||
        pc.offsetFromUtc(test_support::ToQt(at)) != 3600) {
        GTEST_SKIP() << "TZ does not set the PC's own zone here (it stays " << pc.id().toStdString()
                     << "), and no other way sets it for one process";
    }
    clock.Set(at - hours{2}, LocalOf(at - hours{2}, hours{2}));
    ClockWindow& w = Load();
    QAction& local24 = *w.menu().displayModes.at(2);
    local24.trigger();
    Tick(w);
    const std::string text = "Summer time ends Sun 25 Oct 2026, 03:00 → 02:00 (−1 h)";
    EXPECT_EQ(TimeLine(w).toolTip().toStdString(), text);
    EXPECT_EQ(ItemSays(local24), text);
    EXPECT_FALSE(Marker(w, "timeLine").isHidden());
    clock.Set(at, LocalOf(at, hours{1}));
    Tick(w);
    EXPECT_TRUE(Marker(w, "timeLine").isHidden());
    EXPECT_EQ(TimeLine(w).toolTip().toStdString(), "");
    // UTC is no zone of the PC's.
    clock.Set(at - hours{2}, LocalOf(at - hours{2}, hours{2}));
    w.menu().displayModes.at(0)->trigger();
    Tick(w);
    EXPECT_EQ(TimeLine(w).toolTip().toStdString(), "");
    EXPECT_EQ(ItemSays(local24), "");
    EXPECT_TRUE(Marker(w, "timeLine").isHidden());
}

using test_support::PlaceLinesOf;

class PlaceLineChangesTest : public ClockWindowTest {
  protected:
    // The window at `utc` with the places `pinned` under the clock.
    ClockWindow& PinnedAt(const char* pinned, sys_seconds utc) {
        Store("Places", "Pinned", pinned);
        clock.Set(utc, LocalOf(utc));
        ClockWindow& w = Load();
        Tick(w);
        return w;
    }
    void MoveTo(ClockWindow& w, sys_seconds utc) {
        clock.Set(utc, LocalOf(utc));
        Tick(w);
    }
};

QLabel& PlaceMarker(const QWidget& line) {
    auto* marker = line.findChild<QLabel*>("placeLineChangeMarker");
    EXPECT_NE(marker, nullptr);
    return *marker;
}

// A northern and a southern zone, going back and forward, and a catalogue
// row, each pinned above Tokyo, which has no changes; the window stays open
// while the change comes near, happens, and the PC's clock is put back.
TEST_F(PlaceLineChangesTest, APlacesLineTellsOfItsChangeAsTheZoneLineDoes) {
    struct Pinned {
        const char* place;
        const Change& change;
    };
    const Pinned pinned[] = {
        {"Europe/Paris", kChanges[1]},
        {"Australia/Sydney", kChanges[5]},
        {"America/Santiago", kChanges[6]},
        // North America's Eastern row.
        {"row:16:3", kChanges[3]},
    };
    struct Step {
        seconds before;  // the change
        bool told;
        bool marked;
    };
    const Step steps[] = {
        {days{15}, false, false},
        {days{14} + seconds{1}, false, false},
        {days{14}, true, false},
        {days{1} + seconds{1}, true, false},
        {days{1}, true, true},
        {seconds{1}, true, true},
        {seconds{0}, false, false},
        {seconds{1}, true, true},  // the clock put back
    };
    for (const Pinned& p : pinned) {
        ClockWindow& w = PinnedAt((p.place + std::string(",Asia/Tokyo")).c_str(),
                                  p.change.at - steps[0].before);
        const std::vector<PlaceLine*> lines = PlaceLinesOf(w);
        ASSERT_EQ(lines.size(), 2u);
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(p.place) + ", seconds before: " +
                         std::to_string(step.before.count()));
            MoveTo(w, p.change.at - step.before);
            EXPECT_EQ(lines[0]->toolTip().toStdString(), step.told ? p.change.text : "");
            QLabel& marker = PlaceMarker(*lines[0]);
            EXPECT_EQ(marker.isHidden(), !step.marked);
            if (step.marked) {
                EXPECT_EQ(marker.text().toStdString(), p.change.arrow);
            }
            EXPECT_EQ(lines[1]->toolTip().toStdString(), "");
            EXPECT_TRUE(PlaceMarker(*lines[1]).isHidden());
        }
    }
}

// A pinned row of the zone menu under the built-in rules keeps its offset
// as its line was made: it tells of no switch either.
TEST_F(PlaceLineChangesTest, BuiltInRulesTellOfNoSwitchOnAPlacesLine) {
    Store("Zones", "Rules", "classic");
    // Central European Time and North America's Eastern row.
    ClockWindow& w = PinnedAt("row:6:3,row:16:3", UtcAt(2026, 10, 20, 12, 0, 0));
    const std::vector<PlaceLine*> lines = PlaceLinesOf(w);
    ASSERT_EQ(lines.size(), 2u);
    for (const sys_seconds utc : {UtcAt(2026, 10, 24, 12, 0, 0), UtcAt(2026, 10, 31, 12, 0, 0),
                                  UtcAt(2026, 11, 1, 12, 0, 0)}) {
        MoveTo(w, utc);
        for (PlaceLine* line : lines) {
            EXPECT_EQ(line->toolTip().toStdString(), "") << utc.time_since_epoch().count();
            EXPECT_TRUE(PlaceMarker(*line).isHidden()) << utc.time_since_epoch().count();
        }
    }
}

// A place on the zone line is named for the instant shown: Troll is on
// Greenwich Mean Time in winter only, two hours ahead of it in summer.
TEST_F(PlaceLineChangesTest, APlaceOnTheZoneLineIsNamedForTheInstantShown) {
    const sys_seconds summer = UtcAt(2026, 3, 29, 1, 0, 0);
    if (const std::string missing = test_support::MissingChange("Antarctica/Troll", summer);
        !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    Store("Zones", "Displayed", "place:Antarctica/Troll");
    ClockWindow& w = PinnedAt("Antarctica/Troll", summer - seconds{1});
    ASSERT_TRUE(w.showsZone());
    const QTimeZone troll("Antarctica/Troll");
    const auto nameAt = [&](sys_seconds utc) {
        return QString(" Troll  " +
                       troll.displayName(test_support::ToQt(utc), QTimeZone::LongName) + " ")
            .toStdString();
    };
    const std::string winter = ZoneLine(w).toolTip().toStdString();
    EXPECT_EQ(winter.substr(0, nameAt(summer - seconds{1}).size()), nameAt(summer - seconds{1}));
    MoveTo(w, summer);
    const std::string summerTip = ZoneLine(w).toolTip().toStdString();
    EXPECT_EQ(summerTip, nameAt(summer));
    EXPECT_NE(summerTip, nameAt(summer - seconds{1}));
    EXPECT_EQ(summerTip.find("Greenwich Mean Time"), std::string::npos) << summerTip;
    MoveTo(w, UtcAt(2026, 10, 25, 1, 0, 0));
    EXPECT_EQ(ZoneLine(w).toolTip().toStdString(),
              winter.substr(0, nameAt(summer - seconds{1}).size()));
}

TEST_F(PlaceLineChangesTest, ThePlacesTooltipFollowsTheLanguage) {
    ClockWindow& w = PinnedAt("Europe/Paris", kChanges[1].at - days{2});
    test_support::SetLanguage(w, 2);
    Tick(w);
    const std::vector<PlaceLine*> lines = PlaceLinesOf(w);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->toolTip().toStdString(),
              "Sommerzeit endet So., 25. Okt. 2026, 03:00 → 02:00 (−1 Std.)");
}

}  // namespace
}  // namespace horvane
