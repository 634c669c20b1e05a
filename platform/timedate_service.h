#pragma once

// The system's time service on the system bus: it sets the clock and says
// whether the system keeps it in time itself.
namespace horvane::timedate_service {

inline constexpr char kName[] = "org.freedesktop.timedate1";
inline constexpr char kPath[] = "/org/freedesktop/timedate1";

}  // namespace horvane::timedate_service
