#include "clock_window/place_lines.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "places/place_names.h"
#include "places/places_texts.h"
#include "zones/offset_change.h"
#include "zones/system_zones.h"
#include "zones/world_zones.h"
#include "zones/zone_ids.h"

namespace horvane {

namespace {

// What the name leaves room for: the widest time and day mark a line shows.
const QString kWidestTail = QStringLiteral(" 00:00:00 \u22121 ");

// A zone without changes ahead is asked again now and then: the database may
// be updated while the clock runs.
constexpr std::chrono::hours kAskAgainWithoutChange{1};

}  // namespace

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
            line.zone = DatabaseTimeZone(place.id.zoneId());
            line.known = line.zone->isValid();
        }
        if (line.row) {
            line.nextChange = [zone = *line.row](UtcInstant after) {
                return zone.nextOffsetChange(after);
            };
        } else if (line.known) {
            line.nextChange = [zone = *line.zone](UtcInstant after) {
                return NextOffsetChange(zone, after);
            };
        }
        line.name = line.known ? PlaceShortName(place.id) : UnknownPlaceText(place.id.text());
        line.shownName = metrics.elidedText(line.name, Qt::ElideRight, nameWidth);
        line.nameFits = line.shownName == line.name;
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
        if (line.known) {
            line.change = std::make_unique<ChangeAheadLine>(*label);
            line.change->follow(place.id.text(), line.nextChange, nullptr);
        }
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
        // A fixed size: a new text then asks the window for no new layout.
        line.label->setFixedSize(width, line.label->height());
        line.label->move(x, top);
        line.label->show();
        top += line.label->height();
    }
}

int PlaceLines::Line::offsetAt(std::chrono::sys_seconds utc) {
    if (utc < offsetFrom || utc >= offsetUntil) {
        offsetMinutes = row ? row->offsetMinutesAt(utc) : OffsetMinutesAt(*zone, utc);
        const std::optional<OffsetChange> next = nextChange(UtcInstant{utc});
        offsetFrom = utc;
        offsetUntil = next ? next->at : utc + kAskAgainWithoutChange;
    }
    return offsetMinutes;
}

void PlaceLines::show(std::chrono::sys_seconds utc, std::chrono::sys_days lineDay,
                      TimeStyle style) {
    using namespace std::chrono;
    for (Line& line : lines_) {
        if (!line.known) continue;
        const sys_seconds placeTime = utc + minutes{line.offsetAt(utc)};
        const int days = static_cast<int>((floor<std::chrono::days>(placeTime) - lineDay).count());
        if (placeTime == line.shownTime && days == line.shownDays && style == line.shownStyle) {
            continue;
        }
        line.shownTime = placeTime;
        line.shownDays = days;
        line.shownStyle = style;
        // What follows the name, " 21:34:05 +1", written character by
        // character: every line takes a new text every second.
        char16_t tail[24];
        qsizetype length = 0;
        tail[length++] = u' ';
        for (const char c : TimeText(TimeOfDayOf(placeTime), style)) {
            tail[length++] = static_cast<char16_t>(c);
        }
        if (days != 0) {
            tail[length++] = u' ';
            tail[length++] = days > 0 ? u'+' : u'\u2212';
            for (const char c : std::to_string(std::abs(static_cast<long long>(days)))) {
                tail[length++] = static_cast<char16_t>(c);
            }
        }
        const QStringView tailText(tail, length);
        QString text(line.shownName.size() + length, Qt::Uninitialized);
        std::copy_n(tail, length,
                    std::copy_n(line.shownName.cbegin(), line.shownName.size(), text.begin()));
        line.label->setText(text);
        // Read in full by a screen reader, whatever the line had room for.
        line.label->setAccessibleName(line.nameFits ? text : QString(line.name).append(tailText));
    }
}

void PlaceLines::showChangesAhead(UtcInstant now, const QLocale& locale) {
    for (Line& line : lines_) {
        if (line.change) line.change->show(now, locale);
    }
}

std::vector<QLabel*> PlaceLines::labels() const {
    std::vector<QLabel*> all;
    all.reserve(lines_.size());
    for (const Line& line : lines_) all.push_back(line.label);
    return all;
}

}  // namespace horvane
