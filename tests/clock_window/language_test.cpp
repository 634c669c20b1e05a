// The interface language switch of the clock window.
#include <gtest/gtest.h>

#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/clock_window/support/expected_captions.h"

namespace horvane {
namespace {

using test_support::ClockWindowTest;
using test_support::ExpectCaptions;

class LanguageTest : public ClockWindowTest {};

TEST_F(LanguageTest, GermanRelabelsTheMenuAndTheNotices) {
    Form1& form = Load();
    form.mnuLang_Click(2);
    EXPECT_EQ(LangIndex, 2);
    ExpectCaptions(form, test_support::kGermanCaptions);
    EXPECT_EQ(form.SyncOkLine1, "Synchronisierung");
    EXPECT_EQ(form.SyncOkLine2, "erfolgreich");
    EXPECT_EQ(form.SyncFailLine1, "Synchronisierung");
    EXPECT_EQ(form.SyncFailLine2, "fehlgeschlagen");
}

TEST_F(LanguageTest, SwitchingBackLeavesNoCaptionOfTheEarlierLanguage) {
    Form1& form = Load();
    for (int lang : {3, 1, 4, 2}) {
        form.mnuLang_Click(lang);
        form.mnuLang_Click(0);
        ExpectCaptions(form, test_support::kEnglishCaptions);
        EXPECT_EQ(form.SyncFailLine2, "failed") << "after " << lang;
    }
}

}  // namespace
}  // namespace horvane
