// The "Add a place" window driven from the keyboard as a user would: typing,
// arrows, Enter and Escape, on Qt's offscreen platform.
#include "places/place_search_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <chrono>
#include <string_view>

#include "fixed_time_source.h"
#include "lang/interface_language.h"
#include "places/open_place_search_window.h"
#include "places_settings_fixture.h"
#include "tests/lang/qstring_printer.h"
#include "tests/support/icu_names.h"
#include "tests/support/wait_limit.h"
#include "zones/geo/world_cities.h"

namespace horvane {
namespace {

using namespace std::chrono;
using namespace std::string_view_literals;

// Text with any characters, NUL included.
QString Utf16(std::u16string_view text) {
    // The explicit length keeps embedded NULs, as in u"Lima\0x"sv, which a NUL-terminated read
    // would cut short.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// 12:00 UTC: 17:30 in Kolkata, 17:45 in Kathmandu, 13:00 in Berlin.
const UtcInstant kNoon = sys_days{2026y / January / 15} + 12h;
// Expected times are formatted through this same locale, so the expectations follow whatever short
// format Qt uses for it.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Each test gets a fresh PinnedPlacesModel over the fixture's temporary settings store, and the
// clock is fixed at kNoon.
class PlaceSearchWindowTest : public test_support::PlacesSettingsTest {
  protected:
    void SetUp() override {
        // Runs first so that the temporary settings folder exists before the model reads
        // settings_.
        PlacesSettingsTest::SetUp();
        model_ = std::make_unique<PinnedPlacesModel>(*settings_);
    }
    // The window is shown before it is returned so that visibility checks and key events act on a
    // live widget; the test owns it through the unique_ptr.
    std::unique_ptr<PlaceSearchWindow> Open(const QLocale& locale = kEnglish) {
        auto window = std::make_unique<PlaceSearchWindow>(*model_, time_, locale);
        window->show();
        return window;
    }
    // Children are found by object name; a renamed object makes findChild return null, and Status
    // dereferences it at once.
    static QLineEdit* Field(const QWidget& window) {
        return window.findChild<QLineEdit*>("placeSearchField");
    }
    static QTreeWidget* Results(const QWidget& window) {
        return window.findChild<QTreeWidget*>("placeResults");
    }
    static QString Status(const QWidget& window) {
        return window.findChild<QLabel*>("placeSearchStatus")->text();
    }
    // "Kolkata | India | 5:30 PM | UTC+5:30"
    static QString Row(const QTreeWidgetItem* item) {
        // "(none)" puts a missing current item into the failure message instead of crashing.
        if (!item) return "(none)";
        QStringList columns;
        for (int column = 0; column < item->columnCount(); ++column) columns << item->text(column);
        return columns.join(" | ");
    }
    static QString Current(const QWidget& window) { return Row(Results(window)->currentItem()); }
    static QString EnglishTime(int hour, int minute) {
        return kEnglish.toString(QTime(hour, minute), QLocale::ShortFormat);
    }
    // Whether the window leaves the screen, waited for: under Wine on a busy
    // machine one was seen still showing right after the key that closed it.
    static bool Closes(const QWidget& window) {
        // qWaitFor processes events while it polls, up to kWaitMs; false means the window was
        // still visible at the limit.
        return QTest::qWaitFor([&] { return !window.isVisible(); }, test_support::kWaitMs);
    }

    // Tests move this clock with Set; the window reads its times from it.
    test_support::FixedTimeSource time_{kNoon};
    std::unique_ptr<PinnedPlacesModel> model_;
};

// Finds places by country, by UTC offset text and by city name. New York at noon UTC in January
// shows 7:00 at UTC−5.
TEST_F(PlaceSearchWindowTest, TypingFindsThePlaceWithItsCountryTimeAndOffset) {
    const struct {
        const char* query;
        QString first;
    } cases[] = {
        {"germany", "Berlin | Germany | " + EnglishTime(13, 0) + " | UTC+1"},
        {"india", "Kolkata | India | " + EnglishTime(17, 30) + " | UTC+5:30"},
        {"+5:45", "Kathmandu | Nepal | " + EnglishTime(17, 45) + " | UTC+5:45"},
        {"New York", "New York | United States | " + EnglishTime(7, 0) + " | UTC\u22125"},
    };
    auto window = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // Clearing between queries makes each query start from an empty field.
        Field(*window)->clear();
        QTest::keyClicks(Field(*window), c.query);
        // ASSERT, so that topLevelItem(0) is never read from an empty list.
        ASSERT_GT(Results(*window)->topLevelItemCount(), 0);
        EXPECT_EQ(Row(Results(*window)->topLevelItem(0)), c.first);
        // The best match is chosen, ready for Enter.
        EXPECT_EQ(Current(*window), c.first);
        EXPECT_TRUE(Status(*window).isEmpty());
    }
}

// Pasted through the clipboard and the platform paste keys, so this exercises the field's own
// paste handling rather than setText.
TEST_F(PlaceSearchWindowTest, PastedTextIsOneLineAsItLooks) {
    // White space of any kind folds into one blank; control and format
    // characters, which show as nothing, are dropped: the field holds what
    // it shows, and that is what is searched.
    const struct {
        QString pasted;
        QString field;
        const char* firstFound;  // null: nothing
    } cases[] = {
        {Utf16(u"Lima\0x"sv), "Limax", nullptr},
        {Utf16(u"Lima\0"sv), "Lima", "Lima"},
        {Utf16(u"Lima\n"sv), "Lima ", "Lima"},
        {Utf16(u"\r\nLima\r\n\r\n"sv), " Lima ", "Lima"},
        {Utf16(u"New\tYork"sv), "New York", "New York"},
        {Utf16(u"New \t \n York"sv), "New York", "New York"},
        {Utf16(u"New\u00a0\u2028York"sv), "New York", "New York"},
        {Utf16(u"Li\u200bma\u202e"sv), "Lima", "Lima"},
        {Utf16(u"\x1b[2JLima\x07\x7f"sv), "[2JLima", nullptr},
        {Utf16(u"\u0085S\u00e3o\u0091 Paulo"sv), Utf16(u" S\u00e3o Paulo"sv),
         test_support::kIcuNames ? "S\u00e3o Paulo" : "Sao Paulo"},
        {Utf16(u"\t\n\r"sv), " ", nullptr},
    };
    auto window = Open();
    QLineEdit* field = Field(*window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        field->clear();
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keySequence(field, QKeySequence::Paste);
        EXPECT_EQ(field->text(), c.field);
        // The field was cleared before each paste, so after the paste the cursor is at the end of
        // the text.
        EXPECT_EQ(field->cursorPosition(), c.field.size()) << "the cursor after what was pasted";
        QTreeWidget* results = Results(*window);
        if (c.firstFound == nullptr) {
            EXPECT_EQ(results->topLevelItemCount(), 0);
        } else {
            ASSERT_GT(results->topLevelItemCount(), 0);
            EXPECT_EQ(results->topLevelItem(0)->text(0), c.firstFound);
        }
    }

    // Pasted into the middle of a word, the rest stays where it was.
    field->setText("Saopaulo");
    // The cursor sits after "Sao". The two newlines fold into one blank, and the cursor ends just
    // past that blank, at 4.
    field->setCursorPosition(3);
    QGuiApplication::clipboard()->setText("\n\n");
    QTest::keySequence(field, QKeySequence::Paste);
    EXPECT_EQ(field->text(), "Sao paulo");
    EXPECT_EQ(field->cursorPosition(), 4);
    // Typed blanks fold as well.
    field->clear();
    // The two blanks are typed one key at a time, yet the field keeps only one.
    QTest::keyClicks(field, "New  York");
    EXPECT_EQ(field->text(), "New York");
}

TEST_F(PlaceSearchWindowTest, EnterPinsTheChosenPlaceAndCloses) {
    auto window = Open();
    QTest::keyClicks(Field(*window), "india");
    // Return pins the current item. Stored reads through a new store, which shows that the pin
    // reached the settings file.
    QTest::keyClick(Field(*window), Qt::Key_Return);
    EXPECT_EQ(Ids(*model_), QStringList{"Asia/Kolkata"});
    EXPECT_EQ(Stored("Pinned"), "Asia/Kolkata");
    EXPECT_TRUE(Closes(*window)) << "the window stayed open";
    // Pinning closes the window as accepted; Escape, below, closes it as rejected.
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(PlaceSearchWindowTest, ArrowsChooseAmongTheResults) {
    auto window = Open();
    QTest::keyClicks(Field(*window), "germany");
    QTreeWidget* results = Results(*window);
    ASSERT_GE(results->topLevelItemCount(), 2);
    const QString first = Row(results->topLevelItem(0));
    const QString second = Row(results->topLevelItem(1));
    QTest::keyClick(Field(*window), Qt::Key_Down);
    EXPECT_EQ(Current(*window), second);
    QTest::keyClick(Field(*window), Qt::Key_Up);
    EXPECT_EQ(Current(*window), first);
    QTest::keyClick(Field(*window), Qt::Key_Up);  // not past the first
    EXPECT_EQ(Current(*window), first);
    QTest::keyClick(Field(*window), Qt::Key_Down);
    // The keys move the choice; the text typed stays.
    EXPECT_EQ(Field(*window)->text(), "germany");
    // Key_Enter pins just as Return does; the second result for "germany" is Büsingen.
    QTest::keyClick(Field(*window), Qt::Key_Enter);
    EXPECT_EQ(Ids(*model_), QStringList{"Europe/Busingen"});
}

// A city from the world data shows its state before its country, and its whole city id is what
// gets pinned.
TEST_F(PlaceSearchWindowTest, ACityOfTheWorldIsFoundWithItsStateAndPinned) {
    if (!HasWorldCities()) GTEST_SKIP() << "built without the world's cities";
    auto window = Open();
    QTest::keyClicks(Field(*window), "Munich");
    EXPECT_EQ(Current(*window), "Munich | Bavaria, Germany | " + EnglishTime(13, 0) + " | UTC+1");
    QTest::keyClick(Field(*window), Qt::Key_Return);
    EXPECT_EQ(Stored("Pinned"), "city:2867714:Europe/Berlin:48.1374:11.5755:Munich");
    EXPECT_EQ(Ids(*model_), QStringList{"city:2867714:Europe/Berlin:48.1374:11.5755:Munich"});
}

TEST_F(PlaceSearchWindowTest, EscapeClosesWithoutPinning) {
    auto window = Open();
    QTest::keyClicks(Field(*window), "india");
    QTest::keyClick(Field(*window), Qt::Key_Escape);
    EXPECT_TRUE(Closes(*window)) << "the window stayed open";
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_TRUE(model_->pinned().places().empty());
    // "(absent)" is Stored's default, so the Pinned key was never written.
    EXPECT_EQ(Stored("Pinned"), "(absent)");
}

// A place that is already pinned is still listed. It is disabled, has a tooltip and has accessible
// text that says so, and the selection skips it.
TEST_F(PlaceSearchWindowTest, APlacePinnedAlreadyIsShownButNotOfferedAgain) {
    ASSERT_TRUE(model_->pin(PlaceId::zone("Asia/Kolkata").value()));
    auto window = Open();
    QTest::keyClicks(Field(*window), "india");
    QTreeWidget* results = Results(*window);
    ASSERT_GE(results->topLevelItemCount(), 2);
    const QTreeWidgetItem* kolkata = results->topLevelItem(0);
    EXPECT_EQ(kolkata->text(0), "Kolkata");
    EXPECT_FALSE(kolkata->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(kolkata->toolTip(0), "Already in My places");
    EXPECT_TRUE(
        kolkata->data(0, Qt::AccessibleTextRole).toString().endsWith("Already in My places"));
    // The next place is chosen instead, and the arrows never reach Kolkata.
    const QString second = Row(results->topLevelItem(1));
    EXPECT_EQ(Current(*window), second);
    QTest::keyClick(Field(*window), Qt::Key_Up);
    // Up cannot move onto the disabled first row, so the choice stays on the second row.
    EXPECT_EQ(Current(*window), second);

    // Removed from the menu while the window is open: offered again.
    ASSERT_TRUE(model_->unpin(PlaceId::zone("Asia/Kolkata").value()));
    // The window follows the model while open: the row is enabled again without retyping.
    EXPECT_TRUE(results->topLevelItem(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(Current(*window), second);  // the choice stays where it was
    QTest::keyClick(Field(*window), Qt::Key_Up);
    // Now that it is enabled, Up reaches Kolkata, and Return pins it.
    QTest::keyClick(Field(*window), Qt::Key_Return);
    EXPECT_EQ(Ids(*model_), QStringList{"Asia/Kolkata"});
}

TEST_F(PlaceSearchWindowTest, WithEveryPlaceTakenItSaysSoAndPinsNothing) {
    // Eight pins reach the limit named in the status; a catalogue row counts as a place just like
    // a zone.
    for (const char* id : {"Asia/Tokyo", "Europe/Paris", "row:1:1", "Europe/Berlin",
                           "America/Chicago", "Pacific/Auckland", "Africa/Cairo", "Asia/Dubai"}) {
        ASSERT_TRUE(model_->pin(Id(id)));
    }
    auto window = Open();
    EXPECT_EQ(Status(*window), "8 places at most: remove one to add another.");
    QTest::keyClicks(Field(*window), "india");
    // Results are still listed, but the add button is disabled, Return does nothing and the window
    // stays open.
    EXPECT_GT(Results(*window)->topLevelItemCount(), 0);  // still there to look at
    EXPECT_FALSE(window->findChild<QPushButton*>("addPlaceButton")->isEnabled());
    QTest::keyClick(Field(*window), Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(model_->pinned().contains(Id("Asia/Kolkata")));

    // One removed elsewhere: the window takes a place again.
    ASSERT_TRUE(model_->unpin(Id("Asia/Tokyo")));
    EXPECT_TRUE(Status(*window).isEmpty());
    QTest::keyClick(Field(*window), Qt::Key_Return);
    EXPECT_TRUE(model_->pinned().contains(Id("Asia/Kolkata")));
    EXPECT_TRUE(Closes(*window)) << "the window stayed open";
}

// The status is empty before any typing, shows "No place found" when a query matches nothing, and
// clears again when the field is emptied.
TEST_F(PlaceSearchWindowTest, NothingFoundSaysSo) {
    auto window = Open();
    EXPECT_TRUE(Status(*window).isEmpty());
    QTest::keyClicks(Field(*window), "xqzzy");
    EXPECT_EQ(Results(*window)->topLevelItemCount(), 0);
    EXPECT_EQ(Status(*window), "No place found");
    EXPECT_FALSE(window->findChild<QPushButton*>("addPlaceButton")->isEnabled());
    QTest::keyClick(Field(*window), Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    Field(*window)->clear();
    EXPECT_TRUE(Status(*window).isEmpty());
}

// A catalogue row is found by its description, which fills both name columns. 19:00 is noon at
// UTC+7. The add button pins the row as Return would.
TEST_F(PlaceSearchWindowTest, ARowOfTheZoneMenuCanBePinned) {
    auto window = Open();
    QTest::keyClicks(Field(*window), "indochina");
    EXPECT_EQ(Current(*window),
              "Indochina Peninsula | Indochina Peninsula | " + EnglishTime(19, 0) + " | UTC+7");
    window->findChild<QPushButton*>("addPlaceButton")->click();
    EXPECT_EQ(Ids(*model_), QStringList{"row:9:1"});
    EXPECT_EQ(Stored("Pinned"), "row:9:1");
}

TEST_F(PlaceSearchWindowTest, AScreenReaderFindsTheFieldTheListAndEachPlace) {
    auto window = Open();
    EXPECT_EQ(window->windowTitle(), "Add a place");
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Field(*window));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), "Find a place");
    // The field's description mentions an offset written like "+5:30", so a screen reader hears
    // how offsets can be typed.
    EXPECT_TRUE(field->text(QAccessible::Description).contains("+5:30"));
    EXPECT_EQ(Field(*window)->placeholderText(), "City, country, time zone or UTC offset");

    QTest::keyClicks(Field(*window), "india");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Results(*window));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), "Places found");
    // Asserted before cellAt is called, because a list without a table interface would have no
    // cells to read.
    ASSERT_NE(list->tableInterface(), nullptr);
    QAccessibleInterface* cell = list->tableInterface()->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    // The accessible name of a cell joins the columns with ", " where Row uses " | ".
    EXPECT_EQ(cell->text(QAccessible::Name),
              "Kolkata, India, " + EnglishTime(17, 30) + ", UTC+5:30");
}

// With the German interface and a German locale, the texts are German, "deutschland" finds Berlin,
// and the time is in 24-hour form.
TEST_F(PlaceSearchWindowTest, SpeaksTheInterfaceLanguage) {
    InterfaceLanguage german;
    ASSERT_TRUE(german.use(Language::German));
    auto window = Open(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(window->windowTitle(), "Ort hinzufügen");
    EXPECT_EQ(Field(*window)->accessibleName(), "Ort suchen");
    QTest::keyClicks(Field(*window), "deutschland");
    EXPECT_EQ(Current(*window), "Berlin | Deutschland | 13:00 | UTC+1");
    Field(*window)->clear();
    QTest::keyClicks(Field(*window), "xqzzy");
    EXPECT_EQ(Status(*window), "Kein Ort gefunden");
}

// The clock starts 100 ms before noon, so Kolkata shows 17:29. After the clock passes the minute,
// the row must change to 17:30 by itself within kWaitMs, with no new typing.
TEST_F(PlaceSearchWindowTest, TheTimesFollowTheClockMinuteByMinute) {
    time_.Set(kNoon - 100ms);
    auto window = Open();
    QTest::keyClicks(Field(*window), "india");
    EXPECT_EQ(Current(*window), "Kolkata | India | " + EnglishTime(17, 29) + " | UTC+5:30");
    time_.Set(kNoon + 100ms);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Current(*window).contains(EnglishTime(17, 30)); },
                        test_support::kWaitMs))
        << Current(*window).toStdString();
}

TEST_F(PlaceSearchWindowTest, OneWindowAtATimeGoneOnceClosed) {
    // The window is not owned by the test: it is kept as the current window, and a second open
    // call returns the same one.
    PlaceSearchWindow* window = OpenPlaceSearchWindow(*model_, time_, kEnglish, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(CurrentPlaceSearchWindow(), window);
    EXPECT_EQ(OpenPlaceSearchWindow(*model_, time_, kEnglish, nullptr), window);
    QTest::keyClicks(Field(*window), "india");
    QTest::keyClick(Field(*window), Qt::Key_Return);
    // After Return, CurrentPlaceSearchWindow becomes null once the closed window has been deleted.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return CurrentPlaceSearchWindow() == nullptr; }, test_support::kWaitMs))
        << "the closed window was not deleted";
    EXPECT_EQ(Ids(*model_), QStringList{"Asia/Kolkata"});
}

}  // namespace
}  // namespace horvane
