#include "app/program/run_clock.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>

#include "app/program/command_line.h"
#include "app/program/display_check.h"
#include "app/program/second_start.h"
#include "platform/all_desktops.h"
#include "platform/session_platform.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "platform/time_source.h"

namespace horvane {

namespace {

const QString kTitle = QStringLiteral("Horvane");

// An information box that does not wait for the user: it stays open while
// the program goes on, and never keeps the program from ending.
void ShowInformationWithoutWaiting(const QString& text, const QString& title, QWidget* parent) {
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void ShowMessageAndWait(const QString& text, const QString& title) {
    QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok).exec();
}

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Under Wayland the clock asks for XWayland, where it may stay on top and
// keep its place. The choice is made through the variable Qt reads at start
// and taken back afterwards, so that programs started from the clock (the
// browser) still run natively.
bool ChoosePlatformForSession() {
    const std::string platform = PlatformForSession({
        qEnvironmentVariable("WAYLAND_DISPLAY").toStdString(),
        qEnvironmentVariable("XDG_SESSION_TYPE").toStdString(),
        qEnvironmentVariable("DISPLAY").toStdString(),
        qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(),
    });
    if (platform.empty()) return false;
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    return true;
}

// The window is small and repainted every second. Through shared memory,
// Qt's X backing store waits for the server (a round trip) before each
// paint, which wakes the program and its X event thread once more every
// second; sending a few kilobytes of pixels costs less. Asked for through
// the variable Qt reads at start, unless the user set it either way, and
// taken back afterwards so that programs started from the clock keep it.
bool PaintWithoutSharedMemory() {
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) return false;
    qputenv("QT_XCB_NO_MITSHM", "1");
    return true;
}

// A termination signal: every window closes the normal way (the clock saves
// its settings) and the program ends with success. The session manager's
// own end of a session comes as a quit, which Qt handles the same way.
void EndWithSession() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

}  // namespace

int RunClock(int argc, char* argv[], ClockSetter& clockSetter, ClockTimings timings,
             TimeCheckNetwork network) {
    const CommandLineAnswer answer = ReadCommandLine(ArgumentsOf(argc, argv));
    if (!answer.runClock) {
        Print(stdout, answer.standardOutput);
        Print(stderr, answer.standardError);
        return answer.exitCode;
    }
    const bool platformChosen = ChoosePlatformForSession();
    const QString noDisplay = NoDisplayProblem(answer);
    if (!noDisplay.isEmpty()) {
        Print(stderr, noDisplay);
        return 1;
    }
    const bool sharedMemoryOff = PaintWithoutSharedMemory();
    QApplication app(argc, argv);
    if (platformChosen) qunsetenv("QT_QPA_PLATFORM");
    if (sharedMemoryOff) qunsetenv("QT_XCB_NO_MITSHM");
    // The installed desktop entry's name: lets the desktop match the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.horvane.Horvane"));

    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, [&termination] {
        termination.ignoreFurtherSignals();
        EndWithSession();
    });
    // However the ending began (Close, a signal, the session), the rest of it
    // runs to the end, and the status stays 0.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &termination,
                     &TerminationSignals::ignoreFurtherSignals);

    // One clock per user: a second start brings the running one back, or
    // says that it runs, and ends before any window exists or the settings
    // are opened.
    SingleInstanceGuard instance(kTitle);
    const QString secondStartFolder = instance.folder();
    if (!instance.tryAcquire()) {
        return AnswerSecondStart(secondStartFolder, StoredInterfaceLanguage(), &ShowMessageAndWait);
    }

    SystemTimeSource time;
    SettingsStore settings(kTitle);
    ClockSurroundings surroundings;
    surroundings.time = &time;
    surroundings.settings = &settings;
    surroundings.clockSetter = &clockSetter;
    surroundings.showInformation = [](const QString& text, const QString& title) {
        QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok).exec();
    };
    surroundings.showSaveProblem = &ShowInformationWithoutWaiting;
    surroundings.shortDatePattern = QLocale::system().dateFormat(QLocale::ShortFormat).toStdString();
    surroundings.timings = timings;
    surroundings.network = std::move(network);
    ClockProgram clock(std::move(surroundings));
    BringBackOnSecondStart(clock.window(), secondStartFolder);
    KeepOnAllDesktops(clock.window());
    // Asked at logout and at checkpoints alike: save, but keep running; the
    // session ends the program itself if it is logging out.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &clock.window(),
                     &ClockWindow::saveOnClose);
    clock.start();
    return app.exec();
}

}  // namespace horvane
