// horvane_fake_timedate: stands in for the system's time service on a private
// test bus. It owns org.freedesktop.timedate1 on the bus given with --bus
// (never the machine's own) and appends each call to --record: SetTime as
// "usec_utc relative interactive received_usec", SetNTP as
// "SetNTP use_ntp interactive received_usec". It answers them, or refuses
// them with --refuse NAME[:MESSAGE]. Its properties NTP, CanNTP and
// NTPSynchronized are --ntp, --can-ntp and --ntp-synchronized ("true" or
// "false"; --can-ntp absent leaves CanNTP out); with --hang-properties a read
// of them is never answered. With --answer-after MS it holds each SetTime
// call that long before it answers, as a password prompt would. It never
// changes any clock or synchronisation. Prints "ready" once the name is owned.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QFile>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>

namespace {

constexpr char kService[] = "org.freedesktop.timedate1";
constexpr char kPath[] = "/org/freedesktop/timedate1";
constexpr char kProperties[] = "org.freedesktop.DBus.Properties";

struct Behaviour {
    QString recordFile;
    QString refusal;
    QVariantMap properties;
    bool hangProperties = false;
    int answerAfterMs = 0;
};

// Handles every message to its path itself, so that it can leave a read
// unanswered.
class FakeTimedate : public QDBusVirtualObject {
  public:
    FakeTimedate(QDBusConnection bus, Behaviour behaviour)
        : bus_(std::move(bus)), behaviour_(std::move(behaviour)) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        const QString member = message.member();
        const QList<QVariant> args = message.arguments();
        if (message.interface() == kProperties) {
            if (behaviour_.hangProperties) return true;  // never answered
            if (member == "GetAll") return reply(message, {QVariant(behaviour_.properties)});
            if (member == "Get" && args.size() == 2) {
                const QString name = args[1].toString();
                if (!behaviour_.properties.contains(name)) {
                    return send(message.createErrorReply(
                        "org.freedesktop.DBus.Error.UnknownProperty", name));
                }
                return reply(message,
                             {QVariant::fromValue(QDBusVariant(behaviour_.properties[name]))});
            }
            return false;
        }
        if (member == "SetTime" && args.size() == 3) {
            record(QStringLiteral("%1 %2 %3")
                       .arg(args[0].toLongLong())
                       .arg(Flag(args[1]), Flag(args[2])));
            if (behaviour_.answerAfterMs > 0) {
                QTimer::singleShot(behaviour_.answerAfterMs, [this, message] { answer(message); });
                return true;
            }
            return answer(message);
        }
        if (member == "SetNTP" && args.size() == 2) {
            record(QStringLiteral("SetNTP %1 %2").arg(Flag(args[0]), Flag(args[1])));
            return answer(message);
        }
        return false;
    }

  private:
    static QString Flag(const QVariant& value) { return value.toBool() ? "true" : "false"; }

    void record(const QString& call) {
        QFile file(behaviour_.recordFile);
        if (!file.open(QIODevice::Append | QIODevice::Text)) return;
        file.write((call + QStringLiteral(" %1\n").arg(QDateTime::currentMSecsSinceEpoch() * 1000))
                       .toUtf8());
    }

    bool answer(const QDBusMessage& call) {
        if (behaviour_.refusal.isEmpty()) return reply(call, {});
        const qsizetype colon = behaviour_.refusal.indexOf(u':');
        const QString name = colon < 0 ? behaviour_.refusal : behaviour_.refusal.left(colon);
        const QString text =
            colon < 0 ? QStringLiteral("refused") : behaviour_.refusal.mid(colon + 1);
        return send(call.createErrorReply(name, text));
    }

    bool reply(const QDBusMessage& call, const QList<QVariant>& values) {
        return send(call.createReply(values));
    }

    bool send(const QDBusMessage& message) {
        bus_.send(message);
        return true;
    }

    QDBusConnection bus_;
    Behaviour behaviour_;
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
    const QCommandLineOption ntpOption("ntp", "The NTP property.", "BOOL", "false");
    const QCommandLineOption canNtpOption("can-ntp", "The CanNTP property.", "BOOL", "true");
    const QCommandLineOption synchronizedOption("ntp-synchronized", "The NTPSynchronized property.",
                                                "BOOL", "false");
    const QCommandLineOption hangOption("hang-properties", "Never answer a property read.");
    const QCommandLineOption answerAfterOption("answer-after", "Hold each SetTime call this long.",
                                               "MS", "0");
    parser.addOptions({busOption, recordOption, refuseOption, ntpOption, canNtpOption,
                       synchronizedOption, hangOption, answerAfterOption});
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
    Behaviour behaviour{parser.value(recordOption),
                        parser.value(refuseOption),
                        {},
                        parser.isSet(hangOption),
                        parser.value(answerAfterOption).toInt()};
    behaviour.properties = {
        {"NTP", parser.value(ntpOption) == "true"},
        {"NTPSynchronized", parser.value(synchronizedOption) == "true"},
    };
    if (parser.value(canNtpOption) != "absent") {
        behaviour.properties.insert("CanNTP", parser.value(canNtpOption) == "true");
    }
    FakeTimedate service(bus, behaviour);
    if (!bus.registerVirtualObject(kPath, &service) || !bus.registerService(kService)) {
        std::fprintf(stderr, "cannot own %s\n", kService);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
