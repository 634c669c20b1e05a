#pragma once
// A clock setter for test builds of the program: each time of day it would
// set is appended as "hh:mm:ss" to the file named by HORVANE_RECORD_FILE;
// the machine's clock is never touched.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <string>

#include "platform/clock_setter.h"

namespace horvane::test_support {

class FileRecordingClockSetter final : public ClockSetter {
public:
    bool ChangeLocalTimeOfDay(const TimeOfDay& time, std::string*) override {
        QFile file(QString::fromLocal8Bit(qgetenv("HORVANE_RECORD_FILE")));
        if (!file.open(QIODevice::Append | QIODevice::Text)) return false;
        char line[16];
        std::snprintf(line, sizeof line, "%02d:%02d:%02d\n", time.hour, time.minute, time.second);
        return file.write(line) > 0;
    }
};

}  // namespace horvane::test_support
