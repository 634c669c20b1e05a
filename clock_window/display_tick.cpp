// The display tick, the display modes and the one- or two-line layout.
#include "clock_window/clock_window.h"
#include "clock_window/label_style.h"
#include "platform/date_time.h"
#include "platform/text_numbers.h"
#include "platform/utf8_text.h"
#include "zones/zone_line_tip.h"

namespace horvane {

QString ClockWindow::utcTextAt(DateTime utc) {
    // The UTC time of day as "hh:nn:ss"; it always reads back as a time of
    // day, so no trip through the locale's time format is needed.
    return FromUtf8(FormatTime(utc, "hh:nn:ss"));
}

QString ClockWindow::timeLineText(const QString& utcText) const {
    switch (settings_.displayMode) {
        case DisplayMode::Utc:
            return " " + utcText + " ";
        case DisplayMode::Local12Hour:
            return FromUtf8(FormatTime(services_.time->nowLocal(), "h:mm:ss a/p")).chopped(2);
        case DisplayMode::Local24Hour:
            return FromUtf8(FormatTime(services_.time->nowLocal(), "hh:mm:ss"));
    }
    return {};
}

void ClockWindow::onDisplayTick() {
    displayTick_.stop();
    utcShown_ = services_.time->nowUtc();
    utcText_ = utcTextAt(utcShown_);
    timeLine_->setText(timeLineText(utcText_));
    // The abbreviation label is hidden unless a zone with one is shown; it is
    // only shown again at the end, since hiding and showing it on every tick
    // would repaint the window four times a second for nothing.
    bool showAbbreviation = false;
    if (showsZone_) {
        // Asked for the very instant shown, so the line follows a summer-time
        // switch at its second while the zone stays selected.
        if (chosenZone_.zone) chosenZone_.offset = OffsetMinutesAt(*chosenZone_.zone, utcShown_);
        TimeOfDay utc;
        ParseTimeOfDay(utcText_.toStdString(), utc);
        const DateTime zone =
            AddMinutes(TimeSerial(utc.hour, utc.minute, utc.second), chosenZone_.offset);
        zoneLine_->setText(" " + FromUtf8(FormatTime(zone, "hh:mm:ss")) + " ");
        if (const auto caption = ZoneLabelCaption(zoneLine_->toolTip().toStdString())) {
            zoneAbbreviation_->setText(FromUtf8(*caption));
            FitToText(*zoneAbbreviation_);
            zoneAbbreviation_->move(static_cast<int>(RoundHalfEven(
                                        static_cast<float>(width()) * 0.5f -
                                        static_cast<float>(zoneAbbreviation_->width()) * 0.5f)),
                                    height() - zoneAbbreviation_->height() - 3);
            showAbbreviation = true;
        }
    }
    if (showAbbreviation) {
        zoneAbbreviation_->show();
        zoneAbbreviation_->raise();
    } else {
        zoneAbbreviation_->hide();
    }
    setWindowTitle("UTC  " + utcText_);
    updateTransparencyMask();
    displayTick_.start();
}

void ClockWindow::setDisplayMode(DisplayMode mode) {
    showsZone_ = false;
    adjustHeight();
    static const char* const kTips[] = {" UTC time ", " Local 12 hr time ", " Local 24 hr time "};
    const int index = static_cast<int>(mode);
    zoneLine_->setToolTip(kTips[index]);
    settings_.displayMode = mode;
    CheckOnly(menu_.displayModes, index);
    saveSettings();
    showChoiceNow();
}

void ClockWindow::showChoiceNow() {
    // The tick waits for the next second; a choice should not. A notice on
    // show keeps its place until it ends.
    if (displayTick_.isActive()) onDisplayTick();
}

void ClockWindow::adjustHeight() {
    if (showsZone_) {
        setFixedSize(width(), 2 * timeLine_->height() + 2 * frameWidth_);
        zoneLine_->show();
    } else {
        setFixedSize(width(), 2 * frameWidth_ + timeLine_->height());
        zoneLine_->hide();
    }
    layoutSize_.setHeight(height());
    applyFrameStyle();
}

void ClockWindow::readUtcText() {
    utcShown_ = services_.time->nowUtc();
    utcText_ = utcTextAt(utcShown_);
}

}  // namespace horvane
