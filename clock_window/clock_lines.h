#pragma once
// The clock's lines, laid out together in its window: the time line (UTC or
// the PC's local time), the zone line with its zone's abbreviation small at
// the bottom, the markers of their zones' changes ahead, and a line for each
// shown pinned place. Given the instant shown, the display mode, the zone on
// the zone line and the pinned places, it sets the texts every second and
// says what size the lines need, the band round them included. It knows
// nothing of menus, settings, the face or the rest of the window.

#include <QColor>
#include <QLabel>
#include <QLocale>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "clock_window/change_ahead_line.h"
#include "clock_window/display_mode.h"
#include "clock_window/place_lines.h"
#include "platform/second_aligned_timer.h"
#include "platform/time_source.h"
#include "zones/shown_zone.h"

class QPainter;

namespace horvane {

class PinnedPlacesModel;
class WorldZones;

class ClockLines : public QObject {
    Q_OBJECT
  public:
    // The lines are children of `window`, named for tests and screen readers
    // "timeLine", "zoneLine", "zoneAbbreviation" and "placeLine"; the
    // per-second tick is "displayTick" and runs from now on. The lines follow
    // `places` as it changes. `time`, `zones` and `places` must outlive them.
    ClockLines(QWidget& window, const TimeSource& time, const WorldZones& zones,
               const PinnedPlacesModel& places);
    ~ClockLines() override;
    ClockLines(const ClockLines&) = delete;
    ClockLines& operator=(const ClockLines&) = delete;

    // --- what they show ---
    void setDisplayMode(DisplayMode mode);
    // The zone on the zone line, a second line under the time; none: the
    // time line alone.
    void showZone(std::optional<ShownZone> zone);
    const std::optional<ShownZone>& shownZone() const { return zone_; }
    // Takes the installed translator's texts, and `locale` for the dates of
    // the changes ahead.
    void translate(const QLocale& locale);
    // The time now on the time line at once, before the first tick: as the
    // clock always first showed it, a UTC hour without its leading zero.
    void showStartTime();
    // Shows a new choice at once rather than at the next second; a notice
    // keeps its place until it ends.
    void showNow();
    // The UTC instant the lines show.
    std::chrono::sys_seconds shown() const { return shown_; }

    // --- layout and look ---
    // The time's font size in points; everything else is laid out from it.
    void setFontSize(int points);
    // What the lines take, with the band round them: the window's size
    // before the face adds its strip.
    QSize size() const { return size_; }
    // The band between the window's edge and the lines, a frame's room.
    int bandWidth() const { return band_; }
    // Where the menu opens for a press on the zone line: a band's width below
    // the top of it.
    int zoneLineMenuTop() const { return zoneLine_->y() + band_; }
    // The text's colour, and whether each line fills its background with
    // black behind the text.
    void setLook(QColor text, bool fillBackground);

    // --- the time check's notice, in place of the time ---
    void showNotice(const QString& text, QColor background);
    // The time again at once; the ticks go on from the next second.
    void endNotice();

    // --- what a see-through window keeps of them ---
    // What the lines show, as text: when it is the same, they render the same.
    QString appearance() const;
    // Every visible line at its place in the window, text only where it
    // fills no background.
    void render(QPainter& painter) const;

  signals:
    // Each tick, once the lines show `utc`; `utcTime` is its time of day, "hh:mm:ss".
    void ticked(std::chrono::sys_seconds utc, const QString& utcTime);
    // The size the lines take may have changed.
    void sizeChanged();
    // A press of a mouse button (left, right or middle) on the time line, the
    // zone line or a place's line; no press there reaches anything else.
    void pressed(QWidget* line, Qt::MouseButton button, bool onZoneLine);
    // What the zone line says of its catalogue row's next offset change, for
    // the row's entry elsewhere; empty when it says nothing (any more).
    void zoneChangeTold(const Zone& row, const QString& text);
    // The same of the PC's own zone while the time line shows local time in `mode`.
    void localChangeTold(DisplayMode mode, const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void tick();
    // The time line in the display mode: UTC as `utcText`, or the local time.
    QString timeLineText(const QString& utcText) const;
    // The PC's local date: the built-in summer-time rules decide by it.
    std::chrono::local_days pcDate() const;
    // A line for each shown pinned place, in their order.
    void showPlaces();
    void showPlaceTimes();
    // Puts the lines in their places and works out their size.
    void layOut();
    // What the lines say of their zones' next offset changes at the instant shown.
    void showChangesAhead();
    // The zone line's tooltip and the change ahead it tells of, for its zone.
    void followZone();

    QWidget& window_;
    const TimeSource& time_;
    const WorldZones& zones_;
    const PinnedPlacesModel& places_;

    QLabel* timeLine_;
    QLabel* zoneLine_;
    QLabel* zoneAbbreviation_;  // over the frame at the bottom
    PlaceLines placeLines_;
    ChangeAheadLine zoneLineChange_;
    ChangeAheadLine timeLineChange_;  // the PC's own zone, in local time
    SecondAlignedTimer tick_;

    DisplayMode mode_ = DisplayMode::Utc;
    std::optional<ShownZone> zone_;
    // When the zone line's zone next changes its offset, and may change its name.
    std::chrono::sys_seconds zoneNamedUntil_ = std::chrono::sys_seconds::max();
    QLocale locale_;
    std::chrono::sys_seconds shown_{};

    int fontSize_ = 0;
    int band_ = 0;
    int lineHeight_ = 0;
    int sampleWidth_ = 0;  // the time line's own width, without places
    QSize size_;
    QColor textColour_{Qt::yellow};
    bool fillBackground_ = true;
};

}  // namespace horvane
