// Start-up, settings and shutdown of the clock window.
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QMoveEvent>
#include <QScreen>

#include <cmath>

#include "app/settings_keys.h"
#include "clock_window/clock_window.h"
#include "platform/utf8_text.h"
#include "clock_window/frame_palette.h"
#include "lang/system_language.h"
#include "platform/date_time.h"
#include "platform/screen_metrics.h"
#include "platform/text_numbers.h"

namespace horvane {

namespace {

long ReadKey(const SettingsStore& store, const SettingKey& key) {
    const QString text =
        store.GetSetting(FromUtf8(key.section), FromUtf8(key.key), QString::number(key.defaultValue));
    return StoredValue(text.toStdString(), key);
}

// A stored language always wins; a first start takes the user's own.
int ReadLanguage(const SettingsStore& store) {
    const QString absent = QStringLiteral("absent");  // no stored number reads back as this
    const QString text =
        store.GetSetting(FromUtf8(keys::kLanguage.section), FromUtf8(keys::kLanguage.key), absent);
    if (text != absent) return static_cast<int>(StoredValue(text.toStdString(), keys::kLanguage));
    std::vector<std::string> preferred;
    for (const QString& name : QLocale::system().uiLanguages()) preferred.push_back(name.toStdString());
    return LanguageIndexFor(preferred);
}

void WriteKey(SettingsStore& store, const SettingKey& key, long value) {
    store.SaveSetting(FromUtf8(key.section), FromUtf8(key.key), QString::number(value));
}

}  // namespace

int TimeFontSizeForScreen(int screenPixels, double dpi) {
    const float ratio = static_cast<float>(screenPixels / (dpi * 6.25));
    return static_cast<int>(RoundHalfEven(14.0 * std::pow(static_cast<double>(ratio), 1.1)));
}

bool ClockWindow::load() {
    if (services_.anotherInstanceRunning && services_.anotherInstanceRunning()) {
        if (services_.showMessage) {
            services_.showMessage("Another instance of Horvane is running", "Horvane");
        }
        return false;
    }
    setBackColour(kKeyColour);
    appTitle = "Horvane";

    SettingsStore& store = *services_.settings;
    placement_ = WindowPlacement{};
    placement_.flags = ReadKey(store, keys::kFlags);
    placement_.showCmd = ReadKey(store, keys::kShowCmd);
    placement_.minX = ReadKey(store, keys::kMinX);
    placement_.minY = ReadKey(store, keys::kMinY);
    placement_.left = ReadKey(store, keys::kLeft);
    placement_.top = ReadKey(store, keys::kTop);
    placement_.right = ReadKey(store, keys::kRight);
    placement_.bottom = ReadKey(store, keys::kBottom);
    LangIndex = ReadLanguage(store);
    displayMode = static_cast<int>(ReadKey(store, keys::kDisplayTime));
    startsMinimized = static_cast<int>(ReadKey(store, keys::kStartup));
    textColour = static_cast<std::uint32_t>(ReadKey(store, keys::kTxtCol));
    zoneRules_ = ZoneRulesFromText(
        store.GetSetting(FromUtf8(keys::kZoneRules.section), FromUtf8(keys::kZoneRules.key),
                         FromUtf8(keys::kZoneRules.defaultValue))
            .toStdString());

    timeLine->SetForeColor(textColour);
    zoneLine->SetForeColor(textColour);
    zoneAbbreviation->SetForeColor(textColour);

    SetWindowPlacement(*this, placement_);

    applyLanguage();

    timeFontSize = TimeFontSizeForScreen(ScreenHeight(), LogicalDpiY());
    show();
    timeLine->SetFontSize(timeFontSize);
    zoneAbbreviation->SetFontSize(timeFontSize);
    timeLine->SetCaption(" 12:34:56 ");
    zoneLine->SetFontSize(static_cast<double>(static_cast<float>(timeFontSize) * 0.4f));
    timeLine->SetAutoSize(false);
    frameWidth = static_cast<int>(RoundHalfEven(timeLine->height() * 0.3));
    // The clock's size comes from its own layout only: each size is also its
    // least and greatest, so the window manager offers no resizing or maximising.
    setFixedSize(2 * frameWidth + timeLine->width(), 2 * frameWidth + timeLine->height());
    timeLine->move(frameWidth, frameWidth);
    // Directly below the time line in its place inside the frame, same size.
    zoneAbbreviation->Move(timeLine->x(), timeLine->y() + timeLine->height(), timeLine->width(), timeLine->height());
    zoneAbbreviation->hide();
    layoutSize_ = size();

    frameStyle = static_cast<int>(ReadKey(store, keys::kFrameStyle));
    applyFrameStyle();
    readUtcText();
    SetCheckMark(menu_.displayModes.at(static_cast<std::size_t>(displayMode)), true);
    showsTimeOnly = 1;

    switch (displayMode) {
        case 0:
            timeLine->SetCaption(" " + QString::fromStdString(FormatTime(services_.time->NowUtc(), "h:mm:ss")) + " ");
            break;
        case 1:
            timeLine->SetCaption(QString::fromStdString(FormatTime(services_.time->NowLocal(), "h:mm:ss a/p")).chopped(2));
            break;
        default:
            timeLine->SetCaption(QString::fromStdString(FormatTime(services_.time->NowLocal(), "hh:mm:ss")));
            break;
    }

    if (startsMinimized == 1) {
        SetCheckMark(menu_.startMinimized, true);
        setWindowState(windowState() | Qt::WindowMinimized);
    }
    timeLine->SetBackColor(0x000000);
    // The restored place was checked against the screens with the stored
    // size; the clock's own size is known only now.
    move(FitOnWorkAreas(geometry(), CurrentWorkAreas()).topLeft());
    showAt(QRect(pos(), size()));
    firstCheckTimer->SetEnabled(true);
    return true;
}

void ClockWindow::showAt(const QRect& rect) {
    setGeometry(rect);
    if (!isVisible()) show();
}

void ClockWindow::closeEvent(QCloseEvent* event) {
    saveOnClose();
    event->accept();
}

void ClockWindow::saveOnClose() {
    // A failed save at close is told by the store on standard error only: a
    // box now would hold up a session that is ending.
    saveProblemTold_ = true;
    saveSettings();
}

void ClockWindow::saveSettings() {
    if (!isVisible()) return;
    SettingsStore& store = *services_.settings;
    const WindowPlacement p = GetWindowPlacement(*this, placement_);
    WriteKey(store, keys::kShowCmd, ShowStateToSave(p.showCmd));
    WriteKey(store, keys::kFlags, p.flags);
    WriteKey(store, keys::kMinX, p.minX);
    WriteKey(store, keys::kMinY, p.minY);
    WriteKey(store, keys::kLeft, p.left);
    WriteKey(store, keys::kTop, p.top);
    WriteKey(store, keys::kRight, p.right);
    WriteKey(store, keys::kBottom, p.bottom);
    WriteKey(store, keys::kLanguage, LangIndex);
    WriteKey(store, keys::kDisplayTime, displayMode);
    WriteKey(store, keys::kFrameStyle, frameStyle);
    WriteKey(store, keys::kStartup, startsMinimized);
    WriteKey(store, keys::kTxtCol, static_cast<long>(textColour));
    if (store.Flush() || saveProblemTold_ || !services_.showSaveProblem) return;
    saveProblemTold_ = true;
    services_.showSaveProblem(
        "Horvane cannot save its settings, so the choices you make now will be lost when it ends.\n\n" +
            store.Problem(),
        "Horvane", this);
}

void ClockWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (savesMoves_) moveSave_.start();
}

}  // namespace horvane
