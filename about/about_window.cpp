#include "about/about_window.h"


#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "about/about_layout.h"
#include "platform/utf8_text.h"
#include "app/program_values.h"
#include "app/version.h"
#include "platform/label.h"
#include "platform/screen_metrics.h"
#include "resources/resource_paths.h"

namespace horvane {

namespace {

const QColor kBackground(242, 242, 214);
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

Label* MakeCreditsLabel(QWidget* parent) {
    auto* label = new Label(parent);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    // Centred across, read from the top; long lines wrap inside the fixed box.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

void Place(QWidget* widget, const PixelRect& rect) {
    widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

}  // namespace

AboutWindow::AboutWindow() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Title bar with a close box only: no minimise or maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString::fromLatin1(kProductName));
    setWindowIcon(HorvaneIcon());

    for (int k = 0; k < kPhotoCount; ++k) {
        auto* image = new QLabel(this);
        image->setPixmap(FramedPhoto(k));
        photos_[static_cast<std::size_t>(k)] = image;
    }
    photoCaption_ = MakeCreditsLabel(this);
    leftCredits_ = MakeCreditsLabel(this);
    rightCredits_ = MakeCreditsLabel(this);

    // The outline lies over the credits labels, which are opaque, so that all
    // four of its sides show.
    creditsOutline_ = new QFrame(this);
    creditsOutline_->setFrameStyle(QFrame::Box | QFrame::Plain);
    creditsOutline_->setLineWidth(1);
    QPalette outline = creditsOutline_->palette();
    outline.setColor(QPalette::WindowText, kOutlineColour);
    creditsOutline_->setPalette(outline);
    creditsOutline_->setAttribute(Qt::WA_TransparentForMouseEvents);

    slideTimer_ = new QTimer(this);
    slideTimer_->setInterval(kSlideMs);
    connect(slideTimer_, &QTimer::timeout, this, &AboutWindow::showNextPhoto);

    load();
}

void AboutWindow::load() {
    QPalette window = palette();
    window.setColor(QPalette::Window, kBackground);
    setPalette(window);
    setAutoFillBackground(true);
    const int clientWidth = AboutClientWidth(LogicalDpiX());
    setFixedSize(clientWidth, kAboutClientHeight);

    Place(creditsOutline_, kCreditsOutlineRect);
    creditsOutline_->raise();

    for (Label* label : {photoCaption_, rightCredits_, leftCredits_}) {
        label->SetBackColor(BgrFromColor(kBackground));
        label->SetOpaque(true);
    }

    Place(leftCredits_, LeftCreditsRect(clientWidth));
    Place(rightCredits_, RightCreditsRect(clientWidth, leftCredits_->width()));

    // Outside the five languages the language texts stay empty; the rest still works.
    QString thanks;
    if (const AboutLanguageTexts* texts = AboutTextsFor(LangIndex)) {
        for (int k = 0; k < kPhotoCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            photoCaptions_[i] = FromUtf8(texts->photo_captions[i]);
        }
        thanks = FromUtf8(texts->thanks_word);
        leftCredits_->SetCaption(FromUtf8(LeftCreditsText(VersionText, texts->note_line)));
    }

    for (QLabel* image : photos_) {
        const QSize natural = image->pixmap().size();
        Place(image, PhotoRect(clientWidth, natural.width(), natural.height()));
        image->hide();
    }
    showPhoto(0);

    rightCredits_->SetCaption(thanks + FromUtf8(TranslatorCreditsText()));
    slideTimer_->start();
}

void AboutWindow::showNextPhoto() {
    int next = photoIndex_ + 1;
    if (next == kPhotoCount) next = 0;
    for (QLabel* image : photos_) image->hide();
    showPhoto(next);
}

void AboutWindow::showPhoto(int index) {
    photoIndex_ = index;
    QLabel* image = photos_[static_cast<std::size_t>(index)];
    image->show();
    Place(photoCaption_, CaptionRect(width(), {image->x(), image->y(), image->width(), image->height()}));
    photoCaption_->SetCaption(photoCaptions_[static_cast<std::size_t>(index)]);
}

}  // namespace horvane
