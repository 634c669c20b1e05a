/*
 * Assembles the running clock. It first builds the time check from the time source, the clock
 * setter, the endpoints read from settings, the timings and the network. It then builds the clock
 * window from its services and the settings loaded for the system's preferred languages.
 * connectParts wires check results to the window and the window's menu choices to the check; start
 * loads the window and starts the check's schedule.
 */
#include "app/program/clock_program.h"

#include <QDesktopServices>

#include "lang/interface_texts.h"
#include "net/endpoints.h"
#include "platform/settings_store.h"

namespace horvane {

// timeCheck_ is declared before window_, so it is built first; the callbacks in surroundings are
// each moved out only once.
ClockProgram::ClockProgram(ClockSurroundings surroundings)
    : showInformation_(std::move(surroundings.showInformation)),
      timeCheck_(std::make_unique<TimeCheck>(*surroundings.time, surroundings.clockSetter,
                                             ReadEndpoints(*surroundings.settings),
                                             surroundings.timings.timeCheck,
                                             std::move(surroundings.network))) {
    ClockWindowServices services;
    services.time = surroundings.time;
    services.settings = surroundings.settings;
    services.showSaveProblem = std::move(surroundings.showSaveProblem);
    services.shortDatePattern = std::move(surroundings.shortDatePattern);
    services.noticeMs = surroundings.timings.noticeMs;
    window_ = std::make_unique<ClockWindow>(
        std::move(services),
        LoadClockSettings(*surroundings.settings, SystemPreferredLanguages()));
    connectParts();
}

// Defined here, so the members are destroyed in reverse declaration order: the window goes before
// the time check it is connected to.
ClockProgram::~ClockProgram() = default;

void ClockProgram::connectParts() {
    ClockWindow* window = window_.get();
    TimeCheck* check = timeCheck_.get();
    QObject::connect(check, &TimeCheck::finished, window, &ClockWindow::showTimeCheckResult);
    QObject::connect(check, &TimeCheck::updateAnnounced, window, &ClockWindow::showUpdate);
    QObject::connect(check, &TimeCheck::updateWithdrawn, window, &ClockWindow::hideUpdate);
    QObject::connect(check, &TimeCheck::lastCheckChanged, window, &ClockWindow::showLastCheck);
    QObject::connect(window, &ClockWindow::menuOpened, check, &TimeCheck::readSyncState);
    // Without an information callback, a missing connection is passed over silently.
    QObject::connect(check, &TimeCheck::noConnection, window, [this] {
        if (showInformation_) showInformation_(NoInternetMessage(), QStringLiteral("Horvane"));
    });
    QObject::connect(window, &ClockWindow::checkNowChosen, check, &TimeCheck::checkNow);
    QObject::connect(window, &ClockWindow::downloadPageChosen, check,
                     [check] { QDesktopServices::openUrl(check->endpoints().makerPage); });
}

void ClockProgram::start() {
    window_->load();
    timeCheck_->start();
}

}  // namespace horvane
