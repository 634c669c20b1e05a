#include "zones/zone_ids.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace horvane {

namespace {

// Zones the time-zone database renamed, under the name the Windows zone
// mapping (CLDR) still gives them: the only name Qt without ICU knows on
// Windows. Both names are the same zone with the same data.
struct Rename {
    const char* current;
    const char* old;
};
constexpr Rename kRenames[] = {
    {"America/Argentina/Buenos_Aires", "America/Buenos_Aires"},
    {"America/Argentina/Catamarca", "America/Catamarca"},
    {"America/Argentina/Cordoba", "America/Cordoba"},
    {"America/Argentina/Jujuy", "America/Jujuy"},
    {"America/Argentina/Mendoza", "America/Mendoza"},
    {"America/Indiana/Indianapolis", "America/Indianapolis"},
    {"America/Kentucky/Louisville", "America/Louisville"},
    {"America/Nuuk", "America/Godthab"},
    {"Asia/Ho_Chi_Minh", "Asia/Saigon"},
    {"Asia/Kathmandu", "Asia/Katmandu"},
    {"Asia/Kolkata", "Asia/Calcutta"},
    {"Asia/Yangon", "Asia/Rangoon"},
    {"Atlantic/Faroe", "Atlantic/Faeroe"},
    {"Europe/Kyiv", "Europe/Kiev"},
    {"Pacific/Kanton", "Pacific/Enderbury"},
};

// The folders Qt reads the system's zone files from.
constexpr const char* kZoneFolders[] = {"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/"};

// Whether the database keeps a zone file named `id`: a name of a zone it does
// not list, as "US/Pacific" or "Japan". The files beside the zones
// ("zone.tab", "leapseconds", the system's own "localtime") and the
// database's copies counted another way ("posix/", and "right/", which
// counts leap seconds as Qt does not) are no names of zones.
bool IsZoneFile(const QByteArray& id) {
    if (id == "localtime" || id.startsWith("posix/") || id.startsWith("right/")) return false;
    for (const char* folder : kZoneFolders) {
        QFile file(QString::fromLatin1(folder) + QString::fromLatin1(id));
        if (file.open(QIODevice::ReadOnly)) return file.read(4) == "TZif";
    }
    return false;
}

bool IsRenamed(const QByteArray& id) {
    return std::ranges::any_of(
        kRenames, [&](const Rename& rename) { return id == rename.current || id == rename.old; });
}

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

// Every change of offset the database records until 2040, from before the
// first (the ends of local mean time lie in the 19th century).
std::vector<std::pair<qint64, int>> History(const QTimeZone& zone) {
    const QDateTime from(QDate(1800, 1, 1), QTime(0, 0), Qt::UTC);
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
        // Many listed zones share one Windows zone's data: the rename, not
        // the data, tells which one an old name stands for.
        const auto renamed = renamed_.constFind(id);
        if (renamed != renamed_.constEnd()) return *renamed;
        for (const Rename& rename : kRenames) {
            if (id == rename.old && listed_.contains(rename.current)) return rename.current;
        }
        const std::lock_guard lock(mutex_);
        const auto known = folded_.constFind(id);
        if (known != folded_.constEnd()) return *known;
        const QTimeZone alias = DatabaseTimeZone(id);
        // Kept for the database's names only: any text may be asked.
        if (!alias.isValid()) return {};
        return folded_[id] = fold(alias);
    }

  private:
    ZoneIds() {
        const QList<QByteArray> all = QTimeZone::availableTimeZoneIds();
        listed_ = QSet<QByteArray>(all.begin(), all.end());
        // A zone listed only under its old name is listed under its current
        // one; the old name then folds into it like any other.
        for (const Rename& rename : kRenames) {
            if (listed_.contains(rename.old) && !listed_.contains(rename.current)) {
                listed_.remove(rename.old);
                listed_.insert(rename.current);
                renamed_.insert(rename.old, rename.current);
            }
        }
        for (const QByteArray& id : std::as_const(listed_)) {
            if (!IsBareOffset(id)) places_.push_back(id);
        }
        std::ranges::sort(places_);
        places_.erase(std::unique(places_.begin(), places_.end()), places_.end());
    }

    QByteArray fold(const QTimeZone& alias) {
        if (probes_.empty()) {
            for (const QByteArray& place : places_)
                probes_.emplace_back(place, ProbeOf(DatabaseTimeZone(place)));
        }
        const Probe probe = ProbeOf(alias);
        const auto history = History(alias);
        QByteArray match;
        for (const auto& [place, placeProbe] : probes_) {
            if (placeProbe != probe || History(DatabaseTimeZone(place)) != history) continue;
            if (!match.isEmpty()) return {};  // two zones agree: no single target
            match = place;
        }
        return match;
    }

    QSet<QByteArray> listed_;
    QHash<QByteArray, QByteArray> renamed_;  // old name to current, where only the old is listed
    std::vector<QByteArray> places_;
    std::mutex mutex_;
    std::vector<std::pair<QByteArray, Probe>> probes_;
    QHash<QByteArray, QByteArray> folded_;
};

}  // namespace

QTimeZone DatabaseTimeZone(const QByteArray& id) {
    // Qt would take an id without "/" that names no zone for a POSIX TZ
    // string: "Tokyo" a zone at UTC, "ABC-99" one 99 hours ahead.
    if (id.isEmpty() || !(ZoneIds::instance().isListed(id) || IsRenamed(id) || IsZoneFile(id))) {
        return {};
    }
    QTimeZone zone(id);
    if (zone.isValid()) return zone;
    for (const Rename& rename : kRenames) {
        if (id == rename.current) return QTimeZone(rename.old);
    }
    return zone;
}

const std::vector<QByteArray>& PlaceZoneIds() {
    return ZoneIds::instance().places();
}

bool IsKnownZoneId(const QByteArray& id) {
    return DatabaseTimeZone(id).isValid();
}

QByteArray CanonicalZoneId(const QByteArray& id) {
    if (id.isEmpty()) return {};
    return ZoneIds::instance().canonical(id);
}

QString ZoneIdCity(QByteArrayView zoneId) {
    QString city = QString::fromLatin1(zoneId.sliced(zoneId.lastIndexOf('/') + 1));
    city.replace(u'_', u' ');
    return city;
}

}  // namespace horvane
