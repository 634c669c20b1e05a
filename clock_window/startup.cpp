// Start-up, settings and shutdown of the clock window.
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QMoveEvent>
#include <QScreen>

#include <cmath>

#include "app/program_values.h"
#include "clock_window/clock_window.h"
#include "clock_window/frame_palette.h"
#include "clock_window/label_style.h"
#include "platform/date_time.h"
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

int TimeFontSizeForScreen(double screenTwips) {
    const float ratio = static_cast<float>(screenTwips / 9000.0);
    return static_cast<int>(RoundHalfEven(14.0 * std::pow(static_cast<double>(ratio), 1.1)));
}

bool ClockWindow::load() {
    VersionText = MakeVersionText();
    if (services_.anotherInstanceRunning && services_.anotherInstanceRunning()) {
        if (services_.showMessage) {
            services_.showMessage("Another instance of Horvane is running", "Horvane");
        }
        return false;
    }
    TwipsX = TwipsPerPixelX();
    TwipsY = TwipsPerPixelY();
    setBackColour(kKeyColour);

    settings_ = LoadClockSettings(*services_.settings, PreferredLanguages());
    setLabelsTextColour(settings_.textColour);

    SetWindowPlacement(*this, settings_.placement);

    SetWindowStyle(false, WS_SYSMENU, true, false);
    SetWindowStyle(false, WS_MAXIMIZEBOX, false, false);
    SetWindowStyle(false, WS_MINIMIZEBOX, false, false);
    SetWindowStyle(false, WS_THICKFRAME, false, false);
    SetWindowStyle(true, WS_EX_APPWINDOW, true, true);
    SetWindowStyle(false, WS_CAPTION, false, false);
    SetWindowStyle(true, WS_EX_TOOLWINDOW, false, false);

    applyLanguage();

    timeFontSize_ = TimeFontSizeForScreen(ScreenHeightTwips());
    // The window is made topmost at the end of the load; asking for it before
    // it is first shown lets the window manager see it that way from the start.
    topmost_ = true;
    ApplyWindowFlags(*this, FlagsForStyle(style_, topmost_));
    show();
    SetPointSize(*timeLine_, timeFontSize_);
    SetPointSize(*zoneLine_, timeFontSize_);
    SetPointSize(*zoneAbbreviation_, static_cast<double>(static_cast<float>(timeFontSize_) * 0.4f));
    FitToText(*zoneAbbreviation_);
    // The time line keeps the size of this sample from now on.
    timeLine_->setText(" 12:34:56 ");
    FitToText(*timeLine_);
    frameWidth_ = static_cast<int>(RoundHalfEven(timeLine_->height() * 0.3));
    SetWidthTwips(static_cast<double>(2 * frameWidth_ + timeLine_->width()) * TwipsX);
    SetHeightTwips(static_cast<double>(2 * frameWidth_ + timeLine_->height()) * TwipsY);
    timeLine_->move(frameWidth_, frameWidth_);
    // Directly below the time line in its place inside the frame, same size.
    zoneLine_->setGeometry(timeLine_->x(), timeLine_->y() + timeLine_->height(), timeLine_->width(),
                           timeLine_->height());
    zoneLine_->hide();
    WinWidth = WidthTwips();
    WinHeight = HeightTwips();

    applyFrameStyle();
    readUtcText();
    menu_.displayModes(static_cast<int>(settings_.displayMode))->SetChecked(true);
    showsZone_ = false;
    // Until the first tick the UTC hour shows without a leading zero.
    timeLine_->setText(timeLineText(FromUtf8(FormatTime(services_.time->NowUtc(), "h:mm:ss"))));

    if (settings_.startMinimized) {
        menu_.startMinimized->SetChecked(true);
        setWindowState(windowState() | Qt::WindowMinimized);
    }
    SetBackgroundColour(*timeLine_, 0x000000);
    // The restored place was checked against the screens with the stored
    // size; the clock's own size is known only now.
    move(FitOnWorkAreas(geometry(), CurrentWorkAreas()).topLeft());
    placeOnTop(static_cast<int>(RoundHalfEven(static_cast<float>(LeftTwips()) / static_cast<float>(TwipsX))),
                        static_cast<int>(RoundHalfEven(static_cast<float>(TopTwips()) / static_cast<float>(TwipsY))),
                        static_cast<int>(RoundHalfEven(static_cast<float>(WidthTwips()) / static_cast<float>(TwipsX))),
                        static_cast<int>(RoundHalfEven(static_cast<float>(HeightTwips()) / static_cast<float>(TwipsY))));
    firstCheckTimer_.start();
    return true;
}

void ClockWindow::SetWindowStyle(bool ExStyle, std::uint32_t StyleBits, bool SetBits, bool HideShow) {
    // Hiding around the change only matters for a window on screen; one that
    // is not shown yet stays hidden until the load shows it.
    const bool wasVisible = isVisible();
    if (HideShow) hide();
    ChangeStyleWord(style_, ExStyle, StyleBits, SetBits);
    ApplyWindowFlags(*this, FlagsForStyle(style_, topmost_));
    if (wasVisible) show();
}

void ClockWindow::placeOnTop(int x, int y, int cx, int cy) {
    if (!topmost_) {
        topmost_ = true;
        ApplyWindowFlags(*this, FlagsForStyle(style_, topmost_));
    }
    setGeometry(x, y, cx, cy);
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
    // A window closed while minimised opens restored next time.
    if (p.showCmd == SW_SHOWMINIMIZED || p.showCmd == SW_MINIMIZE) p.showCmd = SW_SHOWNORMAL;
    SaveClockSettings(store, settings_);
    if (store.Flush() || saveProblemTold_ || !services_.showSaveProblem) return;
    saveProblemTold_ = true;
    services_.showSaveProblem(
        "Horvane cannot save its settings, so the choices you make now will be lost when it ends.\n\n" +
            store.Problem(),
        "Horvane", this);
}

void ClockWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (savesMoves_) moveSave_.start();
}

}  // namespace horvane
