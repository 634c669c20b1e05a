#pragma once
// The clock as the program runs it: the clock window, with the settings read
// for it, and the time check, connected. Its surroundings come from outside,
// so that tests build it with fakes and RunClock with the real ones.

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "clock_window/clock_window.h"
#include "net/time_check.h"

class QWidget;

namespace horvane {

class ClockSetter;
class SettingsStore;
class TimeSource;

// The timings that only test builds shorten.
struct ClockTimings {
    int noticeMs = 2000;  // how long a time check's notice shows
    TimeCheckTimings timeCheck;
};

struct ClockSurroundings {
    const TimeSource* time = nullptr;
    SettingsStore* settings = nullptr;
    ClockSetter* clockSetter = nullptr;  // none: a clock found off is left as it is
    // An information box (the user's time check without a connection).
    std::function<void(const QString& text, const QString& title)> showInformation;
    // Tells the user, over `parent` and without waiting for an answer, that
    // the settings cannot be saved.
    std::function<void(const QString& text, const QString& title, QWidget* parent)> showSaveProblem;
    // The user's short date format as a Qt pattern ("dd.MM.yy").
    std::string shortDatePattern = "M/d/yyyy";
    ClockTimings timings;
    TimeCheckNetwork network;
};

class ClockProgram {
  public:
    explicit ClockProgram(ClockSurroundings surroundings);
    ~ClockProgram();
    ClockProgram(const ClockProgram&) = delete;
    ClockProgram& operator=(const ClockProgram&) = delete;

    ClockWindow& window() { return *window_; }
    TimeCheck& timeCheck() { return *timeCheck_; }

    // Shows the window as the settings have it and starts the time check's schedule.
    void start();

  private:
    void connectParts();

    std::function<void(const QString&, const QString&)> showInformation_;
    std::unique_ptr<TimeCheck> timeCheck_;
    std::unique_ptr<ClockWindow> window_;
};

}  // namespace horvane
