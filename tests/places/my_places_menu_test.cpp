// The "My places" menu: its items follow the pinned places, and each action
// changes them, saved at once, through QAction::trigger as a click would.
#include "places/my_places_menu.h"

#include <QSignalSpy>

#include "lang/interface_language.h"
#include "places_settings_fixture.h"
#include "tests/lang/qstring_printer.h"

namespace horvane {
namespace {

// Each test builds its own model and menu, through Pin or by hand. The fixture supplies the
// settings store and the helpers Id, Ids, Stored, WriteFile and FileBytes that the tests use.
class MyPlacesMenuTest : public test_support::PlacesSettingsTest {
  protected:
    // Pins each id in order on a new model and stops the test if any pin is refused. The menu is
    // made after the pins, so it is built from an existing list. Its caption callback returns "at
    // <id> <tick_>", so a later change of tick_ shows which captions were asked for again.
    void Pin(std::initializer_list<const char*> ids) {
        model_ = std::make_unique<PinnedPlacesModel>(*settings_);
        for (const char* id : ids) ASSERT_TRUE(model_->pin(Id(id))) << id;
        menu_ = std::make_unique<MyPlacesMenu>(*model_, [this](const PlaceId& place) {
            ++captionsAsked_;
            return "at " + place.text() + " " + QString::number(tick_);
        });
    }
    // The visible items: submenus by their titles, then the last actions.
    QStringList Items() const {
        QStringList items;
        for (QAction* action : menu_->actions()) {
            // Hidden actions are skipped, so with nothing pinned only "Add a place…" remains and
            // no separator shows. Separators are listed as "--".
            if (!action->isVisible()) continue;
            items << (action->isSeparator() ? QString("--") : action->text());
        }
        return items;
    }
    // Submenus are found by the object name "place<index>", counting from 0 in pinned order. After
    // a move or removal, the same index names whichever place now sits there.
    QMenu* PlaceMenu(int index) const {
        return menu_->findChild<QMenu*>(QString("place%1").arg(index));
    }
    // Finds an action by object name inside one place's submenu; for example, Action(2,
    // "movePlaceUp") is the move-up of the third place.
    QAction* Action(int index, const char* name) const {
        return PlaceMenu(index)->findChild<QAction*>(name);
    }

    std::unique_ptr<PinnedPlacesModel> model_;
    std::unique_ptr<MyPlacesMenu> menu_;
    // The caption callback reads tick_ at each call, so bumping it shows whether a later step
    // asked for a fresh caption.
    int tick_ = 0;
    int captionsAsked_ = 0;
};

// With nothing pinned, the menu holds just the add action. Triggering it, found by the object name
// "addPlace", emits addRequested exactly once.
TEST_F(MyPlacesMenuTest, WithNothingPinnedOnlyAddAPlace) {
    Pin({});
    EXPECT_EQ(menu_->title(), "My places");
    EXPECT_EQ(Items(), QStringList{"Add a place…"});
    QSignalSpy add(menu_.get(), &MyPlacesMenu::addRequested);
    menu_->findChild<QAction*>("addPlace")->trigger();
    EXPECT_EQ(add.count(), 1);
}

TEST_F(MyPlacesMenuTest, ListsThePinnedPlacesInOrderWithTheirCaptions) {
    Pin({"Asia/Kolkata", "row:4:2", "America/Sao_Paulo"});
    // Captions come from the callback with tick_ still 0. The separator and the add action follow
    // the places.
    EXPECT_EQ(Items(), QStringList({"at Asia/Kolkata 0", "at row:4:2 0", "at America/Sao_Paulo 0",
                                    "--", "Add a place…"}));
    // Live times: asked again when the menu opens and when the clock says so.
    tick_ = 1;
    // Emitting aboutToShow directly, as Qt does before a menu opens, must ask every caption anew,
    // so the first item now reads tick 1.
    emit menu_->aboutToShow();
    EXPECT_EQ(Items().front(), "at Asia/Kolkata 1");
    tick_ = 2;
    // refreshCaptions asks again without the menu opening: tick 2 shows at once.
    menu_->refreshCaptions();
    EXPECT_EQ(Items().front(), "at Asia/Kolkata 2");

    QStringList actions;
    for (QAction* action : PlaceMenu(0)->actions()) {
        actions << (action->isSeparator() ? QString("--") : action->text());
    }
    EXPECT_EQ(actions, QStringList({"Use as displayed time", "--", "Hide", "Move up", "Move down",
                                    "--", "Remove"}));
}

TEST_F(MyPlacesMenuTest, MovingUpAndDownReordersAndSaves) {
    Pin({"Asia/Kolkata", "row:4:2", "America/Sao_Paulo"});
    // Not past the ends.
    EXPECT_FALSE(Action(0, "movePlaceUp")->isEnabled());
    EXPECT_TRUE(Action(0, "movePlaceDown")->isEnabled());
    EXPECT_TRUE(Action(2, "movePlaceUp")->isEnabled());
    EXPECT_FALSE(Action(2, "movePlaceDown")->isEnabled());

    // Moving the first place down swaps it with the second. The model, the submenu titles and the
    // stored Pinned key all follow, with no separate save call.
    Action(0, "movePlaceDown")->trigger();
    EXPECT_EQ(Ids(*model_), QStringList({"row:4:2", "Asia/Kolkata", "America/Sao_Paulo"}));
    EXPECT_EQ(Items().mid(0, 3),
              QStringList({"at row:4:2 0", "at Asia/Kolkata 0", "at America/Sao_Paulo 0"}));
    EXPECT_EQ(Stored("Pinned"), "row:4:2,Asia/Kolkata,America/Sao_Paulo");

    // After the first move, the third place is America/Sao_Paulo; moving it up puts it before
    // Asia/Kolkata.
    Action(2, "movePlaceUp")->trigger();
    EXPECT_EQ(Stored("Pinned"), "row:4:2,America/Sao_Paulo,Asia/Kolkata");
    EXPECT_EQ(Items().mid(0, 3),
              QStringList({"at row:4:2 0", "at America/Sao_Paulo 0", "at Asia/Kolkata 0"}));
}

TEST_F(MyPlacesMenuTest, HidingAndShowingAPlace) {
    Pin({"Asia/Kolkata", "Europe/Paris"});
    // The same action is kept across triggers. It toggles, and its text flips between Hide and
    // Show.
    QAction* show = Action(1, "showPlace");
    EXPECT_EQ(show->text(), "Hide");
    show->trigger();
    EXPECT_EQ(Ids(*model_), QStringList({"Asia/Kolkata", "-Europe/Paris"}));
    // Ids marks a hidden place with a leading "-", and the Hidden key lists just the hidden ids.
    EXPECT_EQ(Stored("Hidden"), "Europe/Paris");
    EXPECT_EQ(show->text(), "Show");
    // Still listed, so it can be shown again.
    EXPECT_EQ(Items().size(), 4);
    // Showing the place again empties the Hidden key.
    show->trigger();
    EXPECT_EQ(Ids(*model_), QStringList({"Asia/Kolkata", "Europe/Paris"}));
    EXPECT_EQ(Stored("Hidden"), "");
    EXPECT_EQ(show->text(), "Hide");
}

TEST_F(MyPlacesMenuTest, RemovingAPlace) {
    Pin({"Asia/Kolkata", "Europe/Paris", "Asia/Tokyo"});
    // Removing the middle place shifts Asia/Tokyo from index 2 to index 1.
    Action(1, "removePlace")->trigger();
    EXPECT_EQ(Ids(*model_), QStringList({"Asia/Kolkata", "Asia/Tokyo"}));
    EXPECT_EQ(Stored("Pinned"), "Asia/Kolkata,Asia/Tokyo");
    EXPECT_EQ(Items(), QStringList({"at Asia/Kolkata 0", "at Asia/Tokyo 0", "--", "Add a place…"}));
    EXPECT_FALSE(Action(1, "movePlaceDown")->isEnabled());  // now the last
    Action(0, "removePlace")->trigger();
    // Index 0 is removed twice, because after the first removal the remaining place becomes index
    // 0. The separator goes with the last place.
    Action(0, "removePlace")->trigger();
    EXPECT_EQ(Items(), QStringList{"Add a place…"});
    EXPECT_EQ(Stored("Pinned"), "");
}

TEST_F(MyPlacesMenuTest, ChoosingAPlaceAsTheDisplayedTime) {
    Pin({"Asia/Kolkata", "Europe/Paris"});
    QStringList display;
    QObject::connect(menu_.get(), &MyPlacesMenu::displayRequested,
                     [&](const PlaceId& place) { display << place.text(); });
    // Triggering usePlace only emits displayRequested. The check mark does not move until the
    // model is told through setDisplayed.
    Action(1, "usePlace")->trigger();
    EXPECT_EQ(display, QStringList{"Europe/Paris"});
    // The mark shows what the clock displays, which it tells the model.
    EXPECT_FALSE(Action(1, "usePlace")->isChecked());
    model_->setDisplayed(Id("Europe/Paris"));
    EXPECT_TRUE(Action(1, "usePlace")->isChecked());
    EXPECT_FALSE(Action(0, "usePlace")->isChecked());
    // Under an old name: the same place.
    model_->setDisplayed(Id("Asia/Calcutta"));
    EXPECT_TRUE(Action(0, "usePlace")->isChecked());
    EXPECT_FALSE(Action(1, "usePlace")->isChecked());
    // The mark moves with its place.
    Action(0, "movePlaceDown")->trigger();
    EXPECT_TRUE(Action(1, "usePlace")->isChecked());
    EXPECT_FALSE(Action(0, "usePlace")->isChecked());
    // Clearing the displayed place with nullopt unchecks every place.
    model_->setDisplayed(std::nullopt);
    EXPECT_FALSE(Action(1, "usePlace")->isChecked());
}

TEST_F(MyPlacesMenuTest, AnUnknownPlaceIsListedAsSuchAndCannotBeDisplayed) {
    // The model is built straight from the file rather than through Pin, so the unknown id is
    // listed as written. The callback returns the bare id, so the "(unknown place)" suffix comes
    // from the menu itself.
    WriteFile("[Places]\nPinned=Mars/Olympus_Mons,Asia/Tokyo\n");
    model_ = std::make_unique<PinnedPlacesModel>(*settings_);
    menu_ = std::make_unique<MyPlacesMenu>(*model_, [this](const PlaceId& place) {
        ++captionsAsked_;
        return place.text();
    });
    EXPECT_EQ(Items(), QStringList({"Mars/Olympus_Mons (unknown place)", "Asia/Tokyo", "--",
                                    "Add a place…"}));
    // Of this place's actions, only "use as displayed time" is disabled.
    EXPECT_FALSE(Action(0, "usePlace")->isEnabled());
    EXPECT_TRUE(Action(1, "usePlace")->isEnabled());
    // It can still be moved, hidden and removed.
    EXPECT_TRUE(Action(0, "removePlace")->isEnabled());
    Action(0, "movePlaceDown")->trigger();
    EXPECT_EQ(Stored("Pinned"), "Asia/Tokyo,Mars/Olympus_Mons");
}

TEST_F(MyPlacesMenuTest, EightPlacesEightItems) {
    Pin({"Asia/Tokyo", "Europe/Paris", "row:1:1", "Europe/Berlin", "America/Chicago",
         "Pacific/Auckland", "Africa/Cairo", "Asia/Dubai"});
    // Eight submenu titles, the separator and the add action make ten items. The last place then
    // moves up from index 7 to 6.
    EXPECT_EQ(Items().size(), 10);
    EXPECT_EQ(Items().at(7), "at Asia/Dubai 0");
    Action(7, "movePlaceUp")->trigger();
    EXPECT_EQ(Items().at(6), "at Asia/Dubai 0");
}

TEST_F(MyPlacesMenuTest, FollowsASwitchOfLanguage) {
    Pin({"Asia/Kolkata", "Europe/Paris"});
    // The second place is hidden first, so both the Hide and the Show texts can be checked after
    // the switch.
    Action(1, "showPlace")->trigger();
    InterfaceLanguage language;
    ASSERT_TRUE(language.use(Language::German));
    // The switch arrives as events: posted events are delivered, then the LanguageChange ones
    // explicitly, before any text is read.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(menu_->title(), "Meine Orte");
    EXPECT_EQ(Items().back(), "Ort hinzufügen…");
    EXPECT_EQ(Action(0, "showPlace")->text(), "Ausblenden");
    EXPECT_EQ(Action(1, "showPlace")->text(), "Anzeigen");
    EXPECT_EQ(Action(0, "removePlace")->text(), "Entfernen");
    EXPECT_EQ(Action(0, "usePlace")->text(), "Als Zeitanzeige verwenden");
}

}  // namespace
}  // namespace horvane
