#pragma once
// ClockWindow, the clock window: a borderless, always-on-top window showing UTC or
// local time on one line, or a world zone's time on a second line. It owns
// the clock's look and choices, its three labels, its timers and the popup
// menu tree; the time check is an object of its own, whose results the
// window shows. Its handlers are spread over the files of this folder by job:
// start-up and shutdown, display tick, window handling, frames, language,
// the time check's notice.

#include <QImage>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "clock_window/change_ahead_line.h"
#include "clock_window/clock_menu.h"
#include "clock_window/clock_settings.h"
#include "clock_window/place_lines.h"
#include "net/last_time_check.h"
#include "net/time_check_result.h"
#include "platform/second_aligned_timer.h"
#include "platform/settings_store.h"
#include "platform/time_source.h"
#include "platform/window_mover.h"
#include "zones/world_zones.h"

namespace horvane {

class MyPlacesMenu;
class PinnedPlacesStore;

// What the window takes from its surroundings; tests pass fakes.
struct ClockWindowServices {
    const TimeSource* time = nullptr;
    SettingsStore* settings = nullptr;
    // Tells the user, over `parent` and without waiting for an answer, that
    // the settings cannot be saved.
    std::function<void(const QString& text, const QString& title, QWidget* parent)> showSaveProblem;
    // The user's short date format as a Qt pattern ("dd.MM.yy"); the
    // summer-time rules read their anchor dates in it.
    std::string shortDatePattern = "M/d/yyyy";
    // How long a time check's notice shows; only test builds shorten it.
    int noticeMs = 2000;
};

class ClockWindow : public QWidget {
    Q_OBJECT
public:
    explicit ClockWindow(ClockWindowServices services, QWidget* parent = nullptr);
    ~ClockWindow() override;

    // The load sequence: reads the settings and shows the window.
    void load();
    // The save sequence of closing. Also run alone when the session asks
    // every program to save its data (which may be a checkpoint, not the end).
    void saveOnClose();

    // --- what the user's actions and the timers call ---
    void onDisplayTick();
    void setDisplayMode(DisplayMode mode);
    // A press on the time line or on the zone line: any button drags the
    // window, the right one opens the popup menu when the drag ends.
    void onTimeLinePressed(Qt::MouseButton button);
    void onZoneLinePressed(Qt::MouseButton button);
    void prepareMenu();
    void minimizeWindow();
    void toggleStartMinimized();
    void showAbout();
    void closeClock();

    void loadRegion(int region);
    // Zone item `row` of region `region`'s submenu was chosen.
    void onZoneChosen(int region, int row);
    void refreshZoneMenuTimes();
    // A region's submenu closed: its times need no more refreshing.
    void onRegionMenuClosed(int region);

    // --- what the time check's findings call ---
    // The green notice for a right or set clock, the red one for a failure.
    void showTimeCheckResult(const TimeCheckResult& result);
    // The last check at a glance, in the "Synchronize time" item's tooltip.
    void showLastCheck(const LastTimeCheck& check);
    // The menu's update entry, offering "Horvane 1.1", or none.
    void showUpdate(const QString& productAndVersion);
    void hideUpdate();
    void endNotice();

    // A pinned place chosen as the displayed time: its zone on the zone line.
    void showPlace(const PlaceId& place);
    void openPlaceSearch();

    void applyFrame(int style);
    // The clock at `percent` of its normal size (kClockSizes offers four).
    void setClockSize(int percent);
    void applyTextColour(int index);
    void setLanguage(int language);

    // --- read-only queries ---
    const ClockSettings& settings() const { return settings_; }
    // The zone the second line shows; none while it shows only the time.
    const std::optional<ShownZone>& shownZone() const { return shownZone_; }
    bool showsZone() const { return shownZone_.has_value(); }
    // The pinned places, which the window shows under its lines.
    PinnedPlacesStore& pinnedPlaces() { return *places_; }
    // The popup menu, read-only: the window's handlers keep its marks and captions.
    const ClockMenu& menu() const { return menu_; }
    // The size the layout gives the window, before a frame style adds its strip.
    QSize layoutSize() const { return layoutSize_; }
    // What the frame styles have drawn, shown behind the labels.
    const QImage& drawingImage() const { return image_; }
    // The point (client pixels) where the popup opens for a press on the
    // time line or, `fromZoneLine`, on the zone line.
    QPoint popupPoint(bool fromZoneLine) const;

signals:
    // "Synchronize time" was chosen.
    void checkNowChosen();
    // The popup menu is about to show.
    void menuOpened();
    // The update entry was chosen.
    void downloadPageChosen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ClockWindowTestAccess;

    void createElements();
    void connectHandlers();
    void connectMenu();
    // Writes every setting in one atomic save; called at every change the
    // user makes and at unload.
    void saveSettings();
    // The first line in the display mode: UTC as `utcText`, or the local time.
    QString timeLineText(const QString& utcText) const;
    void adjustHeight();
    // Shows a new display mode or zone at once instead of at the next second.
    void showChoiceNow();
    // Zone item `row` of region `region` on the zone line; false for an item
    // the menu does not have.
    bool showZone(int region, int row);
    // The zone the settings name, shown again at start.
    void showStoredZone();
    // Marks in the menu what is shown and chosen now.
    void markChoices();
    // Sizes the fonts, the labels and the window for the screen and the
    // chosen size, the zone line hidden.
    void layOut();
    // The PC's local date: the built-in summer-time rules decide by it.
    std::chrono::local_days pcDate() const;
    // What the lines and their menu items say of their zones' next offset
    // changes at the instant shown.
    void showChangesAhead();
    QAction* zoneItemOf(const Zone& row) const;
    void onLabelPressed(QLabel* label, Qt::MouseButton button, bool fromZoneLine);
    // Opens the popup menu at a point of the window; blocks while it is open.
    void showPopup(QPoint clientPoint);
    void applyLanguage();
    void applyFrameStyle();
    // Draws `steps` rings from the edge inwards, blending from the highlight
    // (left and top) and shadow (right and bottom) colours to the background.
    void drawGradientFrame(std::uint32_t highlight, std::uint32_t shadow, int steps);
    // The see-through frame: only the text stays, the rest lets the desktop through.
    void makeTransparent();
    void makeOpaque();
    void updateTransparencyMask();
    void setLabelsOpaque(bool opaque);
    void setLabelsTextColour(std::uint32_t bgr);
    // The drawing behind the labels, colours in 0x00BBGGRR.
    std::uint32_t backColour() const { return backColour_; }
    void setBackColour(std::uint32_t bgr);  // also clears the drawing
    void clearDrawing();
    void drawLine(int x1, int y1, int x2, int y2, std::uint32_t bgr);
    void drawBox(int x1, int y1, int x2, int y2, std::uint32_t bgr);
    // Puts the window at `rect` (pixels) and shows it if it is hidden.
    void showAt(const QRect& rect);
    void showCheckNotice(bool ok);
    // The place lines made anew for the pinned places, and the window's
    // height with them; the window stays on screen.
    void onPlacesChanged();
    void rebuildPlaceLines();
    // The place lines' share of the window's height, laid out below `lines`
    // lines of time.
    int layOutPlaceLines(int lines);
    void showPlaceLines();
    QString placeCaption(const PlaceId& place) const;
    // A stored zone of the database on the zone line; rows are showStoredZone's.
    void restoreDisplayedPlace();
    // A zone of the database on the zone line.
    void displayPlace(const PlaceId& place);

    ClockWindowServices services_;
    ClockMenu menu_;
    ClockSettings settings_;
    WorldZones zones_;  // under the rules the settings choose

    // The first line shows the time or a check's notice; the second line a
    // chosen zone's time, its tooltip carrying the zone's abbreviation and
    // name; the zone's abbreviation sits small at the bottom, over the frame.
    QLabel* timeLine_ = nullptr;
    QLabel* zoneLine_ = nullptr;
    QLabel* zoneAbbreviation_ = nullptr;
    // The pinned places and their lines under the clock's lines.
    std::unique_ptr<PinnedPlacesStore> places_;
    PlaceLines placeLines_{*this};
    MyPlacesMenu* myPlacesMenu_ = nullptr;
    std::unique_ptr<ChangeAheadLine> zoneLineChange_;  // the zone line's zone
    std::unique_ptr<ChangeAheadLine> timeLineChange_;  // the PC's own, in local time
    SecondAlignedTimer displayTick_;
    QTimer noticeTimer_;      // ends a check's notice
    QTimer zoneMenuRefresh_;  // the zone times of an open region's submenu

    int timeFontSize_ = 0;
    int frameWidth_ = 0;  // the band between the window's edge and the time
    int timeSampleWidth_ = 0;  // the time line's own width, without places
    std::optional<ShownZone> shownZone_;
    int openRegion_ = 0;  // the region whose submenu opened last
    std::optional<RegionTimes> openRegionTimes_;
    // The UTC instant the time line shows, from the load on; the zone menu's
    // times are for it.
    std::chrono::sys_seconds shown_{};
    QString okNoticeLine1_, okNoticeLine2_, failNoticeLine1_, failNoticeLine2_;

    std::uint32_t backColour_ = 0x000000;
    QImage image_;
    QSize layoutSize_;
    bool seeThrough_ = false;  // the window's shape follows its text
    WindowMover mover_;
    QString maskSource_;  // the captions the see-through shape was made for
    // Once the user has dragged the window, each move is saved when the
    // window has come to rest.
    bool savesMoves_ = false;
    QTimer moveSave_;
    bool saveProblemTold_ = false;  // the user has been shown that saving fails
};

// The point size of the time labels for a screen `screenPixels` high at
// `dpi`: 14 on a screen 6.25 inches high (600 px at 96 DPI), growing with the
// height's 1.1th power, rounded half to even.
int TimeFontSizeForScreen(int screenPixels, double dpi);

}  // namespace horvane
