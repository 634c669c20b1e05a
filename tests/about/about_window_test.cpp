/*
 * Opens the real About window on a 96-DPI screen and checks its frame and flags, its layout in
 * pixels and its slideshow, whether driven by hand or by its timer. It also checks the texts in
 * each language, that the window keeps the language it opened in, and its keys. Each test opens
 * one window through Open, which installs the language first; TearDown closes whatever window is
 * still alive.
 */
#include "about/about_window.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "about/about_texts.h"
#include "about_window_fixture.h"
#include "lang/interface_language.h"
#include "platform/screen_metrics.h"
#include "tests/support/wait_limit.h"

namespace horvane {
namespace {

QRect Rect(int left, int top, int width, int height) {
    return QRect(left, top, width, height);
}

// Holds the installed interface language and the open window for the length of one test.
class AboutWindowWidgetTest : public AboutWindowTest {
  protected:
    void SetUp() override {
        AboutWindowTest::SetUp();
        // The expected pixels below are those of a 96-DPI screen.
        ASSERT_DOUBLE_EQ(LogicalDpiX(), 96.0);
    }
    void TearDown() override {
        // window_ is a QPointer, so it is null once the window has been deleted; only a window
        // still alive is closed here.
        if (window_) CloseNow(window_);
        AboutWindowTest::TearDown();
    }

    // The window in `language`, installed as the interface language.
    AboutWindow& Open(Language language = Language::English) {
        // EXPECT rather than ASSERT, because this helper returns a reference and cannot return
        // early.
        EXPECT_TRUE(interfaceLanguage_.use(language));
        // No parent; the window deletes itself on close, which is why window_ is a QPointer rather
        // than an owner.
        window_ = new AboutWindow();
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

    InterfaceLanguage interfaceLanguage_;
    QPointer<AboutWindow> window_;
};

TEST_F(AboutWindowWidgetTest, WindowIsAFixedSizeIndependentWindowWithACloseBoxOnly) {
    AboutWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), "Horvane");
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_FALSE(window.isModal());
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
    // 460 is the client width AboutClientWidth gives at 96 DPI.
    EXPECT_EQ(window.size(), QSize(460, 443));
    // Equal minimum and maximum sizes mean the user cannot resize it.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // A fixed dialog: window managers draw a normal window's minimise and
    // maximise boxes whatever its hints say.
    EXPECT_EQ(window.windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(242, 242, 214));
    EXPECT_TRUE(window.slideTimer()->isActive());
    // Five seconds per photo.
    EXPECT_EQ(window.slideTimer()->interval(), 5000);
}

TEST_F(AboutWindowWidgetTest, LoadShowsPhotoZeroCentredWithCaptionBelowAndPlacesTheCredits) {
    AboutWindow& window = Open();
    EXPECT_EQ(window.photoIndex(), 0);
    EXPECT_EQ(ShownPhotos(window), std::vector<int>{0});
    EXPECT_EQ(window.photo(0)->geometry(), Rect(30, 36, 400, 267));  // 170 - 133.5, to even
    // The caption spans the whole width and starts five pixels under the photo: 36 + 267 + 5 =
    // 308.
    EXPECT_EQ(window.photoCaption()->geometry(), Rect(0, 308, 460, 23));
    EXPECT_EQ(window.leftCredits()->geometry(), Rect(0, 357, 216, 125));
    EXPECT_EQ(window.rightCredits()->geometry(), Rect(216, 355, 230, 125));
    EXPECT_EQ(window.creditsOutline()->geometry(), Rect(8, 352, 446, 81));
    EXPECT_EQ(window.creditsOutline()->palette().color(QPalette::WindowText),
              QColor(128, 128, 128));
    for (const QLabel* label :
         {window.photoCaption(), window.rightCredits(), window.leftCredits()}) {
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(242, 242, 214));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        EXPECT_TRUE(label->autoFillBackground());
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.75);
        // All three labels share one colour scheme, one font and centring, which the fit test
        // below relies on when it measures them with a single font.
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
    // Each caption top is the photo's top plus its height plus five, e.g. 20 + 300 + 5 = 325 and
    // 70 + 200 + 5 = 275; photo 3 sits at 170 - 100 = 70.
    const Case cases[kPhotoCount] = {
        {Rect(30, 36, 400, 267), 308}, {Rect(30, 20, 400, 300), 325},
        {Rect(62, 20, 337, 300), 325}, {Rect(30, 70, 400, 200), 275},
        {Rect(30, 22, 400, 296), 323}, {Rect(118, 20, 225, 300), 325},
        {Rect(30, 20, 400, 300), 325}, {Rect(30, 20, 400, 300), 325},
        {Rect(30, 26, 400, 287), 318}, {Rect(30, 20, 400, 299), 324},
    };
    AboutWindow& window = Open();
    for (int k = 0; k < kPhotoCount; ++k) {
        // Steps by calling the slideshow's step directly instead of waiting on the timer.
        if (k > 0) window.showNextPhoto();
        ASSERT_EQ(window.photoIndex(), k);
        EXPECT_EQ(window.photo(k)->geometry(), cases[k].photo) << "photo " << k;
        EXPECT_EQ(window.photoCaption()->y(), cases[k].captionTop) << "photo " << k;
    }
}

TEST_F(AboutWindowWidgetTest, ElevenTicksRunThroughAllPhotosAndWrapToZero) {
    AboutWindow& window = Open();
    // Read while English is installed by Open, so index k of this array is photo k's caption.
    const std::array<QString, kPhotoCount> english = PhotoCaptions();
    // Ten photos: after 9 the index wraps to 0, and the eleventh step gives 1 again.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1};
    for (int index : expected) {
        window.showNextPhoto();
        EXPECT_EQ(window.photoIndex(), index);
        EXPECT_EQ(ShownPhotos(window), std::vector<int>{index});
        EXPECT_EQ(window.photoCaption()->text(), english[static_cast<std::size_t>(index)]);
    }
}

TEST_F(AboutWindowWidgetTest, TheTimerAdvancesTheSlideshow) {
    AboutWindow& window = Open();
    QTimer& timer = *window.slideTimer();
    // One turn, then the timer stops: ten quick turns would bring photo 0 back.
    QObject::connect(&timer, &QTimer::timeout, &timer, &QTimer::stop);
    // A 1-ms interval keeps the wait short.
    timer.setInterval(1);
    // Waits at most kWaitMs for the first change of photo.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.photoIndex() != 0; }, test_support::kWaitMs))
        << "the timer did not turn the photo";
    // Exactly one step, because the connection above stops the timer after its first timeout.
    EXPECT_EQ(window.photoIndex(), 1);
}

TEST_F(AboutWindowWidgetTest, EnglishWindowShowsTheCreditsLineByLine) {
    AboutWindow& window = Open();
    EXPECT_EQ(window.leftCredits()->text(),
              "Horvane 1.00 by Orlisk\nThe Horvane developers\nKeeps your PC clock right.\n"
              "https://horvane.github.io/");
    EXPECT_EQ(window.rightCredits()->text(),
              "Thanks to\nOrlisk (es)   Orlisk (de)\nOrlisk (fr)   Orlisk (nl)");
    EXPECT_EQ(window.photoCaption()->text(), "Golden dune grass above a blue sea");
}

TEST_F(AboutWindowWidgetTest, GermanWindowShowsGermanCreditsAndCaptions) {
    AboutWindow& window = Open(Language::German);
    EXPECT_EQ(window.rightCredits()->text(),
              "Danke an\nOrlisk (es)   Orlisk (de)\n"
              "Orlisk (fr)   Orlisk (nl)");
    EXPECT_EQ(window.leftCredits()->text(),
              QString::fromUtf8("Horvane 1.00 by Orlisk\nDie Entwickler von Horvane\n"
                                "Hält die Uhr Ihres PCs genau.\nhttps://horvane.github.io/"));
    EXPECT_EQ(window.photoCaption()->text(),
              QString::fromUtf8("Goldenes Dünengras über blauem Meer"));
    // Lines show as line breaks.
    EXPECT_FALSE(window.rightCredits()->text().contains('\r'));
}

TEST_F(AboutWindowWidgetTest, ThanksWordsOfEveryLanguage) {
    // The thanks word each language puts in front of the translator names, with its line break.
    const std::pair<Language, const char*> thanks[] = {
        {Language::English, "Thanks to\n"},  {Language::Spanish, "Gracias a\n"},
        {Language::German, "Danke an\n"},    {Language::French, "Remerciements à \n"},
        {Language::Dutch, "Met dank aan\n"},
    };
    for (const auto& [language, word] : thanks) {
        AboutWindow& window = Open(language);
        // The French thanks word keeps its trailing blank.
        EXPECT_TRUE(window.rightCredits()->text().startsWith(QString::fromUtf8(word))) << word;
        // Closed before the next Open replaces window_, since TearDown closes only the last one.
        CloseNow(&window);
    }
}

// The window keeps the language it opened in: the next photo, and a later
// switch of the interface language, change none of its texts.
TEST_F(AboutWindowWidgetTest, KeepsTheLanguageItOpenedIn) {
    AboutWindow& window = Open(Language::German);
    // Captured while German is still installed, to compare with after the switch.
    const std::array<QString, kPhotoCount> german = PhotoCaptions();
    const QString left = window.leftCredits()->text();
    ASSERT_TRUE(interfaceLanguage_.use(Language::Dutch));
    // Delivers any posted LanguageChange events, so a window that retranslated on them would
    // already show Dutch.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    window.showNextPhoto();
    EXPECT_TRUE(window.rightCredits()->text().startsWith("Danke an\n"));
    EXPECT_EQ(window.leftCredits()->text(), left);
    // One step after opening shows photo 1, still with its German caption.
    EXPECT_EQ(window.photoCaption()->text(), german[1]);
}

TEST_F(AboutWindowWidgetTest, EscapeClosesIt) {
    AboutWindow& window = Open();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &escape);
    // Runs the deletion the close posted, so window_ becomes null only if Escape closed the
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window_.isNull());
}

TEST_F(AboutWindowWidgetTest, OtherKeysLeaveItOpen) {
    AboutWindow& window = Open();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Q}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &press);
    }
    // Any close posted by these keys would delete the window here, and window_ would turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window_.isNull());
    EXPECT_TRUE(window.isVisible());
}

// A caption wider than the window would wrap out of its one-line label, and a
// note or credit line wider than its block would wrap across the outline.
TEST_F(AboutWindowWidgetTest, CaptionsAndCreditLinesFitOnOneLineInEveryLanguage) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        AboutWindow& window = Open(language);
        // One font serves for all three labels, as the layout test shows.
        const QFontMetrics metrics(window.photoCaption()->font());
        for (const QString& caption : PhotoCaptions()) {
            EXPECT_LE(metrics.horizontalAdvance(caption), window.photoCaption()->width())
                << caption.toStdString();
        }
        // The left block's width less the outline's inset on both sides: 216 - 2 × 8 = 200 at 96
        // DPI.
        const int leftRoom = window.leftCredits()->width() - 2 * window.creditsOutline()->x();
        for (const QString& line : window.leftCredits()->text().split("\n")) {
            EXPECT_LE(metrics.horizontalAdvance(line), leftRoom) << line.toStdString();
        }
        for (const QString& line : window.rightCredits()->text().split("\n")) {
            EXPECT_LE(metrics.horizontalAdvance(line), window.rightCredits()->width())
                << line.toStdString();
        }
        CloseNow(&window);
    }
}

}  // namespace
}  // namespace horvane
