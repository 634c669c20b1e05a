// The pinned places: read from the settings as a hand-edited file may hold
// them, changed by the menu's actions, and written back.
#include "zones/pinned_places.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTimeZone>

#include "tests/lang/qstring_printer.h"

namespace horvane {
namespace {

// The parsed id is unwrapped with value(), so each literal a test passes here must parse as a
// place id.
PlaceId Id(const char* text) {
    return PlaceId::fromText(QString::fromUtf8(text)).value();
}

// "Europe/Paris", "-row:1:1" for a hidden one, "?Mars/Base" for an unknown one.
QStringList Described(const PinnedPlaces& pinned) {
    QStringList out;
    for (const PinnedPlace& place : pinned.places()) {
        // The prefixes stack with "-" first and then "?", so a hidden unknown place reads
        // "-?Europe/Atlantis".
        out << QString(place.hidden ? "-" : "") + (place.known ? "" : "?") + place.id.text();
    }
    return out;
}

// fromSettings takes the comma-separated Pinned text and the Hidden text. Blanks around " row:4:2
// " are trimmed, and pinnedText writes the id back without them. Reading pinnedText and hiddenText
// again must give the same list, and empty texts give no places and empty texts back.
TEST(PinnedPlaces, ReadsWhatTheSettingsHoldAndWritesItBack) {
    const PinnedPlaces pinned =
        PinnedPlaces::fromSettings(u"Asia/Kolkata, row:4:2 ,Europe/Paris", u"row:4:2");
    EXPECT_EQ(Described(pinned), QStringList({"Asia/Kolkata", "-row:4:2", "Europe/Paris"}));
    EXPECT_EQ(pinned.pinnedText(), "Asia/Kolkata,row:4:2,Europe/Paris");
    EXPECT_EQ(pinned.hiddenText(), "row:4:2");

    const PinnedPlaces again = PinnedPlaces::fromSettings(pinned.pinnedText(), pinned.hiddenText());
    EXPECT_EQ(Described(again), Described(pinned));

    const PinnedPlaces none = PinnedPlaces::fromSettings(u"", u"");
    EXPECT_TRUE(none.places().empty());
    EXPECT_EQ(none.pinnedText(), "");
    EXPECT_EQ(none.hiddenText(), "");
}

TEST(PinnedPlaces, CitiesWithCommasInTheirNamesAmongTheOthers) {
    // The comma inside the city's name is stored as %2C so that it does not split the Pinned list.
    // cityName() gives it back as a comma, and the round trip keeps the %2C form.
    const QString brokenHill = "city:1:Australia/Broken_Hill:-31.9500:141.4333:Broken Hill%2C NSW";
    const PinnedPlaces pinned = PinnedPlaces::fromSettings(
        "Asia/Kolkata," + brokenHill + ",city:2867714:Europe/Berlin:48.1374:11.5755:München",
        brokenHill);
    EXPECT_EQ(Described(pinned),
              QStringList({"Asia/Kolkata", "-" + brokenHill,
                           "city:2867714:Europe/Berlin:48.1374:11.5755:München"}));
    EXPECT_EQ(pinned.places()[1].id.cityName(), "Broken Hill, NSW");
    const PinnedPlaces again = PinnedPlaces::fromSettings(pinned.pinnedText(), pinned.hiddenText());
    EXPECT_EQ(Described(again), Described(pinned));

    // A city is pinned once whatever its stored name.
    PinnedPlaces changed = again;
    // A city is matched by its id 2867714 alone. Pinning it again under the name Munich fails as a
    // duplicate, and unpinning with zero coordinates still removes the München entry.
    EXPECT_FALSE(changed.pin(Id("city:2867714:Europe/Berlin:48.1374:11.5755:Munich")));
    EXPECT_TRUE(changed.pin(Id("city:2950159:Europe/Berlin:52.5244:13.4105:Berlin")));
    EXPECT_TRUE(changed.unpin(Id("city:2867714:Europe/Berlin:0:0:Munich")));
    EXPECT_EQ(changed.pinnedText(),
              "Asia/Kolkata," + brokenHill + ",city:2950159:Europe/Berlin:52.5244:13.4105:Berlin");
}

TEST(PinnedPlaces, BadInputKeepsAtMostEightValidPlaces) {
    struct Case {
        const char* name;
        QString pinned;
        QString hidden;
        QStringList expected;
    };
    QStringList thousand;
    for (int i = 0; i < 1000; ++i)
        thousand << (i % 3 == 0 ? "Europe/Paris" : QString("x%1").arg(i));
    QStringList manyRows;
    for (int i = 1; i <= 1000; ++i) manyRows << QString("row:%1:1").arg(i);
    const QString huge(10000, u'A');
    // In the first case, i % 3 == 0 puts Europe/Paris at i = 0, 3, 6 and so on. Repeats are passed
    // over, so the eight kept are Europe/Paris, x1, x2, x4, x5, x7, x8 and x10. In the second,
    // rows 1 to 8 fill the list, and hidden row:9:1 names no kept place. Asia/Calcutta is a
    // duplicate of Asia/Kolkata. Over-long ids are dropped while the Asia/Tokyo between them
    // stays, hidden. A hidden id that is not pinned hides nothing.
    const Case cases[] = {
        {"a thousand ids, most unknown, one repeated",
         thousand.join(','),
         "",
         {"Europe/Paris", "?x1", "?x2", "?x4", "?x5", "?x7", "?x8", "?x10"}},
        {"a thousand rows, most not in the catalogue",
         manyRows.join(','),
         "row:2:1,row:9:1",
         {"row:1:1", "-row:2:1", "row:3:1", "row:4:1", "row:5:1", "row:6:1", "row:7:1", "row:8:1"}},
        {"duplicates, also under an old name",
         "Asia/Kolkata,Asia/Kolkata,Asia/Calcutta,row:1:1,row:1:1",
         "",
         {"Asia/Kolkata", "row:1:1"}},
        {"empty and blank entries", ",, ,Asia/Tokyo,,", ",,", {"Asia/Tokyo"}},
        {"garbage",
         "../../etc/passwd,row:0:0,Europe/Zürich,; rm -rf /,Asia/Tokyo,<b>x</b>",
         "",
         {"Asia/Tokyo"}},
        {"ids of ten thousand characters",
         huge + ",Asia/Tokyo," + huge + "/x," + huge,
         huge + ",Asia/Tokyo",
         {"-Asia/Tokyo"}},
        {"hidden ids that are not pinned", "Asia/Tokyo", "Europe/Paris,row:1:1", {"Asia/Tokyo"}},
        {"a hidden id under its old name", "Asia/Kolkata", "Asia/Calcutta", {"-Asia/Kolkata"}},
        {"only garbage", "\x01\x02,\xff", "\x01", {}},
    };
    for (const Case& c : cases) {
        const PinnedPlaces pinned = PinnedPlaces::fromSettings(c.pinned, c.hidden);
        EXPECT_EQ(Described(pinned), c.expected) << c.name;
        // Whatever the input, reading keeps no more than kMaxPinnedPlaces places.
        EXPECT_LE(pinned.places().size(), kMaxPinnedPlaces) << c.name;
    }
}

// "Hidden" names pinned places: as many place ids are read from it as
// "Pinned" may hold places, whatever its length; text that is no place id
// and an id read already are passed over, as in "Pinned".
TEST(PinnedPlaces, HiddenIsReadAsFarAsPinnedIs) {
    QStringList unknown;
    // These are eight valid zone ids, as many as the list can hold, and none of them is pinned.
    for (int i = 1; i <= 8; ++i) unknown << QString("Mars/Base_%1").arg(i);
    QStringList repeats;
    for (int i = 0; i < 1000; ++i) repeats << "Asia/Tokyo";
    QStringList garbage;
    for (int i = 0; i < 1000; ++i)
        garbage << ""
                << " "
                << "row:0:0"
                << "\x01" << QString(100, u'A');
    const struct {
        const char* name;
        QString hidden;
        QStringList expected;
    } cases[] = {
        {"eight ids first, none of them pinned",
         unknown.join(',') + ",Europe/Paris,row:1:1",
         {"Asia/Tokyo", "Europe/Paris", "row:1:1"}},
        {"seven ids first",
         unknown.mid(1).join(',') + ",Europe/Paris,row:1:1",
         {"Asia/Tokyo", "-Europe/Paris", "row:1:1"}},
        {"one id repeated",
         repeats.join(',') + ",Europe/Paris",
         {"-Asia/Tokyo", "-Europe/Paris", "row:1:1"}},
        {"text that is no place id",
         garbage.join(',') + ",row:1:1",
         {"Asia/Tokyo", "Europe/Paris", "-row:1:1"}},
    };
    // The eight unknown ids use up all of Hidden's reads, so Europe/Paris and row:1:1 after them
    // are not hidden. With seven, the eighth read reaches Europe/Paris but not row:1:1. A repeated
    // id and text that is no place id use up no read, so the ids after them are still reached.
    for (const auto& c : cases) {
        const PinnedPlaces pinned =
            PinnedPlaces::fromSettings(u"Asia/Tokyo,Europe/Paris,row:1:1", c.hidden);
        EXPECT_EQ(Described(pinned), c.expected) << c.name;
    }
    // With nothing pinned, hidden ids create no places.
    EXPECT_TRUE(PinnedPlaces::fromSettings(u"", unknown.join(',')).places().empty());
}

// An unknown zone keeps its slot and its hidden flag, and both are written back after another
// place is unpinned.
TEST(PinnedPlaces, AnUnknownZoneIsKeptInItsPlaceAndWrittenBack) {
    PinnedPlaces pinned =
        PinnedPlaces::fromSettings(u"Asia/Tokyo,Europe/Atlantis,Europe/Paris", u"Europe/Atlantis");
    EXPECT_EQ(Described(pinned), QStringList({"Asia/Tokyo", "-?Europe/Atlantis", "Europe/Paris"}));
    // Changing another place keeps it.
    EXPECT_TRUE(pinned.unpin(Id("Asia/Tokyo")));
    EXPECT_EQ(pinned.pinnedText(), "Europe/Atlantis,Europe/Paris");
    EXPECT_EQ(pinned.hiddenText(), "Europe/Atlantis");
}

// Bare words such as Paris parse as place ids but are unknown. They are not duplicates of
// Europe/Paris or Asia/Tokyo, so those stay. The second Tokyo is dropped as a repeat of the first,
// and the hidden Tokyo marks the first.
TEST(PinnedPlaces, WordsAreUnknownPlacesAndTheGenuineOnesAfterThemStay) {
    const PinnedPlaces pinned = PinnedPlaces::fromSettings(
        u"Paris,Tokyo,ABC-99,Europe/Paris,Asia/Tokyo,Tokyo,Asia/Kolkata", u"Tokyo");
    EXPECT_EQ(Described(pinned), QStringList({"?Paris", "-?Tokyo", "?ABC-99", "Europe/Paris",
                                              "Asia/Tokyo", "Asia/Kolkata"}));
    EXPECT_EQ(pinned.pinnedText(), "Paris,Tokyo,ABC-99,Europe/Paris,Asia/Tokyo,Asia/Kolkata");
}

// pin returns false for a place pinned already, even under another name such as Asia/Calcutta for
// Asia/Kolkata. moveUp and moveDown return false at the ends and for an id that is not pinned, and
// setHidden returns false when nothing changes.
TEST(PinnedPlaces, PinUnpinMoveAndHide) {
    PinnedPlaces pinned;
    EXPECT_TRUE(pinned.pin(Id("Asia/Kolkata")));
    EXPECT_TRUE(pinned.pin(Id("row:6:3")));
    EXPECT_TRUE(pinned.pin(Id("America/New_York")));
    EXPECT_FALSE(pinned.pin(Id("Asia/Kolkata"))) << "pinned already";
    EXPECT_FALSE(pinned.pin(Id("Asia/Calcutta"))) << "pinned already, under another name";
    EXPECT_TRUE(pinned.contains(Id("Asia/Calcutta")));
    EXPECT_FALSE(pinned.contains(Id("row:6:4")));
    EXPECT_EQ(Described(pinned), QStringList({"Asia/Kolkata", "row:6:3", "America/New_York"}));

    EXPECT_FALSE(pinned.moveUp(Id("Asia/Kolkata"))) << "first already";
    EXPECT_FALSE(pinned.moveDown(Id("America/New_York"))) << "last already";
    EXPECT_TRUE(pinned.moveUp(Id("America/New_York")));
    EXPECT_EQ(Described(pinned), QStringList({"Asia/Kolkata", "America/New_York", "row:6:3"}));
    // Addressed by its other name, the Asia/Kolkata entry swaps with America/New_York below it.
    EXPECT_TRUE(pinned.moveDown(Id("Asia/Calcutta")));
    EXPECT_EQ(Described(pinned), QStringList({"America/New_York", "Asia/Kolkata", "row:6:3"}));

    EXPECT_TRUE(pinned.setHidden(Id("row:6:3"), true));
    EXPECT_FALSE(pinned.setHidden(Id("row:6:3"), true)) << "hidden already";
    EXPECT_FALSE(pinned.setHidden(Id("Europe/Paris"), true)) << "not pinned";
    // Hiding changes only hiddenText: the place stays in its slot in pinnedText.
    EXPECT_EQ(pinned.pinnedText(), "America/New_York,Asia/Kolkata,row:6:3");
    EXPECT_EQ(pinned.hiddenText(), "row:6:3");
    EXPECT_TRUE(pinned.setHidden(Id("row:6:3"), false));
    EXPECT_EQ(pinned.hiddenText(), "");

    EXPECT_TRUE(pinned.unpin(Id("Asia/Kolkata")));
    EXPECT_FALSE(pinned.unpin(Id("Asia/Kolkata")));
    EXPECT_FALSE(pinned.moveUp(Id("Asia/Kolkata")));
    EXPECT_FALSE(pinned.moveDown(Id("Asia/Kolkata")));
    EXPECT_EQ(Described(pinned), QStringList({"America/New_York", "row:6:3"}));
}

// The eighth pin, an unknown zone, still takes a slot and fills the list. A ninth pin fails until
// a place is unpinned.
TEST(PinnedPlaces, NoNinthPlace) {
    PinnedPlaces pinned;
    const char* places[] = {"row:1:1",          "Asia/Tokyo",     "Europe/Paris",
                            "Asia/Kolkata",     "Africa/Cairo",   "America/Santiago",
                            "Australia/Sydney", "Europe/Atlantis"};
    for (const char* place : places) EXPECT_TRUE(pinned.pin(Id(place))) << place;
    EXPECT_TRUE(pinned.isFull());
    EXPECT_FALSE(pinned.pin(Id("America/New_York")));
    EXPECT_EQ(pinned.places().size(), kMaxPinnedPlaces);
    EXPECT_FALSE(pinned.places().back().known);
    EXPECT_TRUE(pinned.unpin(Id("Europe/Atlantis")));
    EXPECT_TRUE(pinned.pin(Id("America/New_York")));
}

}  // namespace
}  // namespace horvane
