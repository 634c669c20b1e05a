#include "zones/zone_ids.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <mutex>

namespace horvane {

namespace {

// Moments at which two zones with the same data show the same offset; a
// cheap first sieve before all their transitions are compared.
constexpr std::array<qint64, 8> kProbeSeconds = {
    -631152000,  // 1950-01-01
    0,           // 1970-01-01
    489024000,   // 1985-07-01
    946684800,   // 2000-01-01
    1278000000,  // 2010-07-01
    1577836800,  // 2020-01-01
    1782864000,  // 2026-07-01
    1798761600,  // 2027-01-01
};

using Probe = std::array<int, kProbeSeconds.size()>;

Probe ProbeOf(const QTimeZone& zone) {
    Probe probe{};
    for (std::size_t i = 0; i < kProbeSeconds.size(); ++i) {
        probe[i] = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(kProbeSeconds[i], Qt::UTC));
    }
    return probe;
}

// Every change of offset the database records from 1900 to 2040.
std::vector<std::pair<qint64, int>> History(const QTimeZone& zone) {
    const QDateTime from(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(2040, 1, 1), QTime(0, 0), Qt::UTC);
    std::vector<std::pair<qint64, int>> history;
    for (const QTimeZone::OffsetData& change : zone.transitions(from, to)) {
        history.emplace_back(change.atUtc.toSecsSinceEpoch(), change.offsetFromUtc);
    }
    return history;
}

// Qt's zones of a bare offset: "UTC", "UTC+05:30", "UTC-00:00".
bool IsBareOffset(const QByteArray& id) {
    return id == "UTC" || id.startsWith("UTC+") || id.startsWith("UTC-");
}

class ZoneIds {
  public:
    static ZoneIds& instance() {
        static ZoneIds ids;
        return ids;
    }

    bool isListed(const QByteArray& id) const { return listed_.contains(id); }
    const std::vector<QByteArray>& places() const { return places_; }

    QByteArray canonical(const QByteArray& id) {
        if (listed_.contains(id)) return id;
        const std::lock_guard lock(mutex_);
        const auto known = folded_.constFind(id);
        if (known != folded_.constEnd()) return *known;
        return folded_[id] = fold(id);
    }

  private:
    ZoneIds() {
        const QList<QByteArray> all = QTimeZone::availableTimeZoneIds();
        listed_ = QSet<QByteArray>(all.begin(), all.end());
        for (const QByteArray& id : all) {
            if (!IsBareOffset(id)) places_.push_back(id);
        }
        std::ranges::sort(places_);
        places_.erase(std::unique(places_.begin(), places_.end()), places_.end());
    }

    QByteArray fold(const QByteArray& id) {
        const QTimeZone alias(id);
        if (!alias.isValid()) return {};
        if (probes_.empty()) {
            for (const QByteArray& place : places_)
                probes_.emplace_back(place, ProbeOf(QTimeZone(place)));
        }
        const Probe probe = ProbeOf(alias);
        const auto history = History(alias);
        QByteArray match;
        for (const auto& [place, placeProbe] : probes_) {
            if (placeProbe != probe || History(QTimeZone(place)) != history) continue;
            if (!match.isEmpty()) return {};  // two zones agree: no single target
            match = place;
        }
        return match;
    }

    QSet<QByteArray> listed_;
    std::vector<QByteArray> places_;
    std::mutex mutex_;
    std::vector<std::pair<QByteArray, Probe>> probes_;
    QHash<QByteArray, QByteArray> folded_;
};

}  // namespace

const std::vector<QByteArray>& PlaceZoneIds() {
    return ZoneIds::instance().places();
}

bool IsKnownZoneId(const QByteArray& id) {
    if (id.isEmpty()) return false;
    return ZoneIds::instance().isListed(id) || QTimeZone(id).isValid();
}

QByteArray CanonicalZoneId(const QByteArray& id) {
    if (id.isEmpty()) return {};
    return ZoneIds::instance().canonical(id);
}

}  // namespace horvane
