#pragma once
// Form1, the clock window: a borderless, always-on-top window showing UTC or
// local time on one line, or a world zone's time on a second line. It owns
// all of the clock's state, its three labels, five timers and the popup
// menu tree. Its handlers are spread over the files of this folder by job:
// start-up and shutdown, display tick, window handling, frames, language.

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <optional>
#include <vector>

#include "app/program_values.h"
#include "platform/short_date_format.h"
#include "zones/dst_rules.h"
#include "zones/system_zones.h"
#include "zones/tz_table.h"
#include "clock_window/menu_tree.h"
#include "net/connectivity_probe.h"
#include "net/endpoints.h"
#include "net/user_control1.h"
#include "platform/clock_setter.h"
#include "platform/form_timer.h"
#include "platform/label.h"
#include "platform/second_aligned_timer.h"
#include "platform/settings_store.h"
#include "platform/time_source.h"
#include "platform/window_mover.h"
#include "platform/window_placement.h"
#include "platform/window_style.h"

namespace horvane {

// The intervals of the time-check timers. Only test builds shorten them.
struct TimeCheckIntervals {
    int noticeMs = 2000;        // Timer2: how long a check's notice shows
    int minuteMs = 60000;       // Timer3: one tick of the minute counter
    int firstCheckMs = 5000;    // Timer4: the first check after start
};

// What the window takes from its surroundings; tests pass fakes.
struct Form1Services {
    const TimeSource* time = nullptr;
    SettingsStore* settings = nullptr;
    // True when another instance of the program already runs.
    std::function<bool()> anotherInstanceRunning;
    // Shows the start-up refusal; tests replace the modal box.
    std::function<void(const QString& text, const QString& title)> showMessage;
    // Shows an information box (the manual time check without a connection).
    std::function<void(const QString& text, const QString& title)> showInformation;
    // Tells the user, over `parent` and without waiting for an answer, that
    // the settings cannot be saved.
    std::function<void(const QString& text, const QString& title, QWidget* parent)> showSaveProblem;
    // Sets the PC's clock after a successful time check.
    ClockSetter* clockSetter = nullptr;
    // The user's short date format as a Qt pattern ("dd.MM.yy"); the
    // summer-time rules read their anchor dates in it.
    std::string shortDatePattern = "M/d/yyyy";
    TimeCheckIntervals intervals;
};

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(Form1Services services, QWidget* parent = nullptr);
    ~Form1() override;

    // The load sequence. False when another instance runs: the caller then
    // ends the process at once, nothing saved.
    bool Form_Load();
    // The save sequence of closing. Also run alone when the session asks
    // every program to save its data (which may be a checkpoint, not the end).
    void Form_Unload();

    // --- elements ---
    Label* lblUTC;
    Label* lblZone;
    Label* lblTZ;
    SecondAlignedTimer* Timer1;
    FormTimer* Timer2;
    FormTimer* Timer3;
    FormTimer* Timer4;
    FormTimer* Timer5;
    UserControl1* ucDnLoad;
    MenuTree menu;

    // --- state ---
    int TwipsX = 15;
    int TwipsY = 15;
    QString AppTitle;
    std::uint32_t TxtCol = 0x00FFFF;
    int DisplayTime = 0;
    int StartMin = 0;
    int TimeFontSize = 0;
    int FrameWidth = 0;
    long WinWidth = 0;
    long WinHeight = 0;
    int FrameStyle = 0;
    QString UTCText;
    int TimeModeActive = 1;
    long TZOffset = 0;
    horvane::TZTable TZTable{};
    int CtryIndex = 0;
    QString SyncOkLine1, SyncOkLine2, SyncFailLine1, SyncFailLine2;

    // --- handlers and procedures ---
    void Timer1_Timer();
    void mnuTime_Click(int Index);
    void AdjustHeight();
    // Shows a new display mode or zone at once instead of at the next second.
    void ShowChoiceNow();
    // The UTC text, valid from the load on: the zone menu reads it before the first tick.
    void ReadUtcText();

    void lblUTC_MouseDown(int Button, int Shift, int X, int Y);
    void lblTZ_MouseDown(int Button, int Shift, int X, int Y);
    void mnuPop_Click();
    void mnuMin_Click();
    void mnuMinimize_Click();
    void mnuAbout_Click();
    void mnuExit_Click();

    void mnuCtry_Click(int Index);
    // The one handler of the twenty zone item arrays (mnuAfg .. mnuSA).
    void mnuZone_Click(int region, int Index);
    void Timer5_Timer();
    // A region's submenu closed: its times need no more refreshing.
    void ZoneRegionMenuClosed(int region);
    // The summer-time rules, asked with the PC's current local date and time.
    bool RuleHoldsNow(DstRule rule) const;

    void SyncTime();
    void mnuUpdate_Click();
    void mnuDnLoad_Click();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void ucDnLoad_Complete(const QString& URL, const QByteArray& Data, const QString& Key);
    void ucDnLoad_NoImage(const QString& id);
    int MinuteCounter() const { return minuteCounter_; }
    const Endpoints& NetworkEndpoints() const { return endpoints_; }

    void ApplyFrameStyle(int& frameWidth);
    void DrawHighliteGradientFrame(QWidget* FormIn, std::uint32_t HiLiteCol, std::uint32_t ShadowCol,
                                   int Steps);
    long MakeTransparent(int& Perc);
    long MakeOpaque();
    void mnuFrame_Click(int Index);
    void mnuTxtColor_Click(int Index);

    void SetLanguage();
    void mnuLang_Click(int Index);

    // --- the window facilities the handlers use ---
    long LeftTwips() const { return static_cast<long>(x()) * TwipsX; }
    long TopTwips() const { return static_cast<long>(y()) * TwipsY; }
    long WidthTwips() const { return static_cast<long>(width()) * TwipsX; }
    long HeightTwips() const { return static_cast<long>(height()) * TwipsY; }
    void SetWidthTwips(double twips);
    void SetHeightTwips(double twips);
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t bgr);  // also clears the drawing image
    void Cls();
    void Line(int x1, int y1, int x2, int y2, std::uint32_t bgr);
    void LineBox(int x1, int y1, int x2, int y2, std::uint32_t bgr);
    const QImage& DrawingImage() const { return image_; }
    const WindowStyleWords& StyleWords() const { return style_; }
    void SetWindowStyle(bool ExStyle, std::uint32_t StyleBits, bool SetBits, bool HideShow);
    // Topmost placement in pixels, shown.
    void SetWindowPosTopmost(int x, int y, int cx, int cy);
    // The point (client pixels) where the popup opens for a press on `fromZoneLine`'s label.
    QPoint PopupPoint(bool fromZoneLine) const;
    // Opens the popup menu at a point of the window; blocks while it is open.
    void ShowPopup(QPoint clientPoint);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void CreateElements();
    void ConnectHandlers();
    // Writes every setting in one atomic save; called at every change the
    // user makes and at unload.
    void SaveSettings();
    static QString UtcTextAt(DateTime utc);
    void MouseDownOnTimeLabel(Label* label, int Button, bool fromZoneLine);
    void UpdateTransparencyMask();
    void ShowSyncNotice(bool ok);
    void CheckClockAgainst(const TimeOfDay& pageUtc);
    void ClockChangeEnded(bool set, const std::string& reason);
    void ProbeFinished(bool connected);

    Form1Services services_;
    ShortDateFormat dateFormat_;
    std::uint32_t backColor_ = 0x000000;
    QImage image_;
    WindowStyleWords style_;
    bool topmost_ = false;
    WindowPlacement placement_;
    WindowMover mover_;
    QString maskSource_;  // the captions the see-through shape was made for
    ConnectivityProbe* probe_;
    Endpoints endpoints_;
    int minuteCounter_ = 0;
    QElapsedTimer timePageRequest_;   // runs from asking for the time page to its answer
    std::string loggedClockRefusal_;  // the last reason logged for a clock left alone
    // Where zone offsets come from (settings "Zones", "Rules").
    ZoneRules zoneRules_ = ZoneRules::System;
    // The instant UTCText shows; zone times are computed for it.
    DateTime utcShown_ = 0;
    // The database zone of the selected zone, asked on every tick; none when
    // the zone keeps the offset TZOffset got at selection.
    std::optional<QTimeZone> selectedZone_;
    // The database zones of the rows of the region opened last.
    std::vector<std::optional<QTimeZone>> regionZones_;
    // Once the user has dragged the window, each move is saved when the
    // window has come to rest.
    bool savesMoves_ = false;
    QTimer moveSave_;
    bool saveProblemTold_ = false;  // the user has been shown that saving fails
};

// The point size of the time labels for a screen `screenTwips` high:
// 14 x (H / 9000) ^ 1.1, rounded half to even.
int TimeFontSizeForScreen(double screenTwips);

}  // namespace horvane
