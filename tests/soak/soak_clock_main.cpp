// The clock program for the soak run: a clock setter that records instead of
// setting (each time of day is appended as "hh:mm:ss" to the file named by
// HORVANE_RECORD_FILE) and time checks every three seconds instead of every
// half hour, so a few minutes of running go through many checks.
#include <QByteArray>
#include <QFile>
#include <cstdio>

#include "app/program/clock_services.h"
#include "platform/clock_setter.h"

namespace {

class FileRecordingClockSetter final : public horvane::ClockSetter {
  public:
    bool SetLocalTimeOfDay(const horvane::TimeOfDay& time, std::string*) override {
        QFile file(QString::fromLocal8Bit(qgetenv("HORVANE_RECORD_FILE")));
        if (!file.open(QIODevice::Append | QIODevice::Text)) return false;
        char line[16];
        std::snprintf(line, sizeof line, "%02d:%02d:%02d\n", time.hour, time.minute, time.second);
        return file.write(line) > 0;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    FileRecordingClockSetter recorder;
    horvane::TimeCheckIntervals intervals;
    intervals.noticeMs = 400;
    intervals.minuteMs = 100;  // the 30th tick starts a check: one every 3 s
    intervals.firstCheckMs = 500;
    return horvane::RunClock(argc, argv, recorder, intervals);
}
