#pragma once
// The pinned places' lines under the clock's lines: one line per shown
// place, "Kolkata 21:34:05 +1", its name, its time in the clock's hour style
// and how many days its date lies from the time line's date. A place the
// database no longer knows reads as unknown. The lines are children of the
// clock window, which lays them out and paints its frame round them. Within
// 14 days of a place's offset change its line tells of it as the zone line
// does.

#include <QString>
#include <QTimeZone>
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "clock_window/change_ahead_line.h"
#include "clock_window/place_line.h"
#include "platform/time_of_day.h"
#include "zones/pinned_places.h"
#include "zones/shown_zone.h"

namespace horvane {

class WorldZones;

class PlaceLines {
  public:
    explicit PlaceLines(QWidget& window);
    ~PlaceLines();
    PlaceLines(const PlaceLines&) = delete;
    PlaceLines& operator=(const PlaceLines&) = delete;

    // One line per place of `places` that is not hidden, in their order, in
    // `font`; a name wider than `nameWidth` pixels is cut short with an
    // ellipsis. A catalogue row takes its zone from `zones`
    // as chosen on the PC's date `pcDate`. The lines are hidden until laid out.
    void setPlaces(std::span<const PinnedPlace> places, const WorldZones& zones,
                   std::chrono::local_days pcDate, const QFont& font, int nameWidth);
    bool isEmpty() const { return lines_.empty(); }
    // All lines together, one under the other.
    int height() const;
    // The width the widest line needs, whatever its time and day mark.
    int widestLine() const;
    // Puts the first line's top left corner at (x, top), each line `width`
    // wide, and shows every line.
    void layOut(int x, int top, int width);
    // The lines at `utc`, each with its day mark against `lineDay`, the date
    // of the time line above (days since 1970-01-01).
    void show(std::chrono::sys_seconds utc, std::chrono::sys_days lineDay, TimeStyle style);
    // What each line says of its place's next offset change at `now`, dates
    // in `locale`.
    void showChangesAhead(UtcInstant now, const QLocale& locale);
    std::vector<PlaceLine*> lines() const;

  private:
    struct Line {
        PlaceLine* widget = nullptr;
        std::optional<QTimeZone> zone;
        std::optional<ShownZone> row;
        bool known = true;
        ChangeAheadLine::Finder nextChange;
        std::unique_ptr<ChangeAheadLine> change;
        // The offset holds from offsetFrom until offsetUntil, the next
        // change: the zone is asked again only then, and at that very second.
        int offsetMinutes = 0;
        std::chrono::sys_seconds offsetFrom{};
        std::chrono::sys_seconds offsetUntil{};
        // What the line shows after the name: the place's time, its day mark
        // against the time line's date ("+1", "−1" with U+2212), in that hour
        // style.
        std::chrono::sys_seconds shownTime = std::chrono::sys_seconds::min();
        int shownDays = 0;
        TimeStyle shownStyle = TimeStyle::Hours24;

        int offsetAt(std::chrono::sys_seconds utc);
    };

    void clear();

    QWidget& window_;
    std::vector<Line> lines_;
};

}  // namespace horvane
