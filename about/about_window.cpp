#include "about/about_window.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "about/about_layout.h"
#include "about/about_texts.h"
#include "platform/screen_metrics.h"
#include "resources/program_version.h"
#include "resources/resource_paths.h"

namespace horvane {

namespace {

const QColor kBackground(242, 242, 214);
const QColor kTextColour(0, 0, 0);
const QColor kOutlineColour(128, 128, 128);
constexpr int kSlideMs = 5000;

// The photo at its natural size with a single-line border drawn on its edge, so
// the element stays exactly as large as the picture.
QPixmap FramedPhoto(int index) {
    QPixmap photo(PhotoResourcePath(index));
    if (photo.isNull()) return photo;
    QPainter painter(&photo);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(photo.rect().adjusted(0, 0, -1, -1));
    return photo;
}

// The caption and the credits: bold black text on the window's colour. The
// labels are opaque so that the outline drawn over them shows all four sides.
QLabel* MakeTextLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    // Centred across, read from the top; long lines wrap inside the fixed box.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, kTextColour);
    colours.setColor(QPalette::Window, kBackground);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    return label;
}

void Place(QWidget* widget, const PixelRect& rect) {
    widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

}  // namespace

AboutWindow::AboutWindow() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed dialog: a title bar with a close box only, no minimise or
    // maximise, no resizing. A normal window asking for the close box alone
    // still gets both boxes from some window managers (openbox).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString::fromLatin1(kProductName));
    setWindowIcon(HorvaneIcon());
    QPalette window = palette();
    window.setColor(QPalette::Window, kBackground);
    setPalette(window);
    setAutoFillBackground(true);

    for (int k = 0; k < kPhotoCount; ++k) {
        auto* photo = new QLabel(this);
        photo->setPixmap(FramedPhoto(k));
        photo->hide();
        photos_[static_cast<std::size_t>(k)] = photo;
    }
    photoCaption_ = MakeTextLabel(this);
    leftCredits_ = MakeTextLabel(this);
    rightCredits_ = MakeTextLabel(this);

    // Created last, so it lies over the credits labels.
    creditsOutline_ = new QFrame(this);
    creditsOutline_->setFrameStyle(QFrame::Box | QFrame::Plain);
    creditsOutline_->setLineWidth(1);
    QPalette outline = creditsOutline_->palette();
    outline.setColor(QPalette::WindowText, kOutlineColour);
    creditsOutline_->setPalette(outline);
    creditsOutline_->setAttribute(Qt::WA_TransparentForMouseEvents);

    layOut();
    setTexts();
    showPhoto(0);

    slideTimer_ = new QTimer(this);
    slideTimer_->setInterval(kSlideMs);
    connect(slideTimer_, &QTimer::timeout, this, &AboutWindow::showNextPhoto);
    slideTimer_->start();
}

void AboutWindow::layOut() {
    const int clientWidth = AboutClientWidth(LogicalDpiX());
    setFixedSize(clientWidth, kAboutClientHeight);

    Place(creditsOutline_, kCreditsOutlineRect);
    Place(leftCredits_, LeftCreditsRect(clientWidth));
    Place(rightCredits_, RightCreditsRect(clientWidth, leftCredits_->width()));
    for (QLabel* photo : photos_) {
        const QSize natural = photo->pixmap().size();
        Place(photo, PhotoRect(clientWidth, natural.width(), natural.height()));
    }
}

void AboutWindow::setTexts() {
    photoCaptions_ = PhotoCaptions();
    leftCredits_->setText(LeftCreditsText(QString::fromStdString(MakeVersionText())));
    rightCredits_->setText(RightCreditsText());
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes it, as it does a dialog.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AboutWindow::showNextPhoto() {
    photos_[static_cast<std::size_t>(photoIndex_)]->hide();
    showPhoto(photoIndex_ + 1 == kPhotoCount ? 0 : photoIndex_ + 1);
}

void AboutWindow::showPhoto(int index) {
    photoIndex_ = index;
    QLabel* photo = photos_[static_cast<std::size_t>(index)];
    photo->show();
    Place(photoCaption_,
          CaptionRect(width(), {photo->x(), photo->y(), photo->width(), photo->height()}));
    photoCaption_->setText(photoCaptions_[static_cast<std::size_t>(index)]);
}

}  // namespace horvane
