#include "clock_window/clock_window.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QResizeEvent>

#include <cmath>

#include "platform/text_numbers.h"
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

Form1::Form1(Form1Services services, QWidget* parent)
    : QWidget(parent, FlagsForStyle(WindowStyleWords{}, false)), services_(std::move(services)),
      dateFormat_(services_.shortDatePattern),
      endpoints_(ReadEndpoints(*services_.settings)) {
    setObjectName("Form1");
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
    SetBackColor(0x000000);
    CreateElements();
    menu = BuildMenuTree(this);
    ConnectHandlers();
}

Form1::~Form1() = default;

void Form1::CreateElements() {
    lblUTC = new Label(this);
    lblUTC->setObjectName("lblUTC");
    lblUTC->SetForeColor(0x00FFFF);
    lblUTC->SetBackColor(0x404040);
    lblUTC->SetOpaque(false);
    lblUTC->Move(50, 8, 37, 14);
    lblUTC->SetAutoSize(true);
    lblUTC->SetCaption("Label1");

    lblZone = new Label(this);
    lblZone->setObjectName("lblZone");
    QFont zoneFont("Arial");
    zoneFont.setPointSizeF(8.25);
    zoneFont.setBold(true);
    lblZone->setFont(zoneFont);
    lblZone->SetForeColor(0x00FFFF);
    lblZone->SetBackColor(0x000000);
    lblZone->SetOpaque(true);
    lblZone->Move(150, 20, 5, 14);
    lblZone->SetAutoSize(true);
    lblZone->hide();

    lblTZ = new Label(this);
    lblTZ->setObjectName("lblTZ");
    lblTZ->SetForeColor(0x00FFFF);
    lblTZ->SetBackColor(0x000000);
    lblTZ->SetOpaque(false);
    lblTZ->Move(52, 32, 57, 25);

    Timer1 = new SecondAlignedTimer(*services_.time, true, this);
    Timer2 = new FormTimer(services_.intervals.noticeMs, false, this);
    Timer3 = new FormTimer(services_.intervals.minuteMs, true, this);
    Timer4 = new FormTimer(services_.intervals.firstCheckMs, false, this);
    // Runs only while a region's submenu is open (see mnuCtry_Click).
    Timer5 = new FormTimer(100, false, this);

    ucDnLoad = new UserControl1(this);
    ucDnLoad->setObjectName("ucDnLoad");
    probe_ = new ConnectivityProbe(this);
}

void Form1::ConnectHandlers() {
    connect(Timer1, &SecondAlignedTimer::Timer, this, &Form1::Timer1_Timer);
    connect(Timer2, &FormTimer::Timer, this, &Form1::Timer2_Timer);
    connect(Timer3, &FormTimer::Timer, this, &Form1::Timer3_Timer);
    connect(Timer4, &FormTimer::Timer, this, &Form1::Timer4_Timer);
    connect(Timer5, &FormTimer::Timer, this, &Form1::Timer5_Timer);
    connect(ucDnLoad, &UserControl1::Complete, this, &Form1::ucDnLoad_Complete);
    connect(ucDnLoad, &UserControl1::NoImage, this, &Form1::ucDnLoad_NoImage);
    connect(probe_, &ConnectivityProbe::Finished, this, &Form1::ProbeFinished);
    connect(menu.mnuUpdate, &MenuItem::Click, this, &Form1::mnuUpdate_Click);
    connect(menu.mnuDnLoad, &MenuItem::Click, this, &Form1::mnuDnLoad_Click);
    menu.mnuCtry.OnClick([this](int i) { mnuCtry_Click(i); });
    for (MenuItem* region : menu.mnuCtry.Items()) {
        connect(region->Submenu(), &QMenu::aboutToHide, this,
                [this, i = region->Index()] { ZoneRegionMenuClosed(i); });
    }
    for (int region = 0; region < static_cast<int>(menu.zoneArrays.size()); ++region) {
        menu.zoneArrays[static_cast<std::size_t>(region)].OnClick(
            [this, region](int i) { mnuZone_Click(region, i); });
    }
    connect(lblUTC, &Label::MouseDown, this, &Form1::lblUTC_MouseDown);
    connect(lblTZ, &Label::MouseDown, this, &Form1::lblTZ_MouseDown);
    menu.mnuTime.OnClick([this](int i) { mnuTime_Click(i); });
    menu.mnuTxtColor.OnClick([this](int i) { mnuTxtColor_Click(i); });
    menu.mnuFrame.OnClick([this](int i) { mnuFrame_Click(i); });
    menu.mnuLang.OnClick([this](int i) { mnuLang_Click(i); });
    connect(menu.mnuMin, &MenuItem::Click, this, &Form1::mnuMin_Click);
    connect(menu.mnuMinimize, &MenuItem::Click, this, &Form1::mnuMinimize_Click);
    connect(menu.mnuAbout, &MenuItem::Click, this, &Form1::mnuAbout_Click);
    connect(menu.mnuExit, &MenuItem::Click, this, &Form1::mnuExit_Click);
    moveSave_.setSingleShot(true);
    moveSave_.setInterval(500);
    connect(&moveSave_, &QTimer::timeout, this, &Form1::SaveSettings);
}

// The clock's size comes from its own layout only: each size is also its
// least and greatest, so the window manager offers no resizing or maximising.
void Form1::SetWidthTwips(double twips) {
    setFixedSize(static_cast<int>(RoundHalfEven(twips / TwipsX)), height());
}

void Form1::SetHeightTwips(double twips) {
    setFixedSize(width(), static_cast<int>(RoundHalfEven(twips / TwipsY)));
}

void Form1::SetBackColor(std::uint32_t bgr) {
    backColor_ = bgr;
    Cls();
}

void Form1::Cls() {
    image_.fill(ColorFromBgr(backColor_));
    update();
}

void Form1::Line(int x1, int y1, int x2, int y2, std::uint32_t bgr) {
    QPainter p(&image_);
    p.setPen(QPen(ColorFromBgr(bgr), 0));
    p.drawLine(x1, y1, x2, y2);
    update();
}

void Form1::LineBox(int x1, int y1, int x2, int y2, std::uint32_t bgr) {
    QPainter p(&image_);
    p.setPen(QPen(ColorFromBgr(bgr), 0));
    p.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1));
    update();
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void Form1::resizeEvent(QResizeEvent* event) {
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
