#pragma once
// A clock setter for test builds of the program: each instant it would set is
// appended as a line of UTC text with microseconds ("2026-12-14T00:00:05.500000Z")
// to the file named by HORVANE_RECORD_FILE; the machine's clock is never touched.

#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/clock_setter.h"
#include "utc_text.h"

namespace horvane::test_support {

class FileRecordingClockSetter final : public ClockSetter {
public:
    void changeClockTo(UtcInstant instant, Outcome outcome) override {
        QFile file(QString::fromLocal8Bit(qgetenv("HORVANE_RECORD_FILE")));
        const bool recorded = file.open(QIODevice::Append | QIODevice::Text) &&
                              file.write(QByteArray::fromStdString(UtcText(instant) + "\n")) > 0;
        outcome(recorded, "cannot write the record file");
    }
};

}  // namespace horvane::test_support
