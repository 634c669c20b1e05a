// The clock program as it ships (the system's clock setter, which the
// end-to-end tests point at a fake time service on a private bus) that also
// trusts the certificate authority in the file HORVANE_TEST_CA_FILE names,
// the one of the tests' local HTTPS servers. A test build only; the shipped
// program trusts the system's certificate authorities alone.
#include <QFile>
#include <QSslCertificate>

#include "app/program/run_clock.h"
#include "platform/system_clock_setter.h"

int main(int argc, char* argv[]) {
    horvane::SystemClockSetter clockSetter;
    horvane::TimeCheckNetwork network;
    QFile authority(qEnvironmentVariable("HORVANE_TEST_CA_FILE"));
    if (authority.open(QIODevice::ReadOnly)) {
        network.extraAuthorities = QSslCertificate::fromData(authority.readAll());
    }
    return horvane::RunClock(argc, argv, clockSetter, {}, std::move(network));
}
