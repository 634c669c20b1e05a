#include "about/form2.h"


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

Form2::Form2() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Title bar with a close box only: no minimise or maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString::fromLatin1(kProductName));
    setWindowIcon(HorvaneIcon());

    for (int k = 0; k < kPhotoCount; ++k) {
        auto* image = new QLabel(this);
        image->setPixmap(FramedPhoto(k));
        Image1_[static_cast<std::size_t>(k)] = image;
    }
    Label1_ = MakeCreditsLabel(this);
    Label3_ = MakeCreditsLabel(this);
    Label2_ = MakeCreditsLabel(this);

    // The outline lies over the credits labels, which are opaque, so that all
    // four of its sides show.
    Shape1_ = new QFrame(this);
    Shape1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1_->setLineWidth(1);
    QPalette outline = Shape1_->palette();
    outline.setColor(QPalette::WindowText, kOutlineColour);
    Shape1_->setPalette(outline);
    Shape1_->setAttribute(Qt::WA_TransparentForMouseEvents);

    Timer1_ = new QTimer(this);
    Timer1_->setInterval(kSlideMs);
    connect(Timer1_, &QTimer::timeout, this, &Form2::Timer1_Timer);

    Form_Load();
}

void Form2::Form_Load() {
    QPalette window = palette();
    window.setColor(QPalette::Window, kBackground);
    setPalette(window);
    setAutoFillBackground(true);
    const int clientWidth = AboutClientWidth(TwipsPerPixelX());
    setFixedSize(clientWidth, kAboutClientHeight);

    Place(Shape1_, kCreditsOutlineRect);
    Shape1_->raise();

    for (Label* label : {Label1_, Label2_, Label3_}) {
        label->SetBackColor(BgrFromColor(kBackground));
        label->SetOpaque(true);
    }

    Place(Label3_, LeftCreditsRect(clientWidth));
    Place(Label2_, RightCreditsRect(clientWidth, Label3_->width()));

    // Outside the five languages the language texts stay empty; the rest still works.
    QString thanks;
    if (const AboutLanguageTexts* texts = AboutTextsFor(LangIndex)) {
        for (int k = 0; k < kPhotoCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            PhotoCaptions_[i] = FromUtf8(texts->photo_captions[i]);
        }
        thanks = FromUtf8(texts->thanks_word);
        Label3_->SetCaption(FromUtf8(LeftCreditsText(VersionText, texts->note_line)));
    }

    for (QLabel* image : Image1_) {
        const QSize natural = image->pixmap().size();
        Place(image, PhotoRect(clientWidth, natural.width(), natural.height()));
        image->hide();
    }
    ShowPhoto(0);

    Label2_->SetCaption(thanks + FromUtf8(TranslatorCreditsText()));
    Timer1_->start();
}

void Form2::Timer1_Timer() {
    int next = PhotoIndex_ + 1;
    if (next == kPhotoCount) next = 0;
    for (QLabel* image : Image1_) image->hide();
    ShowPhoto(next);
}

void Form2::ShowPhoto(int index) {
    PhotoIndex_ = index;
    QLabel* image = Image1_[static_cast<std::size_t>(index)];
    image->show();
    Place(Label1_, CaptionRect(width(), {image->x(), image->y(), image->width(), image->height()}));
    Label1_->SetCaption(PhotoCaptions_[static_cast<std::size_t>(index)]);
}

}  // namespace horvane
