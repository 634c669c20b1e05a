#pragma once
// Working hours: Monday to Friday between two times of day, 09:00 to 18:00
// unless the settings say otherwise (section "Places", keys "WorkStart" and
// "WorkEnd", written "hh:mm").

#include <QString>
#include <QStringView>
#include <chrono>
#include <optional>

namespace horvane {

struct WorkingHours {
    std::chrono::minutes start{9 * 60};  // since midnight
    std::chrono::minutes end{18 * 60};   // the first minute after; 24:00 is midnight

    friend bool operator==(const WorkingHours&, const WorkingHours&) = default;
};

// A stored time of day, "09:00" or "9:00", up to "24:00"; nothing for
// anything else.
std::optional<std::chrono::minutes> TimeOfDayFromText(QStringView text);
// "09:00".
QString TimeOfDayText(std::chrono::minutes sinceMidnight);

// The hours the stored texts give; each one that is no time of day keeps its
// default.
WorkingHours WorkingHoursFromSettings(QStringView start, QStringView end);

// Whether `local`, a place's local time, lies in working hours: from the
// start (included) to the end (not) on a weekday. Hours that end before they
// start run past midnight, and belong to the weekday they start on (Friday
// 22:00 to Saturday 06:00). Equal start and end: never.
bool IsWorkingTime(std::chrono::local_seconds local, const WorkingHours& hours);

}  // namespace horvane
