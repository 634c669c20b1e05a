// The display tick, the display modes and the one- or two-line layout.
#include "clock_window/clock_window.h"
#include "places/my_places_menu.h"
#include "clock_window/label_style.h"
#include "lang/interface_texts.h"
#include "platform/text_numbers.h"
#include "platform/time_of_day.h"
#include "platform/utf8_text.h"

namespace horvane {

namespace {

QString Text(const TimeOfDay& time, TimeStyle style) {
    return FromUtf8(TimeText(time, style));
}

}  // namespace

QString ClockWindow::timeLineText(const QString& utcText) const {
    switch (settings_.displayMode) {
        case DisplayMode::Utc:
            return QLatin1Char(' ') + utcText + QLatin1Char(' ');
        case DisplayMode::Local12Hour:
            return Text(TimeOfDayOf(services_.time->nowLocal()), TimeStyle::Hours12);
        case DisplayMode::Local24Hour:
            return Text(TimeOfDayOf(services_.time->nowLocal()), TimeStyle::Hours24);
    }
    return {};
}

std::chrono::local_days ClockWindow::pcDate() const {
    return std::chrono::floor<std::chrono::days>(services_.time->nowLocal());
}

void ClockWindow::onDisplayTick() {
    displayTick_.stop();
    shown_ = services_.time->nowUtc();
    const QString utcText = Text(TimeOfDayOf(shown_), TimeStyle::Hours24);
    timeLine_->setText(timeLineText(utcText));
    // The abbreviation label is hidden unless a zone with one is shown; it is
    // only shown again at the end, since hiding and showing it on every tick
    // would repaint the window four times a second for nothing.
    bool showAbbreviation = false;
    if (shownZone_) {
        zoneLine_->setText(shownZone_->lineText(shown_));
        if (const QString abbreviation = shownZone_->abbreviation(); !abbreviation.isEmpty()) {
            zoneAbbreviation_->setText(abbreviation);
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
    showPlaceLines();
    if (myPlacesMenu_->isVisible()) myPlacesMenu_->refreshCaptions();
    showChangesAhead();
    setWindowTitle(QStringLiteral("UTC  ") + utcText);
    updateTransparencyMask();
    displayTick_.start();
}

void ClockWindow::setDisplayMode(DisplayMode mode) {
    shownZone_.reset();
    adjustHeight();
    const int index = static_cast<int>(mode);
    zoneLineChange_->setOwnTooltip(DisplayModeTips().at(index));
    settings_.displayMode = mode;
    settings_.displayedZone.reset();
    settings_.displayedZoneChosen = true;
    markChoices();
    saveSettings();
    showChoiceNow();
}

void ClockWindow::showChoiceNow() {
    // The tick waits for the next second; a choice should not. A notice on
    // show keeps its place until it ends.
    if (displayTick_.isActive()) onDisplayTick();
}

void ClockWindow::adjustHeight() {
    if (shownZone_) {
        setFixedSize(width(), 2 * timeLine_->height() + 2 * frameWidth_ + layOutPlaceLines(2));
        zoneLine_->show();
    } else {
        setFixedSize(width(), 2 * frameWidth_ + timeLine_->height() + layOutPlaceLines(1));
        zoneLine_->hide();
    }
    layoutSize_.setHeight(height());
    applyFrameStyle();
}

}  // namespace horvane
