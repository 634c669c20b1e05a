/*
 * Maps catalogue rows to time-zone database zones and reads their offsets: ZoneRulesFromText gives
 * the ZoneRules that DatabaseZone and DatabaseZones need, and OffsetMinutesAt reads a zone they
 * returned.
 */
#include "zones/system_zones.h"

#include <QByteArray>
#include <QDateTime>
#include <algorithm>
#include <cctype>

#include "zones/zone_ids.h"

namespace horvane {

ZoneRules ZoneRulesFromText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    constexpr std::string_view kClassic = "classic";
    // Only spaces are trimmed, and equal also compares lengths, so " CLASSIC " is Classic, while
    // "classics" or a tab-padded text is System.
    const bool classic = std::ranges::equal(text, kClassic, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
    return classic ? ZoneRules::Classic : ZoneRules::System;
}

std::optional<QTimeZone> DatabaseZone(const Zone& zone, ZoneRules rules) {
    // Classic is checked first, so no database lookup happens under it.
    if (rules == ZoneRules::Classic || zone.place == kFixedOffset) return std::nullopt;
    const QTimeZone tz =
        DatabaseTimeZone(QByteArray(zone.place.data(), static_cast<qsizetype>(zone.place.size())));
    if (!tz.isValid()) return std::nullopt;
    return tz;
}

std::vector<std::optional<QTimeZone>> DatabaseZones(std::span<const Zone> zones, ZoneRules rules) {
    std::vector<std::optional<QTimeZone>> result;
    result.reserve(zones.size());
    for (const Zone& zone : zones) result.push_back(DatabaseZone(zone, rules));
    return result;
}

int OffsetMinutesAt(const QTimeZone& zone, std::chrono::sys_seconds utc) {
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(utc.time_since_epoch().count(), Qt::UTC);
    // offsetFromUtc is in seconds; a whole-minute offset divides exactly, -12600 giving -210.
    return zone.offsetFromUtc(instant) / 60;
}

}  // namespace horvane
