/*
 * Supplies the main form with the system time, a settings store named "Horvane", a single-instance
 * lock and message boxes, and runs the program's event loop. The services returned by ForForm1
 * point into this object, so it must outlive the form, as it does inside RunClock.
 */
#include "app/program/clock_services.h"

#include <QApplication>
#include <QLocale>

#include "platform/message_box.h"

namespace horvane {

ClockServices::ClockServices(ClockSetter& clockSetter, TimeCheckIntervals intervals)
    : clockSetter_(clockSetter), intervals_(intervals), settings_("Horvane"), instance_("Horvane") {}

Form1Services ClockServices::ForForm1() {
    Form1Services s;
    s.time = &time_;
    s.settings = &settings_;
    // Each call tries the lock again; a failed acquire counts as another instance running.
    s.anotherInstanceRunning = [this] { return !instance_.TryAcquire(); };
    s.showMessage = [](const QString& text, const QString& title) { MsgBox(text, 0, title); };
    s.showInformation = [](const QString& text, const QString& title) {
        MsgBox(text, vbInformation, title);
    };
    s.showSaveProblem = &ShowInformationWithoutWaiting;
    s.clockSetter = &clockSetter_;
    s.intervals = intervals_;
    s.shortDatePattern = QLocale::system().dateFormat(QLocale::ShortFormat).toStdString();
    return s;
}

int RunClock(int argc, char* argv[], ClockSetter& clockSetter, TimeCheckIntervals intervals) {
    QApplication app(argc, argv);
    ClockServices services(clockSetter, intervals);
    auto* form = new Form1(services.ForForm1());
    form->setAttribute(Qt::WA_DeleteOnClose);
    // A false load result ends the program with code 0 before the event loop starts. The form is
    // deleted by hand because no close will ever delete it.
    if (!form->Form_Load()) {
        // Another instance runs: end at once, nothing saved.
        delete form;
        return 0;
    }
    return app.exec();
}

}  // namespace horvane
