#pragma once
// The pinned places' lines under the clock's lines: one label per shown
// place, "Kolkata 21:34:05 +1", its name, its time in the clock's hour style
// and how many days its date lies from the time line's date. A place the
// database no longer knows reads as unknown. The labels are children of the
// clock window, which lays them out and paints its frame round them.

#include <QLabel>
#include <QString>
#include <QTimeZone>
#include <chrono>
#include <optional>
#include <span>
#include <vector>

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
    std::vector<QLabel*> labels() const;

  private:
    struct Line {
        QLabel* label = nullptr;
        QString name;        // in full, for the accessible text
        QString shownName;   // as it fits
        std::optional<QTimeZone> zone;
        std::optional<ShownZone> row;
        bool known = true;
        int width = 0;  // what the line needs
    };

    void clear();

    QWidget& window_;
    std::vector<Line> lines_;
};

// The day mark of a date `days` after the time line's: "" for the same
// day, "+1", "−1" (U+2212 minus).
QString DayMark(int days);

}  // namespace horvane
