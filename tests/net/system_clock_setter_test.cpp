// The system clock setter against a fake time service on a private D-Bus
// daemon, which it reaches through a connection to that daemon alone: no
// test reaches the machine's time service. Setting the clock directly is
// replaced by a recorder, so no test changes the machine's clock even when
// run as root.
#include "platform/system_clock_setter.h"

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dbus/private_system_bus_test.h"
#include "utc_text.h"

namespace horvane {
namespace {

using namespace std::chrono;
using test_support::FakeTimeService;

constexpr int kWaitMs = 10000;

struct Outcome {
    bool set = false;
    std::string reason;
};

class SystemClockSetterTest : public test_support::PrivateSystemBusTest {
  protected:
    void SetUp() override {
        PrivateSystemBusTest::SetUp();
        if (HasFatalFailure()) return;
    }

    // A setter that asks the fake service on the private daemon and whose
    // direct way records instead of setting the clock.
    SystemClockSetter Setter(bool holdsRight) {
        return SystemClockSetter(PrivateConnection,
                                 {[holdsRight] { return holdsRight; },
                                  [this](UtcInstant instant, std::string*) {
                                      directlySet.push_back(instant);
                                      return true;
                                  }});
    }

    static Outcome Change(SystemClockSetter& setter, UtcInstant instant) {
        std::optional<Outcome> outcome;
        setter.changeClockTo(instant, [&](bool set, const std::string& reason) {
            EXPECT_FALSE(outcome) << "a second outcome";
            outcome = Outcome{set, reason};
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, kWaitMs));
        return outcome.value_or(Outcome{});
    }

    FakeTimeService service{*bus_, HORVANE_FAKE_TIMEDATE};
    std::vector<UtcInstant> directlySet;
};

const UtcInstant kInstant = sys_days{2026y / December / 14} + 5s + 512345us;

TEST_F(SystemClockSetterTest, AsksTheTimeServiceAndFallsBackOnlyWithTheRight) {
    struct Case {
        const char* name;
        bool serviceRuns;
        const char* refusal;  // the service's error, empty: it sets the clock
        bool holdsRight;
        bool set;
        bool setDirectly;
        const char* reasonHas;
    };
    const Case cases[] = {
        {"service sets the clock", true, "", true, true, false, ""},
        {"not authorised, no right", true,
         "org.freedesktop.PolicyKit1.Error.NotAuthorized:Permission denied", false, false, false,
         "NotAuthorized"},
        {"automatic synchronisation on, no right", true,
         "org.freedesktop.timedate1.AutomaticTimeSyncEnabled:Automatic time synchronization is "
         "enabled",
         false, false, false, "AutomaticTimeSyncEnabled"},
        {"not authorised, the process holds the right", true,
         "org.freedesktop.PolicyKit1.Error.NotAuthorized:Permission denied", true, true, true, ""},
        {"no time service, no right", false, "", false, false, false, "ServiceUnknown"},
        {"no time service, the process holds the right", false, "", true, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(bus_->IsTheSystemBus());
        directlySet.clear();
        service.Stop();
        if (c.serviceRuns) {
            ASSERT_TRUE(service.Start(c.refusal));
        }
        const QStringList before = service.Calls();

        SystemClockSetter setter = Setter(c.holdsRight);
        const Outcome outcome = Change(setter, kInstant);
        EXPECT_EQ(outcome.set, c.set);
        EXPECT_NE(outcome.reason.find(c.reasonHas), std::string::npos) << outcome.reason;

        const QStringList calls = service.Calls();
        if (c.serviceRuns) {
            // Microseconds since the epoch, absolute, the user may be asked.
            ASSERT_EQ(calls.size(), before.size() + 1);
            EXPECT_TRUE(calls.last().startsWith("1797206405512345 false true "))
                << calls.last().toStdString();
        }
        EXPECT_EQ(directlySet.size(), c.setDirectly ? 1u : 0u);
        if (!directlySet.empty()) {
            // Moved on by the time the refusal took, no more.
            EXPECT_GE(directlySet[0], kInstant);
            EXPECT_LT(directlySet[0], kInstant + 5s) << test_support::UtcText(directlySet[0]);
        }
    }
}

TEST_F(SystemClockSetterTest, TheServicesWordsComeBackWithoutTerminalEscapes) {
    service.Stop();
    ASSERT_TRUE(service.Start("org.freedesktop.timedate1.Error:\x1b[2J\x1b]0;owned\x07 refused\n"));
    SystemClockSetter setter = Setter(false);
    const Outcome outcome = Change(setter, kInstant);
    EXPECT_FALSE(outcome.set);
    EXPECT_NE(outcome.reason.find("\\x1b[2J\\x1b]0;owned\\x07 refused\\x0a"), std::string::npos)
        << outcome.reason;
    for (const char c : outcome.reason)
        EXPECT_GE(static_cast<unsigned char>(c), 0x20) << outcome.reason;
}

TEST(StatusGrantsClockSetting, ReadsBit25OfTheEffectiveSet) {
    struct Case {
        const char* status;
        bool grants;
    };
    const Case cases[] = {
        {"Name:\thorvane\nCapInh:\t0000000000000000\nCapPrm:\t0000000000000000\n"
         "CapEff:\t0000000000000000\nCapBnd:\t000001ffffffffff\n",
         false},
        {"Name:\thorvane\nCapEff:\t000001ffffffffff\n", true},
        {"Name:\thorvane\nCapEff:\t0000000002000000\n", true},   // CAP_SYS_TIME alone
        {"Name:\thorvane\nCapEff:\t000001fffdffffff\n", false},  // everything else
        // Permitted or bounding alone is not holding it.
        {"Name:\tx\nCapPrm:\t0000000002000000\nCapEff:\t0000000000000000\n", false},
        {"Name:\tx\nCapBnd:\t0000000002000000\n", false},
        {"Name:\tx\nCapEff:\tzz\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusGrantsClockSetting(c.status), c.grants) << c.status;
    }
}

}  // namespace
}  // namespace horvane
