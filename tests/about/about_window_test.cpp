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
        if (window_) CloseNow(window_);
        AboutWindowTest::TearDown();
    }

    AboutWindow& Open(int language = 0) {
        window_ = new AboutWindow(language);
        window_->show();
        return *window_;
    }

    // The indices of the photos not hidden.
    static std::vector<int> ShownPhotos(const AboutWindow& window) {
        std::vector<int> shown;
        for (int k = 0; k < kPhotoCount; ++k) {
            if (!window.photo(k)->isHidden()) shown.push_back(k);
        }
        return shown;
    }

    QPointer<AboutWindow> window_;
};

TEST_F(AboutWindowWidgetTest, WindowIsAFixedSizeIndependentWindowWithACloseBoxOnly) {
    AboutWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), "Horvane");
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_FALSE(window.isModal());
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(window.size(), QSize(460, 443));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(242, 242, 214));
    EXPECT_TRUE(window.slideTimer()->isActive());
    EXPECT_EQ(window.slideTimer()->interval(), 5000);
}

TEST_F(AboutWindowWidgetTest, LoadShowsPhotoZeroCentredWithCaptionBelowAndPlacesTheCredits) {
    AboutWindow& window = Open();
    EXPECT_EQ(window.photoIndex(), 0);
    EXPECT_EQ(ShownPhotos(window), std::vector<int>{0});
    EXPECT_EQ(window.photo(0)->geometry(), Rect(30, 36, 400, 267));  // 170 - 133.5, to even
    EXPECT_EQ(window.photoCaption()->geometry(), Rect(0, 308, 460, 23));
    EXPECT_EQ(window.leftCredits()->geometry(), Rect(0, 357, 216, 125));
    EXPECT_EQ(window.rightCredits()->geometry(), Rect(216, 355, 230, 125));
    EXPECT_EQ(window.creditsOutline()->geometry(), Rect(8, 352, 446, 81));
    EXPECT_EQ(window.creditsOutline()->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    for (const QLabel* label : {window.photoCaption(), window.rightCredits(), window.leftCredits()}) {
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(242, 242, 214));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        EXPECT_TRUE(label->autoFillBackground());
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
    AboutWindow& window = Open();
    for (int k = 0; k < kPhotoCount; ++k) {
        if (k > 0) window.showNextPhoto();
        ASSERT_EQ(window.photoIndex(), k);
        EXPECT_EQ(window.photo(k)->geometry(), cases[k].photo) << "photo " << k;
        EXPECT_EQ(window.photoCaption()->y(), cases[k].captionTop) << "photo " << k;
    }
}

TEST_F(AboutWindowWidgetTest, ElevenTicksRunThroughAllPhotosAndWrapToZero) {
    AboutWindow& window = Open();
    const AboutLanguageTexts& english = *AboutTextsFor(0);
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1};
    for (int index : expected) {
        window.showNextPhoto();
        EXPECT_EQ(window.photoIndex(), index);
        EXPECT_EQ(ShownPhotos(window), std::vector<int>{index});
        EXPECT_EQ(window.photoCaption()->text(), Utf8(english.photoCaptions[index]));
    }
}

TEST_F(AboutWindowWidgetTest, TheTimerAdvancesTheSlideshow) {
    AboutWindow& window = Open();
    window.slideTimer()->setInterval(1);
    QElapsedTimer waited;
    waited.start();
    while (window.photoIndex() == 0 && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_NE(window.photoIndex(), 0);
}

TEST_F(AboutWindowWidgetTest, GermanWindowShowsGermanCreditsAndCaptions) {
    AboutWindow& window = Open(2);
    const AboutLanguageTexts& german = *AboutTextsFor(2);
    EXPECT_EQ(window.rightCredits()->text(),
              "Danke an\nOrlisk (es)   Orlisk (de)\n"
              "Orlisk (fr)   Orlisk (nl)");
    EXPECT_EQ(window.leftCredits()->text(), "Horvane 1.00 by Orlisk\nThe Horvane developers\n" +
                                            Utf8(german.noteLine) +
                                            "\nhttps://horvane.github.io/");
    EXPECT_EQ(window.photoCaption()->text(), Utf8(german.photoCaptions[0]));
    // Lines show as line breaks.
    EXPECT_EQ(window.rightCredits()->text().count('\n'), 2);
    EXPECT_FALSE(window.rightCredits()->text().contains('\r'));
}

TEST_F(AboutWindowWidgetTest, FrenchThanksWordKeepsItsTrailingBlank) {
    AboutWindow& window = Open(3);
    EXPECT_TRUE(window.rightCredits()->text().startsWith(QString::fromUtf8("Remerciements à \n")));
}

TEST_F(AboutWindowWidgetTest, TheNextPhotoKeepsTheLanguageTheWindowOpenedIn) {
    AboutWindow& window = Open(2);
    window.showNextPhoto();
    EXPECT_TRUE(window.rightCredits()->text().startsWith("Danke an\n"));
    EXPECT_EQ(window.photoCaption()->text(), Utf8(AboutTextsFor(2)->photoCaptions[1]));
}

TEST_F(AboutWindowWidgetTest, UnknownLanguageSetsNoLanguageTextsAndStillRuns) {
    AboutWindow& window = Open(7);
    EXPECT_EQ(window.photoCaption()->text(), "");
    EXPECT_EQ(window.leftCredits()->text(), "");
    EXPECT_EQ(window.rightCredits()->text(), Utf8(TranslatorCreditsText()));
    for (int tick = 0; tick < kPhotoCount; ++tick) window.showNextPhoto();
    EXPECT_EQ(window.photoIndex(), 0);
    EXPECT_EQ(ShownPhotos(window), std::vector<int>{0});
}

// A caption wider than the window would wrap out of its one-line label, and a
// note or credit line wider than its block would wrap across the outline.
TEST_F(AboutWindowWidgetTest, CaptionsAndNoteLinesFitOnOneLine) {
    AboutWindow& window = Open();
    const QFontMetrics metrics(window.photoCaption()->font());
    const int noteRoom = window.leftCredits()->width() - 2 * window.creditsOutline()->x();
    for (int lang = 0; lang < 5; ++lang) {
        const AboutLanguageTexts& texts = *AboutTextsFor(lang);
        for (std::string_view caption : texts.photoCaptions) {
            EXPECT_LE(metrics.horizontalAdvance(Utf8(caption)), window.photoCaption()->width()) << caption;
        }
        EXPECT_LE(metrics.horizontalAdvance(Utf8(texts.noteLine)), noteRoom) << texts.noteLine;
    }
    for (const QString& line : window.rightCredits()->text().split("\n")) {
        EXPECT_LE(metrics.horizontalAdvance(line), window.rightCredits()->width()) << line.toStdString();
    }
}

}  // namespace
}  // namespace horvane
