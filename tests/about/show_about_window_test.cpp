#include "about/show_about_window.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "about/form2.h"
#include "about_window_fixture.h"
#include "platform/label.h"

namespace horvane {
namespace {

class ShowAboutWindowTest : public AboutWindowTest {
  protected:
    void TearDown() override {
        if (Form2* open = OpenAboutWindow()) CloseNow(open);
        AboutWindowTest::TearDown();
    }

    static int Form2Count() {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<Form2*>(widget)) ++count;
        }
        return count;
    }
};

TEST_F(ShowAboutWindowTest, OpeningTwiceKeepsOneWindowWithItsState) {
    ShowAboutWindow();
    Form2* first = OpenAboutWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->Timer1_Timer();
    first->Timer1_Timer();

    ShowAboutWindow();
    EXPECT_EQ(OpenAboutWindow(), first);
    EXPECT_EQ(Form2Count(), 1);
    EXPECT_EQ(first->photoIndex(), 2);
}

TEST_F(ShowAboutWindowTest, ClosingDestroysTheWindowAndReopeningStartsAfresh) {
    LangIndex = 2;
    ShowAboutWindow();
    Form2* first = OpenAboutWindow();
    ASSERT_NE(first, nullptr);
    first->Timer1_Timer();
    LangIndex = 4;
    ShowAboutWindow();  // still the German window
    EXPECT_TRUE(first->label2()->Caption().startsWith("Danke an\r\n"));

    CloseNow(first);
    EXPECT_EQ(OpenAboutWindow(), nullptr);
    EXPECT_EQ(Form2Count(), 0);

    ShowAboutWindow();
    Form2* second = OpenAboutWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->photoIndex(), 0);
    EXPECT_TRUE(second->label2()->Caption().startsWith("Met dank aan\r\n"));
}

}  // namespace
}  // namespace horvane
