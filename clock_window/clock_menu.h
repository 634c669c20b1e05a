#pragma once
// The clock's popup menu, the one way to everything the clock does: it builds
// the popup with its submenus (a region's zones, "My places", text colour,
// frame, size, language), translates it, marks what is chosen, keeps the
// times in an open region's submenu and in "My places" live, and tells each
// choice of the user as a typed signal. It changes nothing but itself: the
// window decides what a choice does. It knows nothing of the window, its
// lines or its face, nor of how settings are stored.

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

#include "clock_window/clock_menu_items.h"
#include "clock_window/clock_settings.h"
#include "clock_window/menu_marks.h"
#include "zones/region_times.h"

namespace horvane {

class MyPlacesMenu;
class PinnedPlacesModel;
class TimeSource;
class WorldZones;

class ClockMenu : public QObject {
    Q_OBJECT
  public:
    // The menu in the installed language, nothing marked. The zone times of
    // an open region's submenu are refreshed by the timer "zoneMenuRefresh".
    // `zones`, `places` and `time` must outlive the menu.
    ClockMenu(const WorldZones& zones, PinnedPlacesModel& places, const TimeSource& time,
              QObject* parent = nullptr);
    ~ClockMenu() override;
    ClockMenu(const ClockMenu&) = delete;
    ClockMenu& operator=(const ClockMenu&) = delete;

    // The popup and its items, as the user finds them.
    const ClockMenuItems& items() const { return items_; }
    // Opens the popup at `globalPoint` and returns once it has closed.
    void exec(QPoint globalPoint);

    // Every caption in the installed language again.
    void translate();
    // Marks the choices of `settings`; their zone only while `zoneShown`.
    // The marks are set again whenever the popup opens.
    void markChoices(const ClockSettings& settings, bool zoneShown);
    // The update entry, offering `productAndVersion` ("Horvane 1.1"), or none.
    void showUpdate(const QString& productAndVersion);
    void hideUpdate();
    // The tooltip of "Synchronize time": the last check at a glance.
    void showLastCheck(const QString& text);
    // The instant the clock shows: the times in the menu are its times.
    void showTime(std::chrono::sys_seconds utc);
    // What the clock says of a zone's next offset change, told on the zone's
    // item: a catalogue row's, or the PC's own zone's on the display mode of
    // local time; empty takes it back.
    void tellZoneChange(const Zone& row, const QString& text);
    void tellLocalChange(DisplayMode mode, const QString& text);

  signals:
    // The popup is about to show.
    void opening();
    void displayModeChosen(DisplayMode mode);
    // A zone for the zone line: a row of a region's submenu, or a pinned place.
    void zoneChosen(const PlaceId& zone);
    // "Add a place…".
    void placeSearchChosen();
    void checkNowChosen();
    // The update entry.
    void updateChosen();
    void minimizeChosen();
    void startMinimizedChosen(bool on);
    void textColourChosen(QColor colour);
    void frameChosen(FrameStyle style);
    void sizeChosen(int percent);
    void languageChosen(Language language);
    void aboutChosen();
    void closeChosen();

  private:
    void connectItems();
    void openRegion(int region);
    void closeRegion(int region);
    void refreshRegionTimes();
    // The caption of a known pinned place in "My places": its name and its time.
    QString placeCaption(const PlaceId& place) const;
    // The PC's local date: the built-in summer-time rules decide by it.
    std::chrono::local_days pcDate() const;
    static void SetItemTooltip(QAction* item, const QString& text);

    const WorldZones& zones_;
    const TimeSource& time_;
    std::unique_ptr<QMenu> popup_;  // owns every submenu and item
    MyPlacesMenu* myPlaces_;
    ClockMenuItems items_;
    MenuMarks marks_;
    bool startMinimized_ = false;
    QString announcedVersion_;  // what the update entry offers; empty while hidden
    QTimer regionRefresh_;
    int openRegion_ = 0;  // the region whose submenu opened last
    std::optional<RegionTimes> openRegionTimes_;
    std::chrono::sys_seconds shown_{};
};

}  // namespace horvane
