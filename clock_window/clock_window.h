#pragma once
// ClockWindow, the clock's window: borderless and above other windows, it
// puts the clock's parts together. Its face (ClockFace) draws the frame
// behind its lines (ClockLines), which show the time, a zone's time and the
// pinned places (PinnedPlacesModel); its popup menu (ClockMenu) tells what
// the user chooses, and the window applies each choice, then saves it. It
// holds the settings, is dragged by its lines and shows the time check's
// notice. What it shows comes from the time source, the zone model and the
// time check, which the program connects to it.

#include <QImage>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "clock_window/clock_face.h"
#include "clock_window/clock_lines.h"
#include "clock_window/clock_menu.h"
#include "clock_window/clock_settings.h"
#include "lang/interface_language.h"
#include "net/last_time_check.h"
#include "net/time_check_result.h"
#include "places/pinned_places_model.h"
#include "platform/settings_store.h"
#include "platform/time_source.h"
#include "platform/window_mover.h"
#include "zones/world_zones.h"

namespace horvane {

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
    // The green notice for a right or set clock, the red one for a failure,
    // in place of the time.
    void showTimeCheckResult(const TimeCheckResult& result);
    // The last check at a glance, in the "Synchronize time" item's tooltip.
    void showLastCheck(const LastTimeCheck& check);
    // The menu's update entry, offering "Horvane 1.1", or none.
    void showUpdate(const QString& productAndVersion);
    void hideUpdate();

    // --- how the parts stand ---
    const ClockSettings& settings() const { return settings_; }
    // The zone the second line shows; none while it shows only the time.
    const std::optional<ShownZone>& shownZone() const { return lines_.shownZone(); }
    bool showsZone() const { return shownZone().has_value(); }
    // The pinned places, which the window shows under its lines.
    PinnedPlacesModel& pinnedPlaces() { return places_; }
    // The popup menu's items; they are what the user chooses from.
    const ClockMenuItems& menu() const { return menu_.items(); }
    // The size the lines take, before a frame style adds its strip.
    QSize layoutSize() const { return lines_.size(); }
    // The see-through frame's shape in device pixels, as the screen shows it
    // (the widget's mask is its cover in device-independent pixels); empty in
    // the other frames.
    const QRegion& seeThroughShape() const { return shape_; }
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
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void connectParts();

    // --- the user's choices: each is applied, marked and saved ---
    void showDisplayMode(DisplayMode mode);
    // `zone` on the zone line; false for a zone that does not exist (any more).
    bool showZone(const PlaceId& zone);
    // The face's frame and text colour, on the face and the lines.
    void applyLook();
    // Every text in the installed language.
    void applyLanguage();
    // The menu and "My places" mark what the settings choose and the zone line shows.
    void markChoices();
    // Writes every setting in one atomic save; called at every change the
    // user makes and at unload.
    void saveSettings();

    // --- the window round its lines ---
    // The window's size for its lines and face; it stays on screen.
    void fitToLines();
    // The see-through frame's shape, made again when what the lines show has changed.
    void updateShape();
    // A press on a line: any button drags the window, the right one opens
    // the popup menu when the drag ends.
    void onLinePressed(QWidget* line, Qt::MouseButton button, bool onZoneLine);

    ClockWindowServices services_;
    ClockSettings settings_;
    InterfaceLanguage interfaceLanguage_;
    WorldZones zones_;  // under the rules the settings choose
    PinnedPlacesModel places_;
    ClockFace face_;
    ClockLines lines_;
    ClockMenu menu_;
    QTimer noticeTimer_;  // ends a check's notice
    QTimer moveSave_;     // saves a dragged window once it has come to rest
    WindowMover mover_;

    QImage faceImage_;     // the face as drawn for the window's size and pixel ratio
    QRegion shape_;        // the see-through shape in device pixels
    QString shapeSource_;  // what the lines showed when the shape was made
    // Once the user has dragged the window, each move is saved when the
    // window has come to rest.
    bool savesMoves_ = false;
    bool saveProblemTold_ = false;  // the user has been shown that saving fails
};

// The point size of the time for a screen `screenPixels` high at `dpi`: 14
// on a screen 6.25 inches high (600 px at 96 DPI), growing with the height's
// 1.1th power, rounded half to even.
int TimeFontSizeForScreen(int screenPixels, double dpi);

}  // namespace horvane
