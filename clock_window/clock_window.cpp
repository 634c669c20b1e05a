#include "clock_window/clock_window.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QResizeEvent>

#include "clock_window/label_style.h"
#include "places/my_places_menu.h"
#include "places/pinned_places_model.h"
#include "clock_window/menu_marks.h"
#include "resources/resource_paths.h"

namespace horvane {

namespace {

// The style caches a pixmap for every look a menu item has had; at Qt's
// default limit the cache fills 10 MiB over weeks of menu use, and emptying
// it after each menu still let memory climb without end (Qt 6.4 keeps the
// emptied entries' keys). A small limit keeps the decorations cached and the
// cache's own periodic purge drops what was pushed out.
constexpr int kPixmapCacheKiB = 64;

}  // namespace

ClockWindow::ClockWindow(ClockWindowServices services, ClockSettings settings, QWidget* parent)
    // Borderless (the clock draws its own frame), with a taskbar button, and
    // above other windows from its first show on.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      services_(std::move(services)),
      settings_(std::move(settings)),
      zones_(settings_.zoneRules, services_.shortDatePattern),
      displayTick_(*services_.time, this),
      noticeTimer_(this),
      zoneMenuRefresh_(this),
      moveSave_(this) {
    setObjectName("ClockWindow");
    // Named, so tests can find them.
    displayTick_.setObjectName("displayTick");
    noticeTimer_.setObjectName("noticeTimer");
    zoneMenuRefresh_.setObjectName("zoneMenuRefresh");
    QPixmapCache::setCacheLimit(kPixmapCacheKiB);
    setWindowTitle("test");
    setWindowIcon(HorvaneIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    QFont font("Arial", 9);
    font.setBold(true);
    setFont(font);
    resize(211, 99);
    setBackColour(Qt::black);
    createElements();
    menu_ = BuildClockMenu();
    places_ = std::make_unique<PinnedPlacesModel>(*services_.settings);
    myPlacesMenu_ = new MyPlacesMenu(
        *places_, [this](const PlaceId& place) { return placeCaption(place); }, menu_.displayedTime);
    menu_.displayedTime->addMenu(myPlacesMenu_);
    menu_.myPlaces = myPlacesMenu_;
    GroupMenuChoices(menu_);
    connectHandlers();
}

ClockWindow::~ClockWindow() = default;

namespace {

// A centred plain-text label in the clock's yellow; `opaque` fills its
// background with `background`.
QLabel* MakeLabel(QWidget* parent, const char* name, QColor background, bool opaque) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(0);
    label->setIndent(0);
    label->setTextFormat(Qt::PlainText);
    SetTextColour(*label, Qt::yellow);
    SetBackgroundColour(*label, background);
    label->setAutoFillBackground(opaque);
    return label;
}

void SetUpTimer(QTimer& timer, int intervalMs) {
    timer.setInterval(intervalMs);
    timer.setTimerType(Qt::CoarseTimer);
}

}  // namespace

void ClockWindow::createElements() {
    // The load sizes the time line to a sample time.
    timeLine_ = MakeLabel(this, "timeLine", QColor(64, 64, 64), false);
    timeLine_->setGeometry(50, 8, 37, 14);

    zoneLine_ = MakeLabel(this, "zoneLine", Qt::black, false);
    zoneLine_->setGeometry(52, 32, 57, 25);

    zoneAbbreviation_ = MakeLabel(this, "zoneAbbreviation", Qt::black, true);
    QFont abbreviationFont("Arial");
    abbreviationFont.setPointSizeF(8.25);
    abbreviationFont.setBold(true);
    zoneAbbreviation_->setFont(abbreviationFont);
    zoneAbbreviation_->move(150, 20);
    FitToText(*zoneAbbreviation_);
    zoneAbbreviation_->hide();

    zoneLineChange_ = std::make_unique<ChangeAheadLine>(*zoneLine_);
    timeLineChange_ = std::make_unique<ChangeAheadLine>(*timeLine_);

    // Presses on the two time lines drag the window and open the popup menu.
    timeLine_->installEventFilter(this);
    zoneLine_->installEventFilter(this);

    displayTick_.start();
    SetUpTimer(noticeTimer_, services_.noticeMs);
    // Runs only while a region's submenu is open (see loadRegion).
    SetUpTimer(zoneMenuRefresh_, 100);
}

void ClockWindow::connectHandlers() {
    connect(&displayTick_, &SecondAlignedTimer::timeout, this, &ClockWindow::onDisplayTick);
    connect(&noticeTimer_, &QTimer::timeout, this, &ClockWindow::endNotice);
    connect(&zoneMenuRefresh_, &QTimer::timeout, this, &ClockWindow::refreshZoneMenuTimes);
    connectMenu();
    connect(places_.get(), &PinnedPlacesModel::changed, this, &ClockWindow::onPlacesChanged);
    connect(places_.get(), &PinnedPlacesModel::displayedPlaceRemoved, this,
            &ClockWindow::onDisplayedPlaceRemoved);
    connect(myPlacesMenu_, &MyPlacesMenu::displayRequested, this, &ClockWindow::showPlace);
    connect(myPlacesMenu_, &MyPlacesMenu::addRequested, this, &ClockWindow::openPlaceSearch);
    moveSave_.setSingleShot(true);
    moveSave_.setInterval(500);
    connect(&moveSave_, &QTimer::timeout, this, &ClockWindow::saveSettings);
}

bool ClockWindow::eventFilter(QObject* watched, QEvent* event) {
    // A press soon after the one before arrives as a double click; it is a
    // press all the same (a right click right after the menu closed).
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const auto onPlaceLine = [this, watched] {
        return watched->parent() == this && watched->objectName() == QLatin1String("placeLine");
    };
    if (press && (watched == timeLine_ || watched == zoneLine_ || onPlaceLine())) {
        // Other buttons do nothing, but no press reaches the window beneath.
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) {
            return true;
        }
        onLabelPressed(static_cast<QWidget*>(watched), button, watched == zoneLine_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ClockWindow::setBackColour(QColor colour) {
    backColour_ = colour;
    clearDrawing();
}

namespace {

// An image of `size` device-independent pixels at `ratio` device pixels each.
QImage DeviceImage(QSize size, qreal ratio, QColor fill) {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

}  // namespace

void ClockWindow::clearDrawing() {
    // Drawn at the screen's resolution, so a scale factor enlarges the
    // frame without enlarging its pixels.
    const qreal ratio = devicePixelRatioF();
    if (image_.isNull() || image_.devicePixelRatio() != ratio) {
        image_ = DeviceImage(size(), ratio, backColour_);
    } else {
        image_.fill(backColour_);
    }
    update();
}

void ClockWindow::fillDrawing(const QRect& area, QColor colour) {
    QPainter(&image_).fillRect(area, colour);
    update();
}

void ClockWindow::drawBox(const QRect& box, QColor colour) {
    fillDrawing(QRect(box.left(), box.top(), box.width(), 1), colour);
    fillDrawing(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    fillDrawing(QRect(box.left(), box.top(), 1, box.height()), colour);
    fillDrawing(QRect(box.right(), box.top(), 1, box.height()), colour);
}

void ClockWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void ClockWindow::resizeEvent(QResizeEvent* event) {
    // The drawing image keeps what was drawn; a larger window shows the
    // background colour in the new area until the frame is drawn again.
    const QSize wanted = event->size().expandedTo(image_.deviceIndependentSize().toSize());
    if (wanted * image_.devicePixelRatio() != image_.size()) {
        QImage grown = DeviceImage(wanted, image_.devicePixelRatio(), backColour_);
        QPainter(&grown).drawImage(0, 0, image_);
        image_ = grown;
    }
    QWidget::resizeEvent(event);
}

}  // namespace horvane
