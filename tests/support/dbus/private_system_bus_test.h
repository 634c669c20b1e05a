#pragma once
// The fixture of every test that talks to the fake time service: one private
// D-Bus daemon per test suite, and each test refuses to run unless
// DBUS_SYSTEM_BUS_ADDRESS still names it, so that no test reaches the
// machine's own time service.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QString>
#include <memory>

#include "dbus/private_system_bus.h"

namespace horvane::test_support {

class PrivateSystemBusTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        bus_ = std::make_unique<PrivateSystemBus>();
        ASSERT_TRUE(bus_->Start()) << "no private dbus-daemon";
    }
    static void TearDownTestSuite() {
        QDBusConnection::disconnectFromBus(kConnectionName);
        bus_.reset();
    }

    void SetUp() override {
        ASSERT_TRUE(bus_ && bus_->IsTheSystemBus())
            << "DBUS_SYSTEM_BUS_ADDRESS is not the private test bus";
    }

    // A connection to the private daemon itself: whatever the environment
    // says, a call on it cannot reach the machine's own services.
    static QDBusConnection PrivateConnection() {
        return QDBusConnection::connectToBus(bus_->Address(), kConnectionName);
    }

    static inline std::unique_ptr<PrivateSystemBus> bus_;

  private:
    static inline const QString kConnectionName = QStringLiteral("horvane-private-system-bus");
};

}  // namespace horvane::test_support
