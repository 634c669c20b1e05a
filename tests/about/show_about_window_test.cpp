/*
 * Tests how OpenAboutWindow keeps a single About window. A second call while one is open returns
 * that window with its photo and its language unchanged. Closing destroys the window, so the next
 * call builds a fresh one at photo 0 in the language then installed. Each test finds the window
 * through CurrentAboutWindow, and the fixture closes any window still open so that none reaches
 * the next test.
 */
#include "about/show_about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "about/about_window.h"
#include "about_window_fixture.h"
#include "lang/interface_language.h"

namespace horvane {
namespace {

class OpenAboutWindowTest : public AboutWindowTest {
  protected:
    void TearDown() override {
        // CloseNow runs before the base TearDown, so a test that stops at a failed assertion still
        // leaves no open window behind.
        if (AboutWindow* open = CurrentAboutWindow()) CloseNow(open);
        AboutWindowTest::TearDown();
    }

    static int AboutWindowCount() {
        int count = 0;
        // Counts by type among all top-level widgets, so a second About window would be counted
        // even while CurrentAboutWindow still returned the first.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<AboutWindow*>(widget)) ++count;
        }
        return count;
    }
};

TEST_F(OpenAboutWindowTest, OpeningTwiceKeepsOneWindowWithItsState) {
    OpenAboutWindow();
    AboutWindow* first = CurrentAboutWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->showNextPhoto();
    first->showNextPhoto();

    OpenAboutWindow();
    EXPECT_EQ(CurrentAboutWindow(), first);
    EXPECT_EQ(AboutWindowCount(), 1);
    // Two showNextPhoto calls from photo 0 give 2; a rebuilt window would be back at 0.
    EXPECT_EQ(first->photoIndex(), 2);
}

TEST_F(OpenAboutWindowTest, ClosingDestroysTheWindowAndReopeningStartsAfresh) {
    InterfaceLanguage interfaceLanguage;
    ASSERT_TRUE(interfaceLanguage.use(Language::German));
    OpenAboutWindow();
    AboutWindow* first = CurrentAboutWindow();
    ASSERT_NE(first, nullptr);
    first->showNextPhoto();
    ASSERT_TRUE(interfaceLanguage.use(Language::Dutch));
    // With Dutch installed, reopening returns the existing window, so its credits keep the German
    // text chosen when it was built.
    OpenAboutWindow();  // still the German window
    EXPECT_TRUE(first->rightCredits()->text().startsWith("Danke an\n"));

    CloseNow(first);
    EXPECT_EQ(CurrentAboutWindow(), nullptr);
    EXPECT_EQ(AboutWindowCount(), 0);

    OpenAboutWindow();
    AboutWindow* second = CurrentAboutWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->photoIndex(), 0);
    // The new window reads the language installed now, which is Dutch.
    EXPECT_TRUE(second->rightCredits()->text().startsWith("Met dank aan\n"));
}

TEST_F(OpenAboutWindowTest, OpensInTheInstalledLanguage) {
    InterfaceLanguage interfaceLanguage;
    ASSERT_TRUE(interfaceLanguage.use(Language::French));
    OpenAboutWindow();
    AboutWindow* window = CurrentAboutWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->rightCredits()->text().startsWith(QString::fromUtf8("Remerciements à \n")));
}

}  // namespace
}  // namespace horvane
