/*
 * Reads the time service's NTP and NTPSynchronized properties without blocking and reports them
 * through answered, keeping them as last. read sends one GetAll call on the system bus with
 * kMaxWait as its timeout, and finish records and emits the result. Every answer arrives from the
 * event loop, including an immediate Absent, never inside read.
 */
#include "platform/time_sync_status.h"

#include <QTimer>

#ifndef _WIN32
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "platform/timedate_service.h"
#endif

namespace horvane {

#ifndef _WIN32
namespace {

// Both a name unknown to the bus and a name with no owner mean there is no time service, not an
// unreadable one.
bool NoSuchService(const QDBusError& error) {
    return error.type() == QDBusError::ServiceUnknown ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

// NTP and NTPSynchronized decide; CanNTP says only whether the system has a
// way to synchronise, and a service may leave it out.
TimeSyncStatus StatusFrom(const QVariantMap& properties) {
    const QVariant ntp = properties.value("NTP");
    const QVariant synchronized = properties.value("NTPSynchronized");
    // A missing property gives an invalid QVariant, so an answer that lacks either property counts
    // as unreadable.
    if (ntp.typeId() != QMetaType::Bool || synchronized.typeId() != QMetaType::Bool) {
        return {TimeService::Unreadable};
    }
    return {TimeService::Answered, ntp.toBool(), synchronized.toBool()};
}

}  // namespace
#endif

TimeSyncReader::TimeSyncReader(QObject* parent) : QObject(parent) {}

void TimeSyncReader::read() {
    if (reading_) return;
    reading_ = true;
#ifdef _WIN32
    QTimer::singleShot(0, this, [this] { finish({TimeService::Absent}); });
#else
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        QTimer::singleShot(0, this, [this] { finish({TimeService::Absent}); });
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(timedate_service::kName, timedate_service::kPath,
                                       "org.freedesktop.DBus.Properties", "GetAll");
    call << QString::fromLatin1(timedate_service::kName);
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, static_cast<int>(kMaxWait.count())), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answer) {
            // deleteLater, since the watcher is still emitting finished. A timeout arrives here as
            // an error other than the two no-service ones, so it counts as Unreadable.
            answer->deleteLater();
            const QDBusPendingReply<QVariantMap> reply = *answer;
            if (reply.isError()) {
                finish(
                    {NoSuchService(reply.error()) ? TimeService::Absent : TimeService::Unreadable});
            } else {
                finish(StatusFrom(reply.value()));
            }
        });
#endif
}

void TimeSyncReader::finish(const TimeSyncStatus& status) {
    // reading_ is cleared before the emit, so a slot connected to answered may start a new read.
    reading_ = false;
    last_ = status;
    emit answered(status);
}

}  // namespace horvane
