#pragma once
// ClockWindow, the clock's view: a borderless, always-on-top window showing
// UTC or local time on one line, or a world zone's time on a second line. It
// lays out its three labels, paints its frame (or its see-through shape),
// keeps the user's choices of look and language, runs the popup menu and is
// dragged by its digits. What it shows comes from the time source, the zone
// model and the time check, which the program connects to it. Its handlers
// are spread over the files of this folder by job: start-up and saving,
// display tick, window handling, frames, language, zone choice, the time
// check's notice.

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "clock_window/change_ahead_line.h"
#include "clock_window/clock_menu.h"
#include "clock_window/clock_settings.h"
#include "clock_window/place_lines.h"
#include "lang/interface_language.h"
#include "net/last_time_check.h"
#include "net/time_check_result.h"
#include "platform/second_aligned_timer.h"
#include "platform/settings_store.h"
#include "platform/time_source.h"
#include "platform/window_mover.h"
#include "zones/world_zones.h"

namespace horvane {

class MyPlacesMenu;
class PinnedPlacesModel;

// What the window takes from its surroundings; tests pass fakes.
struct ClockWindowServices {
    const TimeSource* time = nullptr;
    // Where each choice is saved as it is made.
    SettingsStore* settings = nullptr;
    // Tells the user, over `parent` and without waiting for an answer, that
    // the settings cannot be saved.
    std::function<void(const QString& text, const QString& title, QWidget* parent)> showSaveProblem;
    // The user's short date format as a Qt pattern ("dd.MM.yy"); the
    // built-in summer-time rules read their switch days in it.
    std::string shortDatePattern = "M/d/yyyy";
    // How long a time check's notice shows; only test builds shorten it.
    int noticeMs = 2000;
};

class ClockWindow : public QWidget {
    Q_OBJECT
public:
    // The window as `settings` have it, not yet shown.
    ClockWindow(ClockWindowServices services, ClockSettings settings, QWidget* parent = nullptr);
    ~ClockWindow() override;

    // Lays the window out for the screen and shows it where the settings place it.
    void load();
    // The save sequence of closing. Also run alone when the session asks
    // every program to save its data (which may be a checkpoint, not the end).
    void saveOnClose();

    // --- what the time check's findings show ---
    // The green notice for a right or set clock, the red one for a failure.
    void showTimeCheckResult(const TimeCheckResult& result);
    // The last check at a glance, in the "Synchronize time" item's tooltip.
    void showLastCheck(const LastTimeCheck& check);
    // The menu's update entry, offering "Horvane 1.1", or none.
    void showUpdate(const QString& productAndVersion);
    void hideUpdate();

    // --- read-only queries ---
    const ClockSettings& settings() const { return settings_; }
    // The zone the second line shows; none while it shows only the time.
    const std::optional<ShownZone>& shownZone() const { return shownZone_; }
    bool showsZone() const { return shownZone_.has_value(); }
    // The pinned places, which the window shows under its lines.
    PinnedPlacesModel& pinnedPlaces() { return *places_; }
    // The popup menu; its items are what the user chooses from.
    const ClockMenu& menu() const { return menu_; }
    // The size the layout gives the window, before a frame style adds its strip.
    QSize layoutSize() const { return layoutSize_; }
    // What the frame styles have drawn, shown behind the labels: in device
    // pixels, its devicePixelRatio the window's.
    const QImage& drawingImage() const { return image_; }
    // The see-through frame's shape in device pixels, as the screen shows it
    // (the widget's mask is its cover in device-independent pixels); empty in
    // the other frames.
    const QRegion& seeThroughShape() const { return deviceShape_; }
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
    void createElements();
    void connectHandlers();
    void connectMenu();

    // --- the time line and the zone line (display_tick.cpp) ---
    void onDisplayTick();
    void setDisplayMode(DisplayMode mode);
    // The first line in the display mode: UTC as `utcText`, or the local time.
    QString timeLineText(const QString& utcText) const;
    void adjustHeight();
    // Shows a new display mode or zone at once instead of at the next second.
    void showChoiceNow();
    // Marks in the menu what is shown and chosen now (choice_marks.cpp).
    void markChoices();

    // --- zones (zone_handlers.cpp) ---
    void loadRegion(int region);
    void onRegionMenuClosed(int region);
    void onZoneChosen(int region, int row);
    // Zone item `row` of region `region` on the zone line; false for an item
    // the menu does not have.
    bool showZone(int region, int row);
    // The zone the settings name, shown again at start.
    void showStoredZone();
    void refreshZoneMenuTimes();
    // The PC's local date: the built-in summer-time rules decide by it.
    std::chrono::local_days pcDate() const;
    // What the lines and their menu items say of their zones' next offset
    // changes at the instant shown (changes_ahead.cpp).
    void showChangesAhead();
    QAction* zoneItemOf(const Zone& row) const;

    // --- pinned places (places.cpp) ---
    // A pinned place chosen as the displayed time: its zone on the zone line.
    void showPlace(const PlaceId& place);
    void openPlaceSearch();
    // The place lines made anew for the pinned places, and the window's
    // height with them; the window stays on screen.
    void onPlacesChanged();
    // The displayed place was unpinned: the clock falls back to UTC.
    void onDisplayedPlaceRemoved();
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

    // --- dragging, the menu and its plain commands (window_handling.cpp) ---
    // A press on the time line or on the zone line: any button drags the
    // window, the right one opens the popup menu when the drag ends.
    void onLabelPressed(QWidget* line, Qt::MouseButton button, bool fromZoneLine);
    // Opens the popup menu at a point of the window; blocks while it is open.
    void showPopup(QPoint clientPoint);
    void prepareMenu();
    void minimizeWindow();
    void toggleStartMinimized();
    void showAbout();

    // --- language (language.cpp) ---
    void setLanguage(Language language);
    // Every text of the window and its menu in the installed language.
    void applyLanguage();
    // The interface language's locale, for numbers and dates in its texts.
    QLocale interfaceLocale() const;

    // --- frames and colours (frames.cpp) ---
    void applyFrame(FrameStyle style);
    void applyTextColour(int item);
    void applyFrameStyle();
    // Draws a band `width` pixels wide from the edge inwards, one ring per
    // device pixel, blending from the highlight (left and top) and shadow
    // (right and bottom) colours to the background.
    void drawGradientFrame(QColor highlight, QColor shadow, int width);
    // The see-through frame: only the text stays, the rest lets the desktop through.
    void makeTransparent();
    void makeOpaque();
    void updateTransparencyMask();
    void setLabelsOpaque(bool opaque);
    void setLabelsTextColour(QColor colour);
    void setBackColour(QColor colour);  // also clears the drawing
    // The drawing filled with the background, at the window's device resolution.
    void clearDrawing();
    // Fills whole device-independent pixels: at a scale factor a line of the
    // drawing is as many device pixels wide.
    void fillDrawing(const QRect& area, QColor colour);
    // The outline of `box`, one pixel wide, inside it.
    void drawBox(const QRect& box, QColor colour);

    // --- the time check's notice (time_check_notice.cpp) ---
    void showCheckNotice(bool ok);
    void endNotice();

    // --- start-up and saving (startup.cpp) ---
    // Puts the window at `rect` (pixels) and shows it if it is hidden.
    void showAt(const QRect& rect);
    // Sizes the fonts, the labels and the window for the screen and the
    // chosen size, the zone line hidden (clock_layout.cpp).
    void layOut();
    // The clock at `percent` of its normal size (kClockSizes offers four).
    void setClockSize(int percent);
    // Writes every setting in one atomic save; called at every change the
    // user makes and at unload.
    void saveSettings();

    ClockWindowServices services_;
    ClockSettings settings_;
    InterfaceLanguage interfaceLanguage_;
    WorldZones zones_;  // under the rules the settings choose
    ClockMenu menu_;

    // The first line shows the time or a check's notice; the second line a
    // chosen zone's time; the zone's abbreviation sits small at the bottom,
    // over the frame.
    QLabel* timeLine_ = nullptr;
    QLabel* zoneLine_ = nullptr;
    QLabel* zoneAbbreviation_ = nullptr;
    // The pinned places and their lines under the clock's lines.
    std::unique_ptr<PinnedPlacesModel> places_;
    PlaceLines placeLines_{*this};
    MyPlacesMenu* myPlacesMenu_ = nullptr;
    std::unique_ptr<ChangeAheadLine> zoneLineChange_;  // the zone line's zone
    std::unique_ptr<ChangeAheadLine> timeLineChange_;  // the PC's own, in local time
    SecondAlignedTimer displayTick_;
    QTimer noticeTimer_;      // ends a check's notice
    QTimer zoneMenuRefresh_;  // the zone times of an open region's submenu
    QTimer moveSave_;         // saves a dragged window once it has come to rest

    int timeFontSize_ = 0;
    int frameWidth_ = 0;  // the band between the window's edge and the time
    QSize layoutSize_;
    int timeSampleWidth_ = 0;  // the time line's own width, without places
    std::optional<ShownZone> shownZone_;
    int openRegion_ = 0;  // the region whose submenu opened last
    std::optional<RegionTimes> openRegionTimes_;
    // The UTC instant the time line shows, from the load on; the zone menu's
    // times are for it.
    std::chrono::sys_seconds shown_{};
    QString announcedVersion_;  // what the update entry offers; empty while hidden

    QColor backColour_{Qt::black};
    QImage image_;
    bool seeThrough_ = false;  // the window's shape follows its text
    QRegion deviceShape_;      // that shape in device pixels
    QString shapeSource_;      // what the labels rendered when the shape was made
    WindowMover mover_;
    // Once the user has dragged the window, each move is saved when the
    // window has come to rest.
    bool savesMoves_ = false;
    bool saveProblemTold_ = false;  // the user has been shown that saving fails
};

// The point size of the time labels for a screen `screenPixels` high at
// `dpi`: 14 on a screen 6.25 inches high (600 px at 96 DPI), growing with the
// height's 1.1th power, rounded half to even.
int TimeFontSizeForScreen(int screenPixels, double dpi);

}  // namespace horvane
