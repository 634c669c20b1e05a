// The display tick, the display modes and the one- or two-line layout.
#include "clock_window/clock_window.h"
#include "platform/utf8_text.h"
#include "platform/date_time.h"
#include "platform/text_numbers.h"
#include "zones/zone_line_tip.h"

namespace horvane {

QString ClockWindow::utcTextAt(DateTime utc) {
    // The UTC time of day as "hh:nn:ss"; it always reads back as a time of
    // day, so no trip through the locale's time format is needed.
    return FromUtf8(FormatTime(utc, "hh:nn:ss"));
}

void ClockWindow::onDisplayTick() {
    displayTick->SetEnabled(false);
    utcShown_ = services_.time->NowUtc();
    utcText = utcTextAt(utcShown_);
    switch (displayMode) {
        case 0: timeLine->SetCaption(" " + utcText + " "); break;
        case 1: timeLine->SetCaption(FromUtf8(FormatTime(services_.time->NowLocal(), "h:mm:ss a/p")).chopped(2)); break;
        case 2: timeLine->SetCaption(FromUtf8(FormatTime(services_.time->NowLocal(), "hh:mm:ss"))); break;
        default: break;
    }
    // The abbreviation label is hidden unless a zone with one is shown; it is
    // only shown again at the end, since hiding and showing it on every tick
    // would repaint the window four times a second for nothing.
    bool showZoneLabel = false;
    if (showsTimeOnly == 0) {
        // Asked for the very instant shown, so the line follows a summer-time
        // switch at its second while the zone stays selected.
        if (selectedZone_) zoneOffset = OffsetMinutesAt(*selectedZone_, utcShown_);
        TimeOfDay utc;
        ParseTimeOfDay(utcText.toStdString(), utc);
        const DateTime zone = AddMinutes(TimeSerial(utc.hour, utc.minute, utc.second), zoneOffset);
        zoneAbbreviation->SetCaption(" " + FromUtf8(FormatTime(zone, "hh:mm:ss")) + " ");
        if (const auto caption = ZoneLabelCaption(zoneAbbreviation->ToolTipText().toStdString())) {
            zoneLine->SetCaption(FromUtf8(*caption));
            zoneLine->move(static_cast<int>(RoundHalfEven(static_cast<float>(width()) * 0.5f -
                                                         static_cast<float>(zoneLine->width()) * 0.5f)),
                          height() - zoneLine->height() - 3);
            showZoneLabel = true;
        }
    }
    if (showZoneLabel) {
        zoneLine->show();
        zoneLine->ZOrderFront();
    } else {
        zoneLine->hide();
    }
    setWindowTitle("UTC  " + utcText);
    updateTransparencyMask();
    displayTick->SetEnabled(true);
}

void ClockWindow::setDisplayMode(int Index) {
    showsTimeOnly = 1;
    adjustHeight();
    static const char* const kTips[] = {" UTC time ", " Local 12 hr time ", " Local 24 hr time "};
    if (Index >= 0 && Index <= 2) zoneAbbreviation->SetToolTipText(kTips[Index]);
    displayMode = Index;
    CheckOnly(menu_.displayModes, Index);
    saveSettings();
    showChoiceNow();
}

void ClockWindow::showChoiceNow() {
    // The tick waits for the next second; a choice should not. A notice on
    // show keeps its place until it ends.
    if (displayTick->Enabled()) onDisplayTick();
}

void ClockWindow::adjustHeight() {
    if (showsTimeOnly == 1) {
        setFixedSize(width(), 2 * frameWidth + timeLine->height());
        zoneAbbreviation->hide();
    } else {
        setFixedSize(width(), 2 * timeLine->height() + 2 * frameWidth);
        zoneAbbreviation->show();
    }
    layoutSize_.setHeight(height());
    applyFrameStyle();
}

void ClockWindow::readUtcText() {
    utcShown_ = services_.time->NowUtc();
    utcText = utcTextAt(utcShown_);
}

}  // namespace horvane
