#include "clock_window/clock_window.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QResizeEvent>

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

ClockWindow::ClockWindow(ClockWindowServices services, QWidget* parent)
    // Borderless (the clock draws its own frame), with a taskbar button, and
    // above other windows from its first show on.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      services_(std::move(services)),
      dateFormat_(services_.shortDatePattern),
      endpoints_(ReadEndpoints(*services_.settings)) {
    setObjectName("ClockWindow");
    QPixmapCache::setCacheLimit(kPixmapCacheKiB);
    setWindowTitle("test");
    setWindowIcon(HorvaneIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    QFont font("Arial", 9);
    font.setBold(true);
    setFont(font);
    resize(211, 99);
    image_ = QImage(size(), QImage::Format_RGB32);
    setBackColour(0x000000);
    createElements();
    menu_ = BuildClockMenu();
    connectHandlers();
}

ClockWindow::~ClockWindow() = default;

void ClockWindow::createElements() {
    timeLine = new Label(this);
    timeLine->setObjectName("timeLine");
    timeLine->SetForeColor(0x00FFFF);
    timeLine->SetBackColor(0x404040);
    timeLine->SetOpaque(false);
    timeLine->Move(50, 8, 37, 14);
    timeLine->SetAutoSize(true);
    timeLine->SetCaption("Label1");

    zoneLine = new Label(this);
    zoneLine->setObjectName("zoneLine");
    QFont zoneFont("Arial");
    zoneFont.setPointSizeF(8.25);
    zoneFont.setBold(true);
    zoneLine->setFont(zoneFont);
    zoneLine->SetForeColor(0x00FFFF);
    zoneLine->SetBackColor(0x000000);
    zoneLine->SetOpaque(true);
    zoneLine->Move(150, 20, 5, 14);
    zoneLine->SetAutoSize(true);
    zoneLine->hide();

    zoneAbbreviation = new Label(this);
    zoneAbbreviation->setObjectName("zoneAbbreviation");
    zoneAbbreviation->SetForeColor(0x00FFFF);
    zoneAbbreviation->SetBackColor(0x000000);
    zoneAbbreviation->SetOpaque(false);
    zoneAbbreviation->Move(52, 32, 57, 25);

    displayTick = new SecondAlignedTimer(*services_.time, true, this);
    noticeTimer = new FormTimer(services_.intervals.noticeMs, false, this);
    minuteTimer = new FormTimer(services_.intervals.minuteMs, true, this);
    firstCheckTimer = new FormTimer(services_.intervals.firstCheckMs, false, this);
    // Runs only while a region's submenu is open (see loadRegion).
    zoneMenuRefresh = new FormTimer(100, false, this);

    downloader = new Downloader(this);
    downloader->setObjectName("downloader");
    probe_ = new ConnectivityProbe(this);
}

void ClockWindow::connectHandlers() {
    connect(displayTick, &SecondAlignedTimer::Timer, this, &ClockWindow::onDisplayTick);
    connect(noticeTimer, &FormTimer::Timer, this, &ClockWindow::endNotice);
    connect(minuteTimer, &FormTimer::Timer, this, &ClockWindow::onMinute);
    connect(firstCheckTimer, &FormTimer::Timer, this, &ClockWindow::runFirstCheck);
    connect(zoneMenuRefresh, &FormTimer::Timer, this, &ClockWindow::refreshZoneMenuTimes);
    connect(downloader, &Downloader::finished, this, &ClockWindow::onDownloadFinished);
    connect(downloader, &Downloader::failed, this, &ClockWindow::onDownloadFailed);
    connect(probe_, &ConnectivityProbe::finished, this, &ClockWindow::onProbeFinished);
    connectMenu();
    connect(timeLine, &Label::MouseDown, this, &ClockWindow::onTimeLinePressed);
    connect(zoneAbbreviation, &Label::MouseDown, this, &ClockWindow::onZoneAbbreviationPressed);
    moveSave_.setSingleShot(true);
    moveSave_.setInterval(500);
    connect(&moveSave_, &QTimer::timeout, this, &ClockWindow::saveSettings);
}

void ClockWindow::setBackColour(std::uint32_t bgr) {
    backColor_ = bgr;
    clearDrawing();
}

void ClockWindow::clearDrawing() {
    image_.fill(ColorFromBgr(backColor_));
    update();
}

void ClockWindow::drawLine(int x1, int y1, int x2, int y2, std::uint32_t bgr) {
    QPainter p(&image_);
    p.setPen(QPen(ColorFromBgr(bgr), 0));
    p.drawLine(x1, y1, x2, y2);
    update();
}

void ClockWindow::drawBox(int x1, int y1, int x2, int y2, std::uint32_t bgr) {
    QPainter p(&image_);
    p.setPen(QPen(ColorFromBgr(bgr), 0));
    p.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1));
    update();
}

void ClockWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void ClockWindow::resizeEvent(QResizeEvent* event) {
    // The drawing image keeps what was drawn; a larger window shows the
    // background colour in the new area until the frame is drawn again.
    const QSize wanted = event->size().expandedTo(image_.size());
    if (wanted != image_.size()) {
        QImage grown(wanted, QImage::Format_RGB32);
        grown.fill(ColorFromBgr(backColor_));
        QPainter(&grown).drawImage(0, 0, image_);
        image_ = grown;
    }
    QWidget::resizeEvent(event);
}

}  // namespace horvane
