// GoogleTest entry for tests that need Qt's event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QNetworkProxy>

int main(int argc, char** argv) {
    // The time check reads the system's synchronisation from the system bus:
    // never the machine's. Tests that need a time service start a private bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/horvane-test-system-bus");
    QCoreApplication app(argc, argv);
    // Tests talk only to their own servers on 127.0.0.1, never through a proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
