#include "clock_window/place_lines.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>

#include "places/place_names.h"
#include "places/places_texts.h"
#include "platform/utf8_text.h"
#include "zones/system_zones.h"
#include "zones/world_zones.h"

namespace horvane {

namespace {

// What the name leaves room for: the widest time and day mark a line shows.
const QString kWidestTail = QStringLiteral(" 00:00:00 \u22121 ");

}  // namespace

QString DayMark(int days) {
    if (days == 0) return {};
    return (days > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + QString::number(std::abs(days));
}

PlaceLines::PlaceLines(QWidget& window) : window_(window) {}

PlaceLines::~PlaceLines() = default;  // the window deletes its labels

void PlaceLines::clear() {
    for (Line& line : lines_) delete line.label;
    lines_.clear();
}

void PlaceLines::setPlaces(std::span<const PinnedPlace> places, const WorldZones& zones,
                           std::chrono::local_days pcDate, const QFont& font, int nameWidth) {
    clear();
    const QFontMetrics metrics(font);
    for (const PinnedPlace& place : places) {
        if (place.hidden) continue;
        Line line;
        line.known = place.known;
        if (place.known && place.id.isCatalogueRow()) {
            line.row = zones.zone(place.id.region() - 1, place.id.row() - 1, pcDate);
            line.known = line.row.has_value();
        } else if (place.known) {
            line.zone = QTimeZone(place.id.zoneId());
            line.known = line.zone->isValid();
        }
        line.name = line.known ? PlaceShortName(place.id) : UnknownPlaceText(place.id.text());
        line.shownName = metrics.elidedText(line.name, Qt::ElideRight, nameWidth);
        line.width = metrics.horizontalAdvance(line.shownName) +
                     (line.known ? metrics.horizontalAdvance(kWidestTail) : metrics.averageCharWidth());

        auto* label = new QLabel(&window_);
        label->setObjectName(QStringLiteral("placeLine"));
        label->setAlignment(Qt::AlignCenter);
        label->setMargin(0);
        label->setIndent(0);
        label->setTextFormat(Qt::PlainText);
        label->setFont(font);
        label->resize(line.width, metrics.height());
        label->hide();
        if (!line.known) {
            label->setText(line.shownName);
            label->setAccessibleName(line.name);
        }
        line.label = label;
        lines_.push_back(std::move(line));
    }
}

int PlaceLines::height() const {
    int total = 0;
    for (const Line& line : lines_) total += line.label->height();
    return total;
}

int PlaceLines::widestLine() const {
    int widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    return widest;
}

void PlaceLines::layOut(int x, int top, int width) {
    for (const Line& line : lines_) {
        line.label->setGeometry(x, top, width, line.label->height());
        line.label->show();
        top += line.label->height();
    }
}

void PlaceLines::show(std::chrono::sys_seconds utc, std::chrono::sys_days lineDay, TimeStyle style) {
    using namespace std::chrono;
    for (Line& line : lines_) {
        if (!line.known) continue;
        // Asked for the very instant shown: a summer-time switch shows at its second.
        const int offset = line.row ? line.row->offsetMinutesAt(utc) : OffsetMinutesAt(*line.zone, utc);
        const sys_seconds placeTime = utc + minutes{offset};
        const int days = static_cast<int>((floor<std::chrono::days>(placeTime) - lineDay).count());
        const QString time = FromUtf8(TimeText(TimeOfDayOf(placeTime), style));
        const QString mark = DayMark(days);
        QString text = line.shownName + QLatin1Char(' ') + time;
        if (!mark.isEmpty()) text += QLatin1Char(' ') + mark;
        if (text == line.label->text()) continue;
        line.label->setText(text);
        // Read in full by a screen reader, whatever the line had room for.
        line.label->setAccessibleName(line.name + QLatin1Char(' ') + time +
                                      (mark.isEmpty() ? QString() : QLatin1Char(' ') + mark));
    }
}

std::vector<QLabel*> PlaceLines::labels() const {
    std::vector<QLabel*> all;
    all.reserve(lines_.size());
    for (const Line& line : lines_) all.push_back(line.label);
    return all;
}

}  // namespace horvane
