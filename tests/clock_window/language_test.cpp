// The interface language switch of the clock window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include "about/about_window.h"
#include "about/show_about_window.h"
#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/clock_window/support/expected_captions.h"

namespace horvane {
namespace {

using test_support::ClockWindowTest;
using test_support::ExpectCaptions;

// Adds nothing to ClockWindowTest; each test loads its own window.
class LanguageTest : public ClockWindowTest {};

TEST_F(LanguageTest, GermanRelabelsTheMenuAndTheNotices) {
    ClockWindow& clockWindow = Load();
    // Language 2 is German, and kLanguages[2] must be what the settings then hold. Each sync
    // notice comes as two lines: the word and the outcome.
    test_support::SetLanguage(clockWindow, 2);
    EXPECT_EQ(clockWindow.settings().language, kLanguages[2]);
    ExpectCaptions(clockWindow, test_support::kGermanCaptions);
    EXPECT_EQ(test_support::NoticeLines(clockWindow, true),
              QStringList({"Synchronisierung", "erfolgreich"}));
    EXPECT_EQ(test_support::NoticeLines(clockWindow, false),
              QStringList({"Synchronisierung", "fehlgeschlagen"}));
}

TEST_F(LanguageTest, SwitchingBackLeavesNoCaptionOfTheEarlierLanguage) {
    ClockWindow& clockWindow = Load();
    // Each earlier language is left for English at once, so any caption or notice line kept from
    // it fails the English checks.
    for (int lang : {3, 1, 4, 2}) {
        test_support::SetLanguage(clockWindow, lang);
        test_support::SetLanguage(clockWindow, 0);
        ExpectCaptions(clockWindow, test_support::kEnglishCaptions);
        EXPECT_EQ(test_support::NoticeLines(clockWindow, false).last(), "failed") << "after " << lang;
    }
}

// The About window takes the language the clock shows when it opens.
TEST_F(LanguageTest, AboutOpensInTheClocksLanguage) {
    ClockWindow& clockWindow = Load();
    test_support::SetLanguage(clockWindow, 2);
    test_support::ShowAbout(clockWindow);
    AboutWindow* about = CurrentAboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->rightCredits()->text().startsWith("Danke an\n"));
    about->close();
    // Runs the pending deferred deletions, so the closed About window is gone before
    // CurrentAboutWindow is asked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CurrentAboutWindow(), nullptr);
}

}  // namespace
}  // namespace horvane
