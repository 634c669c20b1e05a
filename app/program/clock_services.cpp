#include "app/program/clock_services.h"

#include <QLocale>

#include "platform/message_box.h"

namespace horvane {

ClockServices::ClockServices() : settings_("Horvane"), instance_("Horvane") {}

Form1Services ClockServices::ForForm1() {
    Form1Services s;
    s.time = &time_;
    s.settings = &settings_;
    s.anotherInstanceRunning = [this] { return !instance_.TryAcquire(); };
    s.showMessage = [](const QString& text, const QString& title) { MsgBox(text, 0, title); };
    s.shortDatePattern = QLocale::system().dateFormat(QLocale::ShortFormat).toStdString();
    return s;
}

}  // namespace horvane
