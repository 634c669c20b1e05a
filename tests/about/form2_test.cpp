/*
 * Checks Form2, an About window driven by a numbered step method and by the global LangIndex,
 * against the same pixels as the About window. Its captions keep "\r\n" line breaks in Caption()
 * while the shown text has plain line breaks. Each test opens one form through Open, with the
 * language read from LangIndex at that time, and TearDown closes the form if it is still alive.
 * The texts are compared with the per-language tables from AboutTextsFor.
 */
#include "about/form2.h"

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

// Uses the view's size, so a view that is not null-terminated converts correctly.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect Rect(int left, int top, int width, int height) {
    return QRect(left, top, width, height);
}

class Form2Test : public AboutWindowTest {
  protected:
    void SetUp() override {
        AboutWindowTest::SetUp();
        // The expected pixels below are those of a 96-DPI screen.
        ASSERT_EQ(TwipsPerPixelX(), 15);
    }
    void TearDown() override {
        // form_ is a QPointer: null once a closed form has been deleted.
        if (form_) CloseNow(form_);
        AboutWindowTest::TearDown();
    }

    Form2& Open() {
        // The form picks its language from whatever LangIndex holds now.
        form_ = new Form2;
        form_->show();
        return *form_;
    }

    // The indices of the photos not hidden.
    static std::vector<int> ShownPhotos(const Form2& form) {
        std::vector<int> shown;
        for (int k = 0; k < kPhotoCount; ++k) {
            if (!form.image(k)->isHidden()) shown.push_back(k);
        }
        return shown;
    }

    QPointer<Form2> form_;
};

TEST_F(Form2Test, WindowIsAFixedSizeIndependentWindowWithACloseBoxOnly) {
    Form2& form = Open();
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
    EXPECT_TRUE(form.timer1()->isActive());
    EXPECT_EQ(form.timer1()->interval(), 5000);
}

TEST_F(Form2Test, LoadShowsPhotoZeroCentredWithCaptionBelowAndPlacesTheCredits) {
    Form2& form = Open();
    EXPECT_EQ(form.photoIndex(), 0);
    EXPECT_EQ(ShownPhotos(form), std::vector<int>{0});
    // 30 = (460 - 400) / 2 across; the vertical place is 170 less half the photo's height.
    EXPECT_EQ(form.image(0)->geometry(), Rect(30, 36, 400, 267));  // 170 - 133.5, to even
    EXPECT_EQ(form.label1()->geometry(), Rect(0, 308, 460, 23));
    EXPECT_EQ(form.label3()->geometry(), Rect(0, 357, 216, 125));
    EXPECT_EQ(form.label2()->geometry(), Rect(216, 355, 230, 125));
    EXPECT_EQ(form.shape1()->geometry(), Rect(8, 352, 446, 81));
    EXPECT_EQ(form.shape1()->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    // The same colour, bold font and centring on all three labels.
    for (Label* label : {form.label1(), form.label2(), form.label3()}) {
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(242, 242, 214));
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.75);
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    }
}

// Every photo element keeps its picture's size and sits at its own place; the
// caption follows the photo on show.
TEST_F(Form2Test, EachPhotoIsCentredAndCarriesItsCaptionFivePixelsBelow) {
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
    Form2& form = Open();
    for (int k = 0; k < kPhotoCount; ++k) {
        // Calls the timer's handler directly to step one photo.
        if (k > 0) form.Timer1_Timer();
        ASSERT_EQ(form.photoIndex(), k);
        EXPECT_EQ(form.image(k)->geometry(), cases[k].photo) << "photo " << k;
        EXPECT_EQ(form.label1()->y(), cases[k].captionTop) << "photo " << k;
    }
}

TEST_F(Form2Test, ElevenTicksRunThroughAllPhotosAndWrapToZero) {
    Form2& form = Open();
    // Table 0 is the English one, the language the form shows here.
    const AboutLanguageTexts& english = *AboutTextsFor(0);
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1};
    for (int index : expected) {
        form.Timer1_Timer();
        EXPECT_EQ(form.photoIndex(), index);
        EXPECT_EQ(ShownPhotos(form), std::vector<int>{index});
        // Caption() is compared because it returns the text as set, with any "\r\n" kept.
        EXPECT_EQ(form.label1()->Caption(), Utf8(english.photo_captions[index]));
    }
}

TEST_F(Form2Test, TheTimerAdvancesTheSlideshow) {
    Form2& form = Open();
    // With a 1-ms interval the first tick comes almost at once.
    form.timer1()->setInterval(1);
    QElapsedTimer waited;
    waited.start();
    // Polls for up to 2000 ms, waking at most every 50 ms, until the photo changes.
    while (form.photoIndex() == 0 && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // EXPECT_NE rather than a fixed index: the timer keeps running and may step more than once
    // before the check.
    EXPECT_NE(form.photoIndex(), 0);
}

TEST_F(Form2Test, GermanWindowShowsGermanCreditsAndCaptions) {
    // Index 2 selects the German table, as the AboutTextsFor(2) call below shows.
    LangIndex = 2;
    Form2& form = Open();
    const AboutLanguageTexts& german = *AboutTextsFor(2);
    EXPECT_EQ(form.label2()->Caption(),
              "Danke an\r\nOrlisk (es)   Orlisk (de)\r\n"
              "Orlisk (fr)   Orlisk (nl)");
    // Only the note line comes from the German table; the version and developers lines are the
    // same strings as in English.
    EXPECT_EQ(form.label3()->Caption(), "Horvane 1.00 by Orlisk\r\nThe Horvane developers\r\n" +
                                            Utf8(german.note_line) +
                                            "\r\nhttps://horvane.github.io/");
    EXPECT_EQ(form.label1()->Caption(), Utf8(german.photo_captions[0]));
    // Lines show as line breaks.
    EXPECT_EQ(form.label2()->text().count('\n'), 2);
    EXPECT_FALSE(form.label2()->text().contains('\r'));
}

TEST_F(Form2Test, FrenchThanksWordKeepsItsTrailingBlank) {
    // Index 3 is French.
    LangIndex = 3;
    Form2& form = Open();
    EXPECT_TRUE(form.label2()->Caption().startsWith(QString::fromUtf8("Remerciements à \r\n")));
}

TEST_F(Form2Test, LanguageSwitchDoesNotReachAnOpenWindow) {
    LangIndex = 2;
    Form2& form = Open();
    // Changed after the form has opened, so it must not reach the texts the form already holds.
    LangIndex = 4;
    form.Timer1_Timer();
    EXPECT_TRUE(form.label2()->Caption().startsWith("Danke an\r\n"));
    // The step after opening takes caption 1 from the German table, not from table 4.
    EXPECT_EQ(form.label1()->Caption(), Utf8(AboutTextsFor(2)->photo_captions[1]));
}

TEST_F(Form2Test, UnknownLanguageSetsNoLanguageTextsAndStillRuns) {
    // 7 is past the five tables (0 to 4), so the form has no language texts to set.
    LangIndex = 7;
    Form2& form = Open();
    EXPECT_EQ(form.label1()->Caption(), "");
    EXPECT_EQ(form.label3()->Caption(), "");
    // With no language the right block holds only the translator names, with no thanks line.
    EXPECT_EQ(form.label2()->Caption(), Utf8(TranslatorCreditsText()));
    // Ten steps bring the index round to 0 again, with only that photo shown.
    for (int tick = 0; tick < kPhotoCount; ++tick) form.Timer1_Timer();
    EXPECT_EQ(form.photoIndex(), 0);
    EXPECT_EQ(ShownPhotos(form), std::vector<int>{0});
}

// A caption wider than the window would wrap out of its one-line label, and a
// note or credit line wider than its block would wrap across the outline.
TEST_F(Form2Test, CaptionsAndNoteLinesFitOnOneLine) {
    Form2& form = Open();
    const QFontMetrics metrics(form.label1()->font());
    // The left block's width less the outline's inset on both sides.
    const int noteRoom = form.label3()->width() - 2 * form.shape1()->x();
    // Checks the five tables 0 to 4 against the one open form, since every language uses the same
    // label widths.
    for (int lang = 0; lang < 5; ++lang) {
        const AboutLanguageTexts& texts = *AboutTextsFor(lang);
        for (std::string_view caption : texts.photo_captions) {
            EXPECT_LE(metrics.horizontalAdvance(Utf8(caption)), form.label1()->width()) << caption;
        }
        EXPECT_LE(metrics.horizontalAdvance(Utf8(texts.note_line)), noteRoom) << texts.note_line;
    }
    // Caption() keeps "\r\n", so it is split on the pair rather than on "\n".
    for (const QString& line : form.label2()->Caption().split("\r\n")) {
        EXPECT_LE(metrics.horizontalAdvance(line), form.label2()->width()) << line.toStdString();
    }
}

}  // namespace
}  // namespace horvane
