#include "clock_window/clock_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmapCache>
#include <cmath>

#include "about/show_about_window.h"
#include "clock_window/last_check_text.h"
#include "lang/interface_texts.h"
#include "places/open_place_search_window.h"
#include "places/place_names.h"
#include "platform/screen_metrics.h"
#include "platform/text_numbers.h"
#include "platform/window_placement.h"
#include "platform/window_shape.h"
#include "resources/resource_paths.h"
#include "zones/zone_ids.h"

namespace horvane {

namespace {

// The style caches a pixmap for every look a menu item has had; at Qt's
// default limit the cache fills 10 MiB over weeks of menu use, and emptying
// it after each menu still let memory climb without end (Qt 6.4 keeps the
// emptied entries' keys). A small limit keeps the decorations cached and the
// cache's own periodic purge drops what was pushed out.
constexpr int kPixmapCacheKiB = 64;

const QColor kNoticeGreen(0, 125, 0);
const QColor kNoticeRed(200, 0, 0);

// The time's point size on this screen at `percent` of the normal size.
int TimeFontSize(int percent) {
    return static_cast<int>(RoundHalfEven(
        TimeFontSizeForScreen(ScreenHeight(), LogicalDpiY()) * percent / 100.0));
}

// What the framed styles add at the right and bottom: one pixel of a 96-DPI
// screen, in this screen's pixels.
QSize FrameStrip() {
    return QSize(static_cast<int>(RoundHalfEven(LogicalDpiX() / kBaseDpi)),
                 static_cast<int>(RoundHalfEven(LogicalDpiY() / kBaseDpi)));
}

// The interface language's locale, for numbers and dates in its texts.
QLocale InterfaceLocale(const std::optional<Language>& language) {
    const std::string_view code = LanguageCode(language.value_or(Language::English));
    return QLocale(QLatin1String(code.data(), static_cast<qsizetype>(code.size())));
}

}  // namespace

int TimeFontSizeForScreen(int screenPixels, double dpi) {
    const float ratio = static_cast<float>(screenPixels / (dpi * 6.25));
    return static_cast<int>(RoundHalfEven(14.0 * std::pow(static_cast<double>(ratio), 1.1)));
}

ClockWindow::ClockWindow(ClockWindowServices services, ClockSettings settings, QWidget* parent)
    // Borderless (the clock draws its own frame), with a taskbar button, and
    // above other windows from its first show on.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      services_(std::move(services)),
      settings_(std::move(settings)),
      zones_(settings_.zoneRules, services_.shortDatePattern),
      places_(*services_.settings),
      lines_(*this, *services_.time, zones_, places_),
      menu_(zones_, places_, *services_.time, this),
      noticeTimer_(this),
      moveSave_(this) {
    setObjectName("ClockWindow");
    // Named, so tests can find it.
    noticeTimer_.setObjectName("noticeTimer");
    noticeTimer_.setInterval(services_.noticeMs);
    noticeTimer_.setTimerType(Qt::CoarseTimer);
    moveSave_.setSingleShot(true);
    moveSave_.setInterval(500);
    QPixmapCache::setCacheLimit(kPixmapCacheKiB);
    setWindowTitle("test");
    setWindowIcon(HorvaneIcon());
    // The face covers the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(211, 99);
    lines_.setDisplayMode(settings_.displayMode);
    connectParts();
}

ClockWindow::~ClockWindow() = default;

void ClockWindow::connectParts() {
    // The lines: the window grows with them, follows their second and is dragged by them.
    connect(&lines_, &ClockLines::sizeChanged, this, &ClockWindow::fitToLines);
    connect(&lines_, &ClockLines::ticked, this,
            [this](std::chrono::sys_seconds utc, const QString& utcTime) {
                setWindowTitle(QStringLiteral("UTC  ") + utcTime);
                updateShape();
                menu_.showTime(utc);
            });
    connect(&lines_, &ClockLines::pressed, this, &ClockWindow::onLinePressed);
    connect(&lines_, &ClockLines::zoneChangeTold, &menu_, &ClockMenu::tellZoneChange);
    connect(&lines_, &ClockLines::localChangeTold, &menu_, &ClockMenu::tellLocalChange);

    // The places: the displayed place unpinned leaves the zone line; a row
    // of the zone menu stays, since the menu still offers it.
    connect(&places_, &PinnedPlacesModel::displayedPlaceRemoved, this, [this] {
        const std::optional<PlaceId>& displayed = settings_.displayedZone;
        if (showsZone() && displayed && !displayed->isCatalogueRow()) {
            showDisplayMode(DisplayMode::Utc);
        }
    });

    // The menu's choices.
    connect(&menu_, &ClockMenu::opening, this, &ClockWindow::menuOpened);
    connect(&menu_, &ClockMenu::displayModeChosen, this, &ClockWindow::showDisplayMode);
    connect(&menu_, &ClockMenu::zoneChosen, this, [this](const PlaceId& zone) {
        if (!showZone(zone)) return;
        settings_.displayedZone = zone;
        settings_.displayedZoneChosen = true;
        markChoices();
        saveSettings();
        lines_.showNow();
    });
    connect(&menu_, &ClockMenu::placeSearchChosen, this, [this] {
        OpenPlaceSearchWindow(places_, *services_.time, InterfaceLocale(settings_.language), this);
    });
    connect(&menu_, &ClockMenu::checkNowChosen, this, &ClockWindow::checkNowChosen);
    connect(&menu_, &ClockMenu::updateChosen, this, &ClockWindow::downloadPageChosen);
    connect(&menu_, &ClockMenu::minimizeChosen, this,
            [this] { setWindowState(windowState() | Qt::WindowMinimized); });
    connect(&menu_, &ClockMenu::startMinimizedChosen, this, [this](bool on) {
        // Takes effect at the next start; the window stays as it is.
        settings_.startMinimized = on;
        markChoices();
        saveSettings();
    });
    connect(&menu_, &ClockMenu::textColourChosen, this, [this](QColor colour) {
        settings_.textColour = colour;
        applyLook();
        markChoices();
        saveSettings();
    });
    connect(&menu_, &ClockMenu::frameChosen, this, [this](FrameStyle style) {
        settings_.frameStyle = style;
        applyLook();
        markChoices();
        saveSettings();
    });
    connect(&menu_, &ClockMenu::sizeChosen, this, [this](int percent) {
        settings_.sizePercent = percent;
        lines_.setFontSize(TimeFontSize(percent));
        markChoices();
        saveSettings();
        lines_.showNow();
    });
    connect(&menu_, &ClockMenu::languageChosen, this, [this](Language language) {
        settings_.language = language;
        interfaceLanguage_.use(language);
        applyLanguage();
        markChoices();
        saveSettings();
    });
    connect(&menu_, &ClockMenu::aboutChosen, this, &OpenAboutWindow);
    connect(&menu_, &ClockMenu::closeChosen, this, &QWidget::close);

    connect(&noticeTimer_, &QTimer::timeout, this, [this] {
        noticeTimer_.stop();
        // The time shows again at once rather than at the next second.
        lines_.endNotice();
    });
    connect(&moveSave_, &QTimer::timeout, this, &ClockWindow::saveSettings);
}

void ClockWindow::load() {
    SetWindowPlacement(*this, settings_.placement);
    // A language number the program does not know leaves the English texts.
    interfaceLanguage_.use(settings_.language.value_or(Language::English));
    applyLanguage();
    show();
    lines_.showStartTime();
    // The zone menu's times are for the instant shown, also before the first tick.
    menu_.showTime(lines_.shown());
    lines_.setFontSize(TimeFontSize(settings_.sizePercent));
    if (settings_.displayedZone) showZone(*settings_.displayedZone);
    applyLook();
    markChoices();
    if (settings_.startMinimized) setWindowState(windowState() | Qt::WindowMinimized);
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
    settings_.placement = GetWindowPlacement(*this, settings_.placement);
    SaveClockSettings(store, settings_);
    if (store.flush() || saveProblemTold_ || !services_.showSaveProblem) return;
    saveProblemTold_ = true;
    services_.showSaveProblem(SaveProblemMessage(store.problem()), QStringLiteral("Horvane"), this);
}

void ClockWindow::showTimeCheckResult(const TimeCheckResult& result) {
    const bool ok = result.succeeded();
    const TimeCheckNotice notice = TimeCheckNoticeText(ok);
    lines_.showNotice(notice.firstLine + QLatin1Char('\n') + notice.secondLine,
                      ok ? kNoticeGreen : kNoticeRed);
    setWindowTitle(TimeCheckTitle(ok));
    updateShape();
    // Started again, a second result during a notice shows for the full time.
    noticeTimer_.start();
}

void ClockWindow::showLastCheck(const LastTimeCheck& check) {
    menu_.showLastCheck(LastCheckText(check, InterfaceLocale(settings_.language),
                                      settings_.displayMode == DisplayMode::Utc));
}

void ClockWindow::showUpdate(const QString& productAndVersion) {
    menu_.showUpdate(productAndVersion);
}

void ClockWindow::hideUpdate() {
    menu_.hideUpdate();
}

void ClockWindow::showDisplayMode(DisplayMode mode) {
    settings_.displayMode = mode;
    settings_.displayedZone.reset();
    settings_.displayedZoneChosen = true;
    lines_.setDisplayMode(mode);
    lines_.showZone(std::nullopt);
    markChoices();
    saveSettings();
    lines_.showNow();
}

bool ClockWindow::showZone(const PlaceId& zone) {
    std::optional<ShownZone> shown;
    if (zone.isCatalogueRow()) {
        // The built-in summer-time rules decide by the PC's local date.
        const auto pcDate = std::chrono::floor<std::chrono::days>(services_.time->nowLocal());
        shown = zones_.zone(zone.region() - 1, zone.row() - 1, pcDate);
    } else if (IsKnownPlace(zone)) {
        shown = ShownZone::ForDatabaseZone(DatabaseTimeZone(zone.zoneId()), PlaceShortName(zone));
    }
    if (!shown) return false;
    lines_.showZone(std::move(shown));
    return true;
}

void ClockWindow::applyLook() {
    face_.setFrame(settings_.frameStyle);
    face_.setTextColour(settings_.textColour);
    lines_.setLook(face_.textColour(), !face_.isSeeThrough());
    fitToLines();
}

void ClockWindow::applyLanguage() {
    menu_.translate();
    lines_.translate(InterfaceLocale(settings_.language));
}

void ClockWindow::markChoices() {
    menu_.markChoices(settings_, showsZone());
    places_.setDisplayed(showsZone() ? settings_.displayedZone : std::nullopt);
}

void ClockWindow::fitToLines() {
    face_.setBandWidth(lines_.bandWidth());
    face_.setStrip(FrameStrip());
    // The clock's size comes from its lines only: each size is also its
    // least and greatest, so the window manager offers no resizing or maximising.
    setFixedSize(face_.sizeAround(lines_.size()));
    faceImage_ = QImage();
    update();
    // Grown, the window may reach past the screen's edge.
    move(FitOnWorkAreas(geometry(), CurrentWorkAreas()).topLeft());
    updateShape();
}

void ClockWindow::paintEvent(QPaintEvent*) {
    // Drawn at the screen's resolution, so a scale factor enlarges the frame
    // without enlarging its pixels.
    const qreal ratio = devicePixelRatioF();
    if (faceImage_.devicePixelRatio() != ratio || faceImage_.size() != size() * ratio) {
        faceImage_ = face_.draw(size(), ratio);
    }
    QPainter(this).drawImage(0, 0, faceImage_);
}

void ClockWindow::updateShape() {
    if (!face_.isSeeThrough()) {
        if (shapeSource_.isEmpty()) return;
        shapeSource_.clear();
        shape_ = QRegion();
        clearMask();
        return;
    }
    // The shape is the lines as they render, so it is made again only when
    // what they show has changed: rendering them paints them.
    const QString source = lines_.appearance() + QStringLiteral("\n%1x%2").arg(width()).arg(height());
    if (source == shapeSource_) return;
    shapeSource_ = source;
    // Rendered piece by piece over the face: rendering the window itself
    // would be clipped to the shape it already has. At the screen's
    // resolution, so the shape follows the letters' device pixels.
    QImage rendered = face_.draw(size(), devicePixelRatioF());
    QPainter painter(&rendered);
    lines_.render(painter);
    painter.end();
    shape_ = face_.seeThroughShape(rendered);
    SetWindowShape(*this, shape_);
}

void ClockWindow::onLinePressed(QWidget* line, Qt::MouseButton button, bool onZoneLine) {
    // Any button moves the window; the right button opens the popup once the
    // move is over, which is why it never hands the move to the window system.
    savesMoves_ = true;
    std::function<void()> onEnd;
    if (button == Qt::RightButton) {
        onEnd = [this, onZoneLine] { menu_.exec(mapToGlobal(popupPoint(onZoneLine))); };
    }
    // Where the program may place its window, it follows the pointer itself:
    // a window manager's move, started once the press has become a drag,
    // leaves out the travel before it started (seen under openbox, even with
    // the window moved first). Where only the window system may move windows
    // (Wayland), the left button hands the move over to it.
    static const bool onlySystemMoves = QGuiApplication::platformName().startsWith("wayland");
    mover_.startMove(this, line, button, QCursor::pos(), button == Qt::LeftButton && onlySystemMoves,
                     std::move(onEnd));
}

QPoint ClockWindow::popupPoint(bool fromZoneLine) const {
    return QPoint(0, fromZoneLine ? lines_.zoneLineMenuTop() : height());
}

void ClockWindow::keyPressEvent(QKeyEvent* event) {
    // Keyboard users reach the menu with the context-menu key or Shift+F10.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier))) {
        event->accept();
        menu_.exec(mapToGlobal(popupPoint(false)));
        return;
    }
    QWidget::keyPressEvent(event);
}

void ClockWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        menu_.exec(mapToGlobal(popupPoint(false)));
        return;
    }
    event->ignore();
}

void ClockWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (savesMoves_) moveSave_.start();
}

}  // namespace horvane
