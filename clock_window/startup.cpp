// Start-up, settings and shutdown of the clock window.
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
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
#include "lang/interface_texts.h"

namespace horvane {

int TimeFontSizeForScreen(int screenPixels, double dpi) {
    const float ratio = static_cast<float>(screenPixels / (dpi * 6.25));
    return static_cast<int>(RoundHalfEven(14.0 * std::pow(static_cast<double>(ratio), 1.1)));
}

void ClockWindow::load() {
    setBackColour(kKeyColour);
    setLabelsTextColour(settings_.textColour);

    SetWindowPlacement(*this, settings_.placement);

    // A language number the program does not know leaves the English texts.
    interfaceLanguage_.use(settings_.language.value_or(Language::English));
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
    SetBackgroundColour(*timeLine_, Qt::black);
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
    settings_.placement = GetWindowPlacement(*this, settings_.placement);
    SaveClockSettings(store, settings_);
    if (store.flush() || saveProblemTold_ || !services_.showSaveProblem) return;
    saveProblemTold_ = true;
    services_.showSaveProblem(SaveProblemMessage(store.problem()), QStringLiteral("Horvane"), this);
}

void ClockWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (savesMoves_) moveSave_.start();
}

}  // namespace horvane
