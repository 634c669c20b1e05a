// The clock's layout at its size: the fonts, the labels and the window's
// size follow the screen and the size the user chose.
#include "clock_window/clock_window.h"
#include "clock_window/label_style.h"
#include "platform/screen_metrics.h"
#include "platform/text_numbers.h"

namespace horvane {

void ClockWindow::layOut() {
    timeFontSize_ = static_cast<int>(RoundHalfEven(
        TimeFontSizeForScreen(ScreenHeight(), LogicalDpiY()) * settings_.sizePercent / 100.0));
    SetPointSize(*timeLine_, timeFontSize_);
    SetPointSize(*zoneLine_, timeFontSize_);
    SetPointSize(*zoneAbbreviation_, static_cast<double>(static_cast<float>(timeFontSize_) * 0.4f));
    FitToText(*zoneAbbreviation_);
    // The time line keeps the size of this sample from now on.
    timeLine_->setText(" 12:34:56 ");
    FitToText(*timeLine_);
    timeSampleWidth_ = timeLine_->width();
    frameWidth_ = static_cast<int>(RoundHalfEven(timeLine_->height() * 0.3));
    // The clock's size comes from its own layout only: each size is also its
    // least and greatest, so the window manager offers no resizing or maximising.
    setFixedSize(2 * frameWidth_ + timeLine_->width(), 2 * frameWidth_ + timeLine_->height());
    timeLine_->move(frameWidth_, frameWidth_);
    // Directly below the time line in its place inside the frame, same size.
    zoneLine_->setGeometry(timeLine_->x(), timeLine_->y() + timeLine_->height(), timeLine_->width(),
                           timeLine_->height());
    zoneLine_->hide();
    rebuildPlaceLines();
    setFixedSize(width(), height() + layOutPlaceLines(1));
    layoutSize_ = size();
}

void ClockWindow::setClockSize(int percent) {
    settings_.sizePercent = percent;
    const QString shownText = timeLine_->text();
    layOut();
    timeLine_->setText(shownText);
    if (shownZone_) {
        adjustHeight();
    } else {
        applyFrameStyle();
    }
    markChoices();
    saveSettings();
    showChoiceNow();
}

}  // namespace horvane
