// The clock's popup menu on its own: its tree as it is made, each item tells
// its choice as a typed signal, the marks follow the settings it is given, an open region's times
// and "My places" follow the instant shown, and a change ahead is told on its
// zone's item. Items are chosen through QAction::trigger, as a click would.
#include "clock_window/clock_menu.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QSignalSpy>
#include <functional>
#include <string>
#include <vector>

#include "fake_time_source.h"
#include "places/pinned_places_model.h"
#include "platform/settings_store.h"
#include "tests/clock_window/support/menu_tree.h"
#include "tests/clock_window/support/temp_settings_folder.h"
#include "tests/lang/qstring_printer.h"
#include "zones/world_zones.h"
#include "zones/zone_catalogue.h"

namespace horvane {
namespace {

using test_support::LocalOf;
using test_support::UtcAt;

// Indices of the checked items, in list order; an empty result means nothing in the list is
// marked.
std::vector<int> Checked(const std::vector<QAction*>& items) {
    std::vector<int> checked;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked()) checked.push_back(static_cast<int>(i));
    }
    return checked;
}

// Each test builds the menu over a fake clock set to 12:00 UTC, the system zone rules and a
// pinned-places model in a temporary settings folder, and records every signal it emits in told_.
class ClockMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(settingsFolder_.IsValid());
        const auto utc = UtcAt(2009, 10, 14, 12, 0, 0);
        clock_.Set(utc, LocalOf(utc));
        // Every choice the menu tells, as text.
        connect("displayMode", &ClockMenu::displayModeChosen);
        connect("zone", &ClockMenu::zoneChosen);
        connect("placeSearch", &ClockMenu::placeSearchChosen);
        connect("checkNow", &ClockMenu::checkNowChosen);
        connect("update", &ClockMenu::updateChosen);
        connect("minimize", &ClockMenu::minimizeChosen);
        connect("startMinimized", &ClockMenu::startMinimizedChosen);
        connect("textColour", &ClockMenu::textColourChosen);
        connect("frame", &ClockMenu::frameChosen);
        connect("size", &ClockMenu::sizeChosen);
        connect("language", &ClockMenu::languageChosen);
        connect("about", &ClockMenu::aboutChosen);
        connect("close", &ClockMenu::closeChosen);
    }
    // Records each emission as the signal's word followed by one word per argument, joined by
    // spaces; the fold appends the arguments in order, and a signal without arguments records its
    // word alone.
    template <typename... Args>
    void connect(const char* signal, void (ClockMenu::*chosen)(Args...)) {
        QObject::connect(&menu_, chosen, [this, signal](Args... value) {
            QStringList words{signal};
            ((words << Word(value)), ...);
            told_ << words.join(' ');
        });
    }
    // Overload resolution picks one word per argument type: display modes and frames as their enum
    // numbers, places as their text, booleans as on or off, colours as #rrggbb, sizes as a
    // percentage and languages through LanguageNumber.
    static QString Word(DisplayMode mode) { return QString::number(static_cast<int>(mode)); }
    static QString Word(const PlaceId& place) { return place.text(); }
    static QString Word(bool on) { return on ? "on" : "off"; }
    static QString Word(QColor colour) { return colour.name(); }
    static QString Word(FrameStyle style) { return QString::number(static_cast<int>(style)); }
    static QString Word(int percent) { return QString::number(percent); }
    static QString Word(Language language) { return QString::number(LanguageNumber(language)); }

    const ClockMenuItems& Items() const { return menu_.items(); }
    // Looks for the submenu named place<N> under My places, then the named action in it; either
    // missing gives null, which the choice test reports.
    QAction* PlaceAction(int place, const char* name) const {
        QMenu* item = Items().myPlaces->findChild<QMenu*>(QStringLiteral("place%1").arg(place));
        return item ? item->findChild<QAction*>(name) : nullptr;
    }

    // Declaration order builds the settings folder, store and places before the menu, which is
    // constructed from the zones, places and clock.
    test_support::TempSettingsFolder settingsFolder_;
    SettingsStore store_{"Horvane"};
    PinnedPlacesModel places_{store_};
    test_support::FakeTimeSource clock_;
    const WorldZones zones_{ZoneRules::System, "M/d/yyyy"};
    ClockMenu menu_{zones_, places_, clock_};
    QStringList told_;
};

TEST_F(ClockMenuTest, PopupIsHiddenUntilOpened) {
    ASSERT_NE(Items().popup, nullptr);
    EXPECT_FALSE(Items().popup->isVisible());
}

TEST_F(ClockMenuTest, TreeAtCreation) {
    test_support::ExpectTree(Items(), test_support::DesignTree());
}

TEST_F(ClockMenuTest, ItemListsHaveTheirSizes) {
    const ClockMenuItems& menu = Items();
    EXPECT_EQ(menu.displayModes.size(), 3u);
    EXPECT_EQ(menu.textColours.size(), 14u);
    EXPECT_EQ(menu.frames.size(), 7u);
    EXPECT_EQ(menu.languages.size(), 5u);
    // Zones per region, Afghanistan .. South America.
    const std::size_t zoneCounts[] = {1, 9, 1, 5, 1, 5, 1, 1, 1, 1, 1, 1, 2, 1, 1, 8, 1, 1, 10, 6};
    ASSERT_EQ(menu.regions.size(), std::size(zoneCounts));
    for (std::size_t r = 0; r < std::size(zoneCounts); ++r) {
        EXPECT_EQ(menu.regions[r].zones.size(), zoneCounts[r]) << test_support::DesignRegions()[r].caption;
    }
}

// A caption is shown as written: '&' is no keyboard mnemonic.
TEST(ClockMenuItemsTest, AmpersandsInCaptionsStayCharacters) {
    QAction item;
    // SetCaption doubles each '&', the form Qt reads as a literal ampersand instead of a mnemonic
    // marker.
    SetCaption(&item, "Horvane 2.0 & more");
    EXPECT_EQ(item.text(), "Horvane 2.0 && more");
}

TEST_F(ClockMenuTest, EachItemTellsItsChoice) {
    ASSERT_TRUE(places_.pin(*PlaceId::zone("Asia/Kolkata")));
    const ClockMenuItems& m = Items();
    struct Case {
        QAction* item;
        const char* told;
    };
    // Place ids count regions and rows from 1 while the lists count from 0: regions[15].zones[2]
    // is row:16:3. textColours[12] is 192, 192, 192, written #c0c0c0.
    const Case cases[] = {
        {m.displayModes[2], "displayMode 2"},
        {m.regions[15].zones[2], "zone row:16:3"},
        {m.regions[0].zones[0], "zone row:1:1"},
        {PlaceAction(0, "usePlace"), "zone Asia/Kolkata"},
        {m.myPlaces->findChild<QAction*>("addPlace"), "placeSearch"},
        {m.checkTime, "checkNow"},
        {m.newVersion, "update"},
        {m.minimize, "minimize"},
        {m.startMinimized, "startMinimized on"},
        {m.textColours[12], "textColour #c0c0c0"},
        {m.textColours[0], "textColour #000080"},
        {m.frames[6], "frame 6"},
        {m.sizes[2], "size 150"},
        {m.languages[3], "language 3"},
        {m.about, "about"},
        {m.close, "close"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.item, nullptr) << c.told;
        told_.clear();
        // trigger() emits the action's signals as a click would, so the menu's own handling runs.
        c.item->trigger();
        EXPECT_EQ(told_, QStringList{c.told});
    }
}

TEST_F(ClockMenuTest, MarksTheChoicesItIsGivenAndKeepsThemAtEachOpening) {
    ClockSettings settings;
    // Each setting maps to an index: Local24Hour is displayModes[2], row 19:3 is
    // regions[18].zones[2], Gold frames[4], 150% sizes[2] and German languages[2].
    settings.displayMode = DisplayMode::Local24Hour;
    settings.displayedZone = PlaceId::catalogueRow(19, 3);
    settings.textColour = QColor(192, 192, 192);
    settings.frameStyle = FrameStyle::Gold;
    settings.sizePercent = 150;
    settings.language = Language::German;
    settings.startMinimized = true;
    const ClockMenuItems& m = Items();
    for (const bool zoneShown : {false, true}) {
        SCOPED_TRACE(zoneShown);
        // With a zone shown no display mode is marked; the zone's item and its region's submenu
        // item are marked instead.
        menu_.markChoices(settings, zoneShown);
        // The second pass checks that the marks come back after the triggers below changed them.
        for (int opening = 0; opening < 2; ++opening) {
            EXPECT_EQ(Checked(m.displayModes), zoneShown ? std::vector<int>{} : std::vector<int>{2});
            EXPECT_EQ(Checked(m.regions[18].zones), zoneShown ? std::vector<int>{2} : std::vector<int>{});
            EXPECT_EQ(m.regions[18].menu->menuAction()->isChecked(), zoneShown);
            EXPECT_EQ(Checked(m.textColours), std::vector<int>{12});
            EXPECT_EQ(Checked(m.frames), std::vector<int>{4});
            EXPECT_EQ(Checked(m.sizes), std::vector<int>{2});
            EXPECT_EQ(Checked(m.languages), std::vector<int>{2});
            EXPECT_TRUE(m.startMinimized->isChecked());
            // Qt clears a checked item's mark when it is chosen; the next
            // opening marks the choices again.
            m.frames[4]->trigger();
            m.startMinimized->trigger();
            emit m.popup->aboutToShow();
        }
    }
    // What the menu does not list marks nothing.
    settings.textColour = QColor(1, 2, 3);
    settings.language.reset();
    settings.sizePercent = 120;
    menu_.markChoices(settings, false);
    EXPECT_EQ(Checked(m.textColours), std::vector<int>{});
    EXPECT_EQ(Checked(m.languages), std::vector<int>{});
    EXPECT_EQ(Checked(m.sizes), std::vector<int>{});
}

TEST_F(ClockMenuTest, StartMinimizedAsksForTheStateItDoesNotMark) {
    ClockSettings settings;
    for (const bool on : {false, true}) {
        settings.startMinimized = on;
        menu_.markChoices(settings, false);
        told_.clear();
        // Triggering tells the opposite of the state last given: on asks for off, off for on.
        Items().startMinimized->trigger();
        EXPECT_EQ(told_, QStringList{QString("startMinimized ") + (on ? "off" : "on")});
    }
}

TEST_F(ClockMenuTest, AnOpenRegionShowsItsTimesAtTheInstantShown) {
    QTimer* refresh = menu_.findChild<QTimer*>("zoneMenuRefresh");
    ASSERT_NE(refresh, nullptr);
    const ClockMenuItems& m = Items();
    EXPECT_EQ(m.regions[0].zones[0]->text(), "AFT  Afghanistan");
    menu_.showTime(UtcAt(2009, 10, 14, 15, 4, 5));
    // Opening a region starts its refresh at 100 ms; the first refresh rewrites the captions with
    // tab-separated times and full names and slows the timer to 2000 ms.
    emit m.regions[0].menu->aboutToShow();
    EXPECT_TRUE(refresh->isActive());
    EXPECT_EQ(refresh->interval(), 100);
    // Invoking timeout directly runs one refresh without waiting; 15:04:05 UTC plus Afghanistan's
    // 4:30 gives 19:34.
    QMetaMethod::fromSignal(&QTimer::timeout).invoke(refresh, Qt::DirectConnection);
    EXPECT_EQ(m.regions[0].zones[0]->text(), "AFT\t19:34  Afghanistan Time");
    EXPECT_EQ(refresh->interval(), 2000);
    // Another region's closing leaves the open one refreshing; its own stops it.
    emit m.regions[1].menu->aboutToHide();
    EXPECT_TRUE(refresh->isActive());
    emit m.regions[0].menu->aboutToHide();
    EXPECT_FALSE(refresh->isActive());
}

TEST_F(ClockMenuTest, MyPlacesShowsEachPlaceWithItsTimeNow) {
    ASSERT_TRUE(places_.pin(*PlaceId::zone("Asia/Kolkata")));
    ASSERT_TRUE(places_.pin(*PlaceId::catalogueRow(1, 1)));
    menu_.showTime(UtcAt(2009, 10, 14, 12, 0, 0));
    // The captions shown on opening follow the instant last given: 12:00 UTC gives Kolkata
    // 17:30:00 and row 1:1, shown as AFT, 16:30:00.
    emit Items().myPlaces->aboutToShow();
    QStringList captions;
    for (QAction* action : Items().myPlaces->actions()) {
        // Counting only visible items with submenus keeps plain actions out of the list.
        if (action->isVisible() && action->menu()) captions << action->text();
    }
    EXPECT_EQ(captions, QStringList({"Kolkata  17:30:00", "AFT  16:30:00"}));
}

// The lines tell what they say of a zone's change ahead; the menu shows it
// on that zone's item, and takes it back.
TEST_F(ClockMenuTest, AChangeAheadIsToldOnItsZonesItem) {
    const ClockMenuItems& m = Items();
    QAction* eastern = m.regions[15].zones[2];
    // The item's own tooltip, which an empty text must restore.
    const QString own = eastern->toolTip();
    const QString text = "Summer time ends Sun 1 Nov 2026, 02:00 → 01:00 (−1 h)";
    // ZoneRegions()[15].zones[2] is the catalogue entry behind that item, so the menu finds the
    // item from the zone.
    menu_.tellZoneChange(ZoneRegions()[15].zones[2], text);
    EXPECT_EQ(eastern->toolTip(), text);
    // Tooltips are turned on for the region's submenu so the text can be seen.
    EXPECT_TRUE(m.regions[15].menu->toolTipsVisible());
    menu_.tellZoneChange(ZoneRegions()[15].zones[2], {});
    EXPECT_EQ(eastern->toolTip(), own);

    // A change on the PC's clock is told on the display mode named: Local12Hour is
    // displayModes[1], and the 24-hour item keeps its own tooltip.
    menu_.tellLocalChange(DisplayMode::Local12Hour, text);
    EXPECT_EQ(m.displayModes[1]->toolTip(), text);
    EXPECT_NE(m.displayModes[2]->toolTip(), text);
}

}  // namespace
}  // namespace horvane
