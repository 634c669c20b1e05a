// horvane_fake_timedate: stands in for the system's time service on a private
// test bus. It owns org.freedesktop.timedate1 on the bus given with --bus
// (never the machine's own), appends each SetTime call to --record as
// "usec_utc relative interactive received_usec" and answers it, or refuses it
// with --refuse NAME[:MESSAGE]. It never changes any clock. Prints "ready"
// once the name is owned.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <cstdio>

namespace {

constexpr char kService[] = "org.freedesktop.timedate1";

class FakeTimedate : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.timedate1")

  public:
    FakeTimedate(QDBusConnection bus, QString recordFile, QString refusal)
        : bus_(std::move(bus)), recordFile_(std::move(recordFile)), refusal_(std::move(refusal)) {}

  public slots:
    void SetTime(qlonglong usecUtc, bool relative, bool interactive, const QDBusMessage& call) {
        QFile record(recordFile_);
        if (record.open(QIODevice::Append | QIODevice::Text)) {
            record.write(QStringLiteral("%1 %2 %3 %4\n")
                             .arg(usecUtc)
                             .arg(relative ? "true" : "false", interactive ? "true" : "false")
                             .arg(QDateTime::currentMSecsSinceEpoch() * 1000)
                             .toUtf8());
        }
        if (refusal_.isEmpty()) return;
        call.setDelayedReply(true);
        const qsizetype colon = refusal_.indexOf(u':');
        const QString name = colon < 0 ? refusal_ : refusal_.left(colon);
        const QString message = colon < 0 ? QStringLiteral("refused") : refusal_.mid(colon + 1);
        bus_.send(call.createErrorReply(name, message));
    }

  private:
    QDBusConnection bus_;
    QString recordFile_;
    QString refusal_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("A recording stand-in for the time service, for tests.");
    parser.addHelpOption();
    const QCommandLineOption busOption("bus", "The private bus's address.", "ADDRESS");
    const QCommandLineOption recordOption("record", "Append each call to FILE.", "FILE");
    const QCommandLineOption refuseOption("refuse", "Answer every call with this D-Bus error.",
                                          "NAME[:MESSAGE]");
    parser.addOptions({busOption, recordOption, refuseOption});
    parser.process(app);
    if (!parser.isSet(busOption) || !parser.isSet(recordOption)) {
        std::fprintf(stderr, "--bus and --record are required\n");
        return 2;
    }

    // Only the private bus the tests made, which they also name in
    // DBUS_SYSTEM_BUS_ADDRESS for the program under test; never the machine's.
    const QByteArray address = parser.value(busOption).toUtf8();
    if (address != qgetenv("DBUS_SYSTEM_BUS_ADDRESS") || address.contains("/run/dbus/")) {
        std::fprintf(stderr, "--bus must be the private bus named in DBUS_SYSTEM_BUS_ADDRESS\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(parser.value(busOption), "fake-timedate");
    if (!bus.isConnected()) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(parser.value(busOption)));
        return 1;
    }
    FakeTimedate service(bus, parser.value(recordOption), parser.value(refuseOption));
    if (!bus.registerObject("/org/freedesktop/timedate1", &service,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(kService)) {
        std::fprintf(stderr, "cannot own %s\n", kService);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "fake_timedate_main.moc"
