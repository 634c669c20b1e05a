// GoogleTest entry point with a QApplication, for the widget tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QNetworkProxy>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // ctest's test discovery only lists names and must not need a display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // The time check reads the system's synchronisation from the system bus:
    // never the machine's. Tests that need a time service start a private bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/horvane-test-system-bus");
    QApplication app(argc, argv);
    // Tests close windows without an event loop; nothing may try to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // Tests talk only to their own servers on 127.0.0.1, never through a proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    return RUN_ALL_TESTS();
}
