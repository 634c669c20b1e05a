// The clock program with a clock setter that records instead of setting:
// each time of day it would set is appended as "hh:mm:ss" to the file named
// by HORVANE_RECORD_FILE. A test build only; the shipped program has no such mode.
#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <cstdlib>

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
    return horvane::RunClock(argc, argv, recorder);
}
