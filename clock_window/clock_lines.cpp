#include "clock_window/clock_lines.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimeZone>
#include <algorithm>

#include "clock_window/label_style.h"
#include "lang/interface_texts.h"
#include "places/pinned_places_model.h"
#include "platform/text_numbers.h"
#include "platform/time_of_day.h"
#include "platform/utf8_text.h"
#include "zones/world_zones.h"

namespace horvane {

namespace {

// Place lines are this much of the time's size: a name and a time fit the
// width of the time line.
constexpr double kPlaceFontShare = 0.6;

// Sets the width of the time line: every time fits it.
const QString kSampleTime = QStringLiteral(" 12:34:56 ");

QString Text(const TimeOfDay& time, TimeStyle style) {
    return FromUtf8(TimeText(time, style));
}

// The clock's bold Arial at `points`.
QFont LineFont(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

// A centred plain-text line in the clock's yellow on black.
QLabel* MakeLine(QWidget& window, const char* name) {
    auto* label = new QLabel(&window);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(0);
    label->setIndent(0);
    label->setTextFormat(Qt::PlainText);
    SetTextColour(*label, Qt::yellow);
    SetBackgroundColour(*label, Qt::black);
    return label;
}

}  // namespace

ClockLines::ClockLines(QWidget& window, const TimeSource& time, const WorldZones& zones,
                       const PinnedPlacesModel& places)
    : QObject(&window),
      window_(window),
      time_(time),
      zones_(zones),
      places_(places),
      timeLine_(MakeLine(window, "timeLine")),
      zoneLine_(MakeLine(window, "zoneLine")),
      zoneAbbreviation_(MakeLine(window, "zoneAbbreviation")),
      placeLines_(window),
      zoneLineChange_(*zoneLine_),
      timeLineChange_(*timeLine_),
      tick_(time, this) {
    tick_.setObjectName(QStringLiteral("displayTick"));
    zoneLine_->hide();
    zoneAbbreviation_->setFont(LineFont(8.25));
    // Its black covers the frame under it.
    zoneAbbreviation_->setAutoFillBackground(true);
    zoneAbbreviation_->hide();
    // Presses on the time lines drag the window and open the popup menu.
    timeLine_->installEventFilter(this);
    zoneLine_->installEventFilter(this);
    zoneLineChange_.setOwnTooltip(DisplayModeTips().at(0));
    connect(&tick_, &SecondAlignedTimer::timeout, this, &ClockLines::tick);
    connect(&places_, &PinnedPlacesModel::changed, this, &ClockLines::showPlaces);
    tick_.start();
}

ClockLines::~ClockLines() = default;  // the window deletes the lines

void ClockLines::setDisplayMode(DisplayMode mode) {
    mode_ = mode;
    if (!zone_) zoneLineChange_.setOwnTooltip(DisplayModeTips().at(static_cast<int>(mode)));
}

void ClockLines::showZone(std::optional<ShownZone> zone) {
    zone_ = std::move(zone);
    if (zone_) {
        zoneLine_->setText(zone_->lineText(shown_));
        followZone();
    } else {
        zoneLineChange_.setOwnTooltip(DisplayModeTips().at(static_cast<int>(mode_)));
        zoneLineChange_.follow({}, {}, {});
        zoneAbbreviation_->hide();
    }
    zoneLineChange_.show(shown_, locale_);
    layOut();
}

void ClockLines::followZone() {
    const QString named = zone_->tooltip(shown_);
    zoneLineChange_.setOwnTooltip(named);
    const Zone* row = zone_->row();
    ChangeAheadLine::Teller tell;
    if (row) tell = [this, row](const QString& text) { emit zoneChangeTold(*row, text); };
    auto nextChange = [shown = *zone_](UtcInstant after) { return shown.nextOffsetChange(after); };
    // A zone of the database is named for the instant shown, and its name
    // may turn with its offset: it is named again at its next change.
    const std::optional<OffsetChange> next = row ? std::nullopt : nextChange(shown_);
    zoneNamedUntil_ = next ? next->at : std::chrono::sys_seconds::max();
    zoneLineChange_.follow(row ? QString::number(reinterpret_cast<quintptr>(row)) : named,
                           std::move(nextChange), std::move(tell));
}

void ClockLines::translate(const QLocale& locale) {
    locale_ = locale;
    zoneLineChange_.setOwnTooltip(zone_ ? zone_->tooltip(shown_)
                                        : DisplayModeTips().at(static_cast<int>(mode_)));
}

void ClockLines::showStartTime() {
    shown_ = time_.nowUtc();
    timeLine_->setText(timeLineText(Text(TimeOfDayOf(shown_), TimeStyle::Hours24Unpadded)));
}

void ClockLines::showNow() {
    if (tick_.isActive()) tick();
}

QString ClockLines::timeLineText(const QString& utcText) const {
    switch (mode_) {
        case DisplayMode::Utc:
            return QLatin1Char(' ') + utcText + QLatin1Char(' ');
        case DisplayMode::Local12Hour:
            return Text(TimeOfDayOf(time_.nowLocal()), TimeStyle::Hours12);
        case DisplayMode::Local24Hour:
            return Text(TimeOfDayOf(time_.nowLocal()), TimeStyle::Hours24);
    }
    return {};
}

std::chrono::local_days ClockLines::pcDate() const {
    return std::chrono::floor<std::chrono::days>(time_.nowLocal());
}

void ClockLines::tick() {
    tick_.stop();
    shown_ = time_.nowUtc();
    const QString utcText = Text(TimeOfDayOf(shown_), TimeStyle::Hours24);
    timeLine_->setText(timeLineText(utcText));
    // The abbreviation is hidden unless a zone with one is shown; it is only
    // shown again at the end, since hiding and showing it on every tick would
    // repaint the window four times a second for nothing.
    bool showAbbreviation = false;
    if (zone_) {
        zoneLine_->setText(zone_->lineText(shown_));
        if (const QString abbreviation = zone_->abbreviation(); !abbreviation.isEmpty()) {
            zoneAbbreviation_->setText(abbreviation);
            FitToText(*zoneAbbreviation_);
            // Centred at the bottom of the window, over the frame.
            zoneAbbreviation_->move(static_cast<int>(RoundHalfEven(
                                        static_cast<float>(window_.width()) * 0.5f -
                                        static_cast<float>(zoneAbbreviation_->width()) * 0.5f)),
                                    window_.height() - zoneAbbreviation_->height() - 3);
            showAbbreviation = true;
        }
    }
    if (showAbbreviation) {
        zoneAbbreviation_->show();
        zoneAbbreviation_->raise();
    } else {
        zoneAbbreviation_->hide();
    }
    showPlaceTimes();
    showChangesAhead();
    emit ticked(shown_, utcText);
    tick_.start();
}

void ClockLines::setFontSize(int points) {
    fontSize_ = points;
    timeLine_->setFont(LineFont(points));
    zoneLine_->setFont(LineFont(points));
    zoneAbbreviation_->setFont(LineFont(static_cast<double>(static_cast<float>(points) * 0.4f)));
    FitToText(*zoneAbbreviation_);
    const QFontMetrics metrics(timeLine_->font());
    sampleWidth_ = metrics.horizontalAdvance(kSampleTime);
    lineHeight_ = metrics.height();
    band_ = static_cast<int>(RoundHalfEven(lineHeight_ * 0.3));
    showPlaces();
}

void ClockLines::showPlaces() {
    // A name may take the width of the time line; the lines widen for the
    // widest line with its time, and all lines stay centred.
    placeLines_.setPlaces(places_.pinned().places(), zones_, pcDate(),
                          LineFont(std::max(1.0, fontSize_ * kPlaceFontShare)), sampleWidth_);
    for (PlaceLine* line : placeLines_.lines()) {
        SetTextColour(*line, textColour_);
        SetBackgroundColour(*line, Qt::black);
        line->setAutoFillBackground(fillBackground_);
        // Presses drag the window and open the menu, as on the zone line.
        line->installEventFilter(this);
    }
    showPlaceTimes();
    layOut();
    placeLines_.showChangesAhead(shown_, locale_);
}

void ClockLines::showPlaceTimes() {
    if (placeLines_.isEmpty()) return;
    // The day marks count from the date of the time line.
    const std::chrono::sys_days lineDay =
        mode_ == DisplayMode::Utc ? std::chrono::floor<std::chrono::days>(shown_)
                                  : std::chrono::sys_days{pcDate().time_since_epoch()};
    placeLines_.show(shown_, lineDay,
                     mode_ == DisplayMode::Local12Hour ? TimeStyle::Hours12 : TimeStyle::Hours24);
}

void ClockLines::layOut() {
    const int contentWidth = std::max(sampleWidth_, placeLines_.widestLine());
    timeLine_->setGeometry(band_, band_, contentWidth, lineHeight_);
    // Directly below the time line, the same size.
    zoneLine_->setGeometry(band_, band_ + lineHeight_, contentWidth, lineHeight_);
    zoneLine_->setVisible(zone_.has_value());
    const int timeLines = zone_ ? 2 : 1;
    int height = 2 * band_ + timeLines * lineHeight_;
    if (!placeLines_.isEmpty()) {
        placeLines_.layOut(band_, band_ + timeLines * lineHeight_, contentWidth);
        // The zone's abbreviation keeps its band under the lines.
        height += placeLines_.height() + (zone_ ? zoneAbbreviation_->height() : 0);
    }
    size_ = QSize(2 * band_ + contentWidth, height);
    emit sizeChanged();
}

void ClockLines::setLook(QColor text, bool fillBackground) {
    textColour_ = text;
    fillBackground_ = fillBackground;
    for (QLabel* label : {timeLine_, zoneLine_, zoneAbbreviation_}) {
        SetTextColour(*label, text);
        label->setAutoFillBackground(fillBackground);
    }
    for (PlaceLine* line : placeLines_.lines()) {
        SetTextColour(*line, text);
        line->setAutoFillBackground(fillBackground);
    }
}

void ClockLines::showNotice(const QString& text, QColor background) {
    tick_.stop();
    SetPointSize(*timeLine_, fontSize_ / 2.0);
    SetBackgroundColour(*timeLine_, background);
    SetTextColour(*timeLine_, Qt::white);
    timeLine_->setText(text);
}

void ClockLines::endNotice() {
    timeLine_->clear();
    SetPointSize(*timeLine_, fontSize_);
    SetBackgroundColour(*timeLine_, Qt::black);
    SetTextColour(*timeLine_, textColour_);
    // The tick then arms itself on the second.
    tick();
}

void ClockLines::showChangesAhead() {
    if (zone_ && shown_ >= zoneNamedUntil_) followZone();
    zoneLineChange_.show(shown_, locale_);
    if (mode_ == DisplayMode::Utc) {
        timeLineChange_.follow({}, {}, {});
    } else {
        // Asked at every tick: the user may move the PC to another zone.
        const QTimeZone pc = QTimeZone::systemTimeZone();
        const DisplayMode mode = mode_;
        timeLineChange_.follow(
            QString::fromLatin1(pc.id()) + QLatin1Char('/') + QString::number(static_cast<int>(mode)),
            [pc](UtcInstant after) { return NextOffsetChange(pc, after); },
            [this, mode](const QString& text) { emit localChangeTold(mode, text); });
    }
    timeLineChange_.show(shown_, locale_);
    placeLines_.showChangesAhead(shown_, locale_);
}

QString ClockLines::appearance() const {
    QString shown =
        timeLine_->text() + '\n' + zoneLine_->text() + '\n' + zoneAbbreviation_->text();
    for (const PlaceLine* line : placeLines_.lines()) shown += '\n' + line->text();
    return shown + QStringLiteral("\n%1%2").arg(zoneLine_->isVisible()).arg(zoneAbbreviation_->isVisible());
}

void ClockLines::render(QPainter& painter) const {
    std::vector<QWidget*> lines = {timeLine_, zoneLine_, zoneAbbreviation_};
    for (PlaceLine* line : placeLines_.lines()) lines.push_back(line);
    for (QWidget* line : lines) {
        if (line->isVisible()) {
            line->render(&painter, line->pos(), QRegion(), QWidget::DrawChildren);
        }
    }
}

bool ClockLines::eventFilter(QObject* watched, QEvent* event) {
    // A press soon after the one before arrives as a double click; it is a
    // press all the same (a right click right after the menu closed).
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press || !watched->isWidgetType()) return QObject::eventFilter(watched, event);
    // Other buttons do nothing, but no press reaches the window beneath.
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton) {
        emit pressed(static_cast<QWidget*>(watched), button, watched == zoneLine_);
    }
    return true;
}

}  // namespace horvane
