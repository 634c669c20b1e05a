// The display tick, the display modes and the one- or two-line layout.
#include "clock_window/clock_window.h"
#include "platform/utf8_text.h"
#include "platform/date_time.h"
#include "platform/text_numbers.h"
#include "zones/zone_line_tip.h"

namespace horvane {

QString Form1::UtcTextAt(DateTime utc) {
    // The UTC time of day as "hh:nn:ss"; it always reads back as a time of
    // day, so no trip through the locale's time format is needed.
    return FromUtf8(FormatTime(utc, "hh:nn:ss"));
}

void Form1::Timer1_Timer() {
    Timer1->SetEnabled(false);
    utcShown_ = services_.time->NowUtc();
    UTCText = UtcTextAt(utcShown_);
    switch (DisplayTime) {
        case 0: lblUTC->SetCaption(" " + UTCText + " "); break;
        case 1: lblUTC->SetCaption(FromUtf8(FormatTime(services_.time->NowLocal(), "h:mm:ss a/p")).chopped(2)); break;
        case 2: lblUTC->SetCaption(FromUtf8(FormatTime(services_.time->NowLocal(), "hh:mm:ss"))); break;
        default: break;
    }
    // The abbreviation label is hidden unless a zone with one is shown; it is
    // only shown again at the end, since hiding and showing it on every tick
    // would repaint the window four times a second for nothing.
    bool showZoneLabel = false;
    if (TimeModeActive == 0) {
        // Asked for the very instant shown, so the line follows a summer-time
        // switch at its second while the zone stays selected.
        if (selectedZone_) TZOffset = OffsetMinutesAt(*selectedZone_, utcShown_);
        TimeOfDay utc;
        ParseTimeOfDay(UTCText.toStdString(), utc);
        const DateTime zone = AddMinutes(TimeSerial(utc.hour, utc.minute, utc.second), TZOffset);
        lblTZ->SetCaption(" " + FromUtf8(FormatTime(zone, "hh:mm:ss")) + " ");
        if (const auto caption = ZoneLabelCaption(lblTZ->ToolTipText().toStdString())) {
            lblZone->SetCaption(FromUtf8(*caption));
            lblZone->move(static_cast<int>(RoundHalfEven(static_cast<float>(width()) * 0.5f -
                                                         static_cast<float>(lblZone->width()) * 0.5f)),
                          height() - lblZone->height() - 3);
            showZoneLabel = true;
        }
    }
    if (showZoneLabel) {
        lblZone->show();
        lblZone->ZOrderFront();
    } else {
        lblZone->hide();
    }
    setWindowTitle("UTC  " + UTCText);
    UpdateTransparencyMask();
    Timer1->SetEnabled(true);
}

void Form1::mnuTime_Click(int Index) {
    TimeModeActive = 1;
    AdjustHeight();
    static const char* const kTips[] = {" UTC time ", " Local 12 hr time ", " Local 24 hr time "};
    if (Index >= 0 && Index <= 2) lblTZ->SetToolTipText(kTips[Index]);
    DisplayTime = Index;
    for (int i = 0; i <= 2; ++i) menu.mnuTime(i)->SetChecked(false);
    menu.mnuTime(Index)->SetChecked(true);
    SaveSettings();
    ShowChoiceNow();
}

void Form1::ShowChoiceNow() {
    // The tick waits for the next second; a choice should not. A notice on
    // show keeps its place until it ends.
    if (Timer1->Enabled()) Timer1_Timer();
}

void Form1::AdjustHeight() {
    if (TimeModeActive == 1) {
        SetHeightTwips(static_cast<double>(2 * FrameWidth + lblUTC->height()) * TwipsY);
        lblTZ->hide();
    } else {
        SetHeightTwips(static_cast<double>(2 * lblUTC->height() + 2 * FrameWidth) * TwipsY);
        lblTZ->show();
    }
    WinHeight = HeightTwips();
    ApplyFrameStyle(FrameWidth);
}

void Form1::ReadUtcText() {
    utcShown_ = services_.time->NowUtc();
    UTCText = UtcTextAt(utcShown_);
}

}  // namespace horvane
