#include "about/show_about_window.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "about/about_window.h"
#include "about_window_fixture.h"
#include "platform/label.h"

namespace horvane {
namespace {

class ShowAboutWindowTest : public AboutWindowTest {
  protected:
    void TearDown() override {
        if (AboutWindow* open = OpenAboutWindow()) CloseNow(open);
        AboutWindowTest::TearDown();
    }

    static int AboutWindowCount() {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<AboutWindow*>(widget)) ++count;
        }
        return count;
    }
};

TEST_F(ShowAboutWindowTest, OpeningTwiceKeepsOneWindowWithItsState) {
    ShowAboutWindow();
    AboutWindow* first = OpenAboutWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->showNextPhoto();
    first->showNextPhoto();

    ShowAboutWindow();
    EXPECT_EQ(OpenAboutWindow(), first);
    EXPECT_EQ(AboutWindowCount(), 1);
    EXPECT_EQ(first->photoIndex(), 2);
}

TEST_F(ShowAboutWindowTest, ClosingDestroysTheWindowAndReopeningStartsAfresh) {
    LangIndex = 2;
    ShowAboutWindow();
    AboutWindow* first = OpenAboutWindow();
    ASSERT_NE(first, nullptr);
    first->showNextPhoto();
    LangIndex = 4;
    ShowAboutWindow();  // still the German window
    EXPECT_TRUE(first->rightCredits()->Caption().startsWith("Danke an\r\n"));

    CloseNow(first);
    EXPECT_EQ(OpenAboutWindow(), nullptr);
    EXPECT_EQ(AboutWindowCount(), 0);

    ShowAboutWindow();
    AboutWindow* second = OpenAboutWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->photoIndex(), 0);
    EXPECT_TRUE(second->rightCredits()->Caption().startsWith("Met dank aan\r\n"));
}

}  // namespace
}  // namespace horvane
