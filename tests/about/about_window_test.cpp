#include "about/about_window.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "about/about_texts.h"
#include "about_window_fixture.h"
#include "platform/label.h"
#include "platform/screen_metrics.h"

namespace horvane {
namespace {

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect Rect(int left, int top, int width, int height) {
    return QRect(left, top, width, height);
}

class AboutWindowWidgetTest : public AboutWindowTest {
  protected:
    void SetUp() override {
        AboutWindowTest::SetUp();
        // The expected pixels below are those of a 96-DPI screen.
        ASSERT_DOUBLE_EQ(LogicalDpiX(), 96.0);
    }
    void TearDown() override {
        if (form_) CloseNow(form_);
        AboutWindowTest::TearDown();
    }

    AboutWindow& Open() {
        form_ = new AboutWindow;
        form_->show();
        return *form_;
    }

    // The indices of the photos not hidden.
    static std::vector<int> ShownPhotos(const AboutWindow& form) {
        std::vector<int> shown;
        for (int k = 0; k < kPhotoCount; ++k) {
            if (!form.image(k)->isHidden()) shown.push_back(k);
        }
        return shown;
    }

    QPointer<AboutWindow> form_;
};

TEST_F(AboutWindowWidgetTest, WindowIsAFixedSizeIndependentWindowWithACloseBoxOnly) {
    AboutWindow& form = Open();
    EXPECT_EQ(form.windowTitle(), "Horvane");
    EXPECT_EQ(form.parentWidget(), nullptr);
    EXPECT_FALSE(form.isModal());
    EXPECT_TRUE(form.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(form.size(), QSize(460, 443));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(242, 242, 214));
    EXPECT_TRUE(form.slideTimer()->isActive());
    EXPECT_EQ(form.slideTimer()->interval(), 5000);
}

TEST_F(AboutWindowWidgetTest, LoadShowsPhotoZeroCentredWithCaptionBelowAndPlacesTheCredits) {
    AboutWindow& form = Open();
    EXPECT_EQ(form.photoIndex(), 0);
    EXPECT_EQ(ShownPhotos(form), std::vector<int>{0});
    EXPECT_EQ(form.image(0)->geometry(), Rect(30, 36, 400, 267));  // 170 - 133.5, to even
    EXPECT_EQ(form.photoCaption()->geometry(), Rect(0, 308, 460, 23));
    EXPECT_EQ(form.leftCredits()->geometry(), Rect(0, 357, 216, 125));
    EXPECT_EQ(form.rightCredits()->geometry(), Rect(216, 355, 230, 125));
    EXPECT_EQ(form.creditsOutline()->geometry(), Rect(8, 352, 446, 81));
    EXPECT_EQ(form.creditsOutline()->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    for (Label* label : {form.photoCaption(), form.rightCredits(), form.leftCredits()}) {
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(242, 242, 214));
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.75);
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    }
}

// Every photo element keeps its picture's size and sits at its own place; the
// caption follows the photo on show.
TEST_F(AboutWindowWidgetTest, EachPhotoIsCentredAndCarriesItsCaptionFivePixelsBelow) {
    struct Case {
        QRect photo;
        int captionTop;
    };
    const Case cases[kPhotoCount] = {
        {Rect(30, 36, 400, 267), 308}, {Rect(30, 20, 400, 300), 325},
        {Rect(62, 20, 337, 300), 325}, {Rect(30, 70, 400, 200), 275},
        {Rect(30, 22, 400, 296), 323}, {Rect(118, 20, 225, 300), 325},
        {Rect(30, 20, 400, 300), 325}, {Rect(30, 20, 400, 300), 325},
        {Rect(30, 26, 400, 287), 318}, {Rect(30, 20, 400, 299), 324},
    };
    AboutWindow& form = Open();
    for (int k = 0; k < kPhotoCount; ++k) {
        if (k > 0) form.showNextPhoto();
        ASSERT_EQ(form.photoIndex(), k);
        EXPECT_EQ(form.image(k)->geometry(), cases[k].photo) << "photo " << k;
        EXPECT_EQ(form.photoCaption()->y(), cases[k].captionTop) << "photo " << k;
    }
}

TEST_F(AboutWindowWidgetTest, ElevenTicksRunThroughAllPhotosAndWrapToZero) {
    AboutWindow& form = Open();
    const AboutLanguageTexts& english = *AboutTextsFor(0);
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1};
    for (int index : expected) {
        form.showNextPhoto();
        EXPECT_EQ(form.photoIndex(), index);
        EXPECT_EQ(ShownPhotos(form), std::vector<int>{index});
        EXPECT_EQ(form.photoCaption()->Caption(), Utf8(english.photo_captions[index]));
    }
}

TEST_F(AboutWindowWidgetTest, TheTimerAdvancesTheSlideshow) {
    AboutWindow& form = Open();
    form.slideTimer()->setInterval(1);
    QElapsedTimer waited;
    waited.start();
    while (form.photoIndex() == 0 && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_NE(form.photoIndex(), 0);
}

TEST_F(AboutWindowWidgetTest, GermanWindowShowsGermanCreditsAndCaptions) {
    LangIndex = 2;
    AboutWindow& form = Open();
    const AboutLanguageTexts& german = *AboutTextsFor(2);
    EXPECT_EQ(form.rightCredits()->Caption(),
              "Danke an\r\nOrlisk (es)   Orlisk (de)\r\n"
              "Orlisk (fr)   Orlisk (nl)");
    EXPECT_EQ(form.leftCredits()->Caption(), "Horvane 1.00 by Orlisk\r\nThe Horvane developers\r\n" +
                                            Utf8(german.note_line) +
                                            "\r\nhttps://horvane.github.io/");
    EXPECT_EQ(form.photoCaption()->Caption(), Utf8(german.photo_captions[0]));
    // Lines show as line breaks.
    EXPECT_EQ(form.rightCredits()->text().count('\n'), 2);
    EXPECT_FALSE(form.rightCredits()->text().contains('\r'));
}

TEST_F(AboutWindowWidgetTest, FrenchThanksWordKeepsItsTrailingBlank) {
    LangIndex = 3;
    AboutWindow& form = Open();
    EXPECT_TRUE(form.rightCredits()->Caption().startsWith(QString::fromUtf8("Remerciements à \r\n")));
}

TEST_F(AboutWindowWidgetTest, LanguageSwitchDoesNotReachAnOpenWindow) {
    LangIndex = 2;
    AboutWindow& form = Open();
    LangIndex = 4;
    form.showNextPhoto();
    EXPECT_TRUE(form.rightCredits()->Caption().startsWith("Danke an\r\n"));
    EXPECT_EQ(form.photoCaption()->Caption(), Utf8(AboutTextsFor(2)->photo_captions[1]));
}

TEST_F(AboutWindowWidgetTest, UnknownLanguageSetsNoLanguageTextsAndStillRuns) {
    LangIndex = 7;
    AboutWindow& form = Open();
    EXPECT_EQ(form.photoCaption()->Caption(), "");
    EXPECT_EQ(form.leftCredits()->Caption(), "");
    EXPECT_EQ(form.rightCredits()->Caption(), Utf8(TranslatorCreditsText()));
    for (int tick = 0; tick < kPhotoCount; ++tick) form.showNextPhoto();
    EXPECT_EQ(form.photoIndex(), 0);
    EXPECT_EQ(ShownPhotos(form), std::vector<int>{0});
}

// A caption wider than the window would wrap out of its one-line label, and a
// note or credit line wider than its block would wrap across the outline.
TEST_F(AboutWindowWidgetTest, CaptionsAndNoteLinesFitOnOneLine) {
    AboutWindow& form = Open();
    const QFontMetrics metrics(form.photoCaption()->font());
    const int noteRoom = form.leftCredits()->width() - 2 * form.creditsOutline()->x();
    for (int lang = 0; lang < 5; ++lang) {
        const AboutLanguageTexts& texts = *AboutTextsFor(lang);
        for (std::string_view caption : texts.photo_captions) {
            EXPECT_LE(metrics.horizontalAdvance(Utf8(caption)), form.photoCaption()->width()) << caption;
        }
        EXPECT_LE(metrics.horizontalAdvance(Utf8(texts.note_line)), noteRoom) << texts.note_line;
    }
    for (const QString& line : form.rightCredits()->Caption().split("\r\n")) {
        EXPECT_LE(metrics.horizontalAdvance(line), form.rightCredits()->width()) << line.toStdString();
    }
}

}  // namespace
}  // namespace horvane
