#pragma once
// What this system's time-zone database holds, for tests that need more of it
// than every database has. Qt without ICU on Windows reads Windows' own zones:
// they have no abbreviations ("Pacific Standard Time" for PST) and no names in
// other languages, and an older Windows (or Wine) lacks the latest changes of
// some zones' rules. A case that needs what the database lacks is noted and
// passed over; the test checks everything else and then skips, naming what it
// could not check. Where the database has it all, every case runs.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <chrono>
#include <string>

#include "zones/zone_ids.h"

namespace horvane::test_support {

// The cases a test could not check here, for its skip.
class NotCheckedHere {
  public:
    // Notes `why` unless it is empty; true when it was noted.
    bool operator()(const std::string& why) {
        if (why.empty()) return false;
        if (text_.find(why) == std::string::npos) text_ += (text_.empty() ? "" : "; ") + why;
        return true;
    }
    bool empty() const { return text_.empty(); }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// Ends the running test as skipped when `notChecked` noted anything; the
// failures of the cases it did check still fail it.
#define SKIP_WHAT_WAS_NOT_CHECKED(notChecked)                                 \
    do {                                                                      \
        if (!(notChecked).empty()) GTEST_SKIP() << (notChecked).text();       \
    } while (false)

inline QDateTime ToQt(std::chrono::sys_seconds utc) {
    return QDateTime::fromSecsSinceEpoch(utc.time_since_epoch().count(), Qt::UTC);
}

// Why the database cannot open `zoneId`; empty when it can.
inline std::string MissingZone(const char* zoneId) {
    if (DatabaseTimeZone(zoneId).isValid()) return {};
    return std::string("this system's time-zone database has no ") + zoneId;
}

// Why the database records no change of `zoneId`'s offset at the instant
// `at`, where the published rules put one; empty when it records one.
inline std::string MissingChange(const char* zoneId, std::chrono::sys_seconds at) {
    if (const std::string missing = MissingZone(zoneId); !missing.empty()) return missing;
    const QTimeZone zone = DatabaseTimeZone(zoneId);
    const int before = zone.offsetFromUtc(ToQt(at - std::chrono::seconds{1}));
    if (zone.offsetFromUtc(ToQt(at)) != before) return {};
    return std::string("this system's time-zone database has no change of ") + zoneId + " at " +
           ToQt(at).toString(Qt::ISODate).toStdString() + " (it stays at " +
           std::to_string(before) + " s)";
}

// Why the database's zones have no abbreviations; empty when they have.
inline std::string NoAbbreviations() {
    const QTimeZone zone = DatabaseTimeZone("America/Los_Angeles");
    const QString january = zone.abbreviation(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC));
    if (january == "PST") return {};
    return "this system's time-zone database has no abbreviations (America/Los_Angeles in "
           "January: \"" + january.toStdString() + "\")";
}

// Why the database has no long zone names in `language` as Qt's own data
// gives them; empty when it has.
inline std::string NoLongNames(QLocale::Language language, const char* centralEuropean) {
    const QString name = DatabaseTimeZone("Europe/Berlin")
                             .displayName(QTimeZone::StandardTime, QTimeZone::LongName,
                                          QLocale(language));
    if (name == QString::fromUtf8(centralEuropean)) return {};
    return "this system's time-zone database has no long names in " +
           QLocale::languageToString(language).toStdString() + " (Europe/Berlin: \"" +
           name.toStdString() + "\")";
}

}  // namespace horvane::test_support
