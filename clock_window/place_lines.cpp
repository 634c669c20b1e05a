/*
 * Keeps one PlaceLine widget for each pinned place that is not hidden. Each Line holds either a
 * catalogue row or a database zone, a finder for that zone's next offset change, and a line
 * telling of that change. setPlaces() rebuilds every line and leaves the widgets hidden. layOut()
 * positions and shows them, and show() writes each known line's tail every tick. show() asks a
 * zone for its offset again only when the offset it cached has run out.
 */
#include "clock_window/place_lines.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>

#include "places/place_names.h"
#include "places/places_texts.h"
#include "zones/offset_change.h"
#include "zones/system_zones.h"
#include "zones/world_zones.h"
#include "zones/zone_ids.h"

namespace horvane {

PlaceLines::PlaceLines(QWidget& window) : window_(window) {}

PlaceLines::~PlaceLines() = default;  // the window deletes its lines

void PlaceLines::clear() {
    // The widgets are the window's children, so a rebuild has to delete the old ones itself.
    for (Line& line : lines_) delete line.widget;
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
            // PlaceId counts regions and rows from 1 and zones.zone() counts them from 0: region
            // 2, row 5 asks for zone(1, 4). The place is known only if a row exists on pcDate.
            line.row = zones.zone(place.id.region() - 1, place.id.row() - 1, pcDate);
            line.known = line.row.has_value();
        } else if (place.known) {
            line.zone = DatabaseTimeZone(place.id.zoneId());
            line.known = line.zone->isValid();
        }
        // A catalogue row is preferred. Each finder captures its zone by value; an unknown line
        // gets no finder and no change line, and show() skips it.
        if (line.row) {
            line.nextChange = [zone = *line.row](UtcInstant after) {
                return zone.nextOffsetChange(after);
            };
        } else if (line.known) {
            line.nextChange = [zone = *line.zone](UtcInstant after) {
                return NextOffsetChange(zone, after);
            };
        }
        const QString name = line.known ? PlaceShortName(place.id) : UnknownPlaceText(place.id.text());
        auto* widget = new PlaceLine(&window_);
        widget->setObjectName(QStringLiteral("placeLine"));
        widget->setFont(font);
        // The elided name is drawn, and the full name is what a screen reader reads.
        widget->setName(metrics.elidedText(name, Qt::ElideRight, nameWidth), name);
        // An unknown line is sized for its name plus one average character, without a time.
        widget->resize(widget->neededWidth(line.known), metrics.height());
        widget->hide();
        line.widget = widget;
        if (line.known) {
            line.change = std::make_unique<ChangeAheadLine>(*widget);
            line.change->follow(place.id.text(), line.nextChange, {});
        }
        lines_.push_back(std::move(line));
    }
}

int PlaceLines::height() const {
    int total = 0;
    for (const Line& line : lines_) total += line.widget->height();
    return total;
}

int PlaceLines::widestLine() const {
    int widest = 0;
    // An unknown line counts without the widest time, as it was sized in setPlaces().
    for (const Line& line : lines_) widest = std::max(widest, line.widget->neededWidth(line.known));
    return widest;
}

void PlaceLines::layOut(int x, int top, int width) {
    for (const Line& line : lines_) {
        line.widget->setGeometry(x, top, width, line.widget->height());
        line.widget->show();
        top += line.widget->height();
    }
}

int PlaceLines::Line::offsetAt(std::chrono::sys_seconds utc) {
    // The cache starts at the epoch, so the first call always asks the zone. It is asked again
    // when utc reaches the next change, or falls back before offsetFrom.
    if (utc < offsetFrom || utc >= offsetUntil) {
        // Only known lines reach this, and each of them has a row or a zone and a finder.
        offsetMinutes = row ? row->offsetMinutesAt(utc) : OffsetMinutesAt(*zone, utc);
        const std::optional<OffsetChange> next = nextChange(UtcInstant{utc});
        offsetFrom = utc;
        // With no change ahead, the zone is asked again after kAskAgainWithoutChange.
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
        // Whole days between the place's wall date and lineDay: a place time of 00:30 on the day
        // after lineDay gives 1.
        const int days = static_cast<int>((floor<std::chrono::days>(placeTime) - lineDay).count());
        // shownTime starts at min(), so the first show() always writes a tail.
        if (placeTime == line.shownTime && days == line.shownDays && style == line.shownStyle) {
            continue;
        }
        line.shownTime = placeTime;
        line.shownDays = days;
        line.shownStyle = style;
        // What follows the name, " 21:34:05 +1", written digit by digit:
        // every line takes a new one every second.
        char16_t tail[16];
        qsizetype length = 0;
        const auto twoDigits = [&](int value) {
            tail[length++] = static_cast<char16_t>(u'0' + value / 10);
            tail[length++] = static_cast<char16_t>(u'0' + value % 10);
        };
        const TimeOfDay time = TimeOfDayOf(placeTime);
        tail[length++] = u' ';
        if (style == TimeStyle::Hours12) {
            // Hour 0 reads 12 and hour 13 reads 1. Hours below 10 take a single digit, so going
            // from 9 to 10 o'clock changes the tail's length and repaints the whole line.
            const int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
            if (hour >= 10) tail[length++] = u'1';
            tail[length++] = static_cast<char16_t>(u'0' + hour % 10);
        } else {
            twoDigits(time.hour);
        }
        tail[length++] = u':';
        twoDigits(time.minute);
        tail[length++] = u':';
        twoDigits(time.second);
        if (days != 0) {
            // A place is never more than a day and a few hours from UTC, nor
            // the time line from the PC's own date.
            tail[length++] = u' ';
            tail[length++] = days > 0 ? u'+' : u'\u2212';
            // Clamped to a single digit.
            tail[length++] = static_cast<char16_t>(u'0' + std::min(std::abs(days), 9));
        }
        // setTail() copies the characters, so the stack buffer may end here.
        line.widget->setTail(QStringView(tail, length));
    }
}

void PlaceLines::showChangesAhead(UtcInstant now, const QLocale& locale) {
    for (Line& line : lines_) {
        if (line.change) line.change->show(now, locale);
    }
}

std::vector<PlaceLine*> PlaceLines::lines() const {
    std::vector<PlaceLine*> all;
    all.reserve(lines_.size());
    // The pointers stay valid only until the next setPlaces() deletes the widgets.
    for (const Line& line : lines_) all.push_back(line.widget);
    return all;
}

}  // namespace horvane
