// Start-up, settings and shutdown of the clock window.
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QMoveEvent>
#include <QScreen>

#include <cmath>

#include "clock_window/clock_window.h"
#include "clock_window/frame_palette.h"
#include "clock_window/label_style.h"
#include "platform/time_of_day.h"
#include "platform/screen_metrics.h"
#include "platform/text_numbers.h"
#include "platform/utf8_text.h"

namespace horvane {

namespace {

std::vector<std::string> PreferredLanguages() {
    std::vector<std::string> preferred;
    for (const QString& name : QLocale::system().uiLanguages()) preferred.push_back(name.toStdString());
    return preferred;
}

}  // namespace

int TimeFontSizeForScreen(int screenPixels, double dpi) {
    const float ratio = static_cast<float>(screenPixels / (dpi * 6.25));
    return static_cast<int>(RoundHalfEven(14.0 * std::pow(static_cast<double>(ratio), 1.1)));
}

void ClockWindow::load() {
    setBackColour(kKeyColour);

    settings_ = LoadClockSettings(*services_.settings, PreferredLanguages());
    zones_ = WorldZones(settings_.zoneRules, services_.shortDatePattern);
    setLabelsTextColour(settings_.textColour);

    SetWindowPlacement(*this, settings_.placement);

    applyLanguage();

    show();
    layOut();

    applyFrameStyle();
    // The zone menu reads the instant shown before the first tick.
    shown_ = services_.time->nowUtc();
    showStoredZone();
    restoreDisplayedPlace();
    markChoices();
    // Until the first tick the UTC hour shows without a leading zero.
    timeLine_->setText(
        timeLineText(FromUtf8(TimeText(TimeOfDayOf(shown_), TimeStyle::Hours24Unpadded))));

    if (settings_.startMinimized) {
        SetCheckMark(menu_.startMinimized, true);
        setWindowState(windowState() | Qt::WindowMinimized);
    }
    SetBackgroundColour(*timeLine_, 0x000000);
    showPlaceLines();
    // The restored place was checked against the screens with the stored
    // size; the clock's own size is known only now.
    move(FitOnWorkAreas(geometry(), CurrentWorkAreas()).topLeft());
    showAt(QRect(pos(), size()));
}

void ClockWindow::showAt(const QRect& rect) {
    setGeometry(rect);
    if (!isVisible()) show();
}

void ClockWindow::closeEvent(QCloseEvent* event) {
    saveOnClose();
    event->accept();
}

void ClockWindow::saveOnClose() {
    // A failed save at close is told by the store on standard error only: a
    // box now would hold up a session that is ending.
    saveProblemTold_ = true;
    saveSettings();
}

void ClockWindow::saveSettings() {
    if (!isVisible()) return;
    SettingsStore& store = *services_.settings;
    WindowPlacement& p = settings_.placement;
    p = GetWindowPlacement(*this, p);
    p.showCmd = ShowStateToSave(p.showCmd);
    SaveClockSettings(store, settings_);
    if (store.flush() || saveProblemTold_ || !services_.showSaveProblem) return;
    saveProblemTold_ = true;
    services_.showSaveProblem(
        "Horvane cannot save its settings, so the choices you make now will be lost when it ends.\n\n" +
            store.problem(),
        "Horvane", this);
}

void ClockWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (savesMoves_) moveSave_.start();
}

}  // namespace horvane
