// The pinned places as the clock keeps them: read from the settings file,
// each change saved with both keys at once and told by changed(), and a file
// with bad entries started from and left as written until the user changes
// their places.
#include "places/pinned_places_store.h"

#include <QSignalSpy>

#include "places_settings_fixture.h"
#include "tests/lang/qstring_printer.h"

namespace horvane {
namespace {

using PinnedPlacesStoreTest = test_support::PlacesSettingsTest;

// These are the change steps run against PinnedPlacesStore. It has the same pin, unpin, move and
// hide calls and the same changed() signal as the model, but no row signals.
TEST_F(PinnedPlacesStoreTest, EachChangeIsSavedWithBothKeysAndTold) {
    PinnedPlacesStore store(*settings_);
    QSignalSpy changed(&store, &PinnedPlacesStore::changed);
    EXPECT_TRUE(store.pinned().places().empty());

    struct Step {
        const char* name;
        std::function<bool()> change;
        QStringList places;
        const char* pinnedKey;
        const char* hiddenKey;
    };
    // Steps build on one another. Moving down by Asia/Calcutta moves the pinned Asia/Kolkata,
    // while the Pinned key keeps the pinned name. Hiding keeps the place in Pinned and adds it to
    // Hidden.
    const Step steps[] = {
        {"pin a zone",
         [&] { return store.pin(Id("Asia/Kolkata")); },
         {"Asia/Kolkata"},
         "Asia/Kolkata",
         ""},
        {"pin a catalogue row",
         [&] { return store.pin(Id("row:4:2")); },
         {"Asia/Kolkata", "row:4:2"},
         "Asia/Kolkata,row:4:2",
         ""},
        {"pin a third",
         [&] { return store.pin(Id("America/Sao_Paulo")); },
         {"Asia/Kolkata", "row:4:2", "America/Sao_Paulo"},
         "Asia/Kolkata,row:4:2,America/Sao_Paulo",
         ""},
        {"hide",
         [&] { return store.setHidden(Id("row:4:2"), true); },
         {"Asia/Kolkata", "-row:4:2", "America/Sao_Paulo"},
         "Asia/Kolkata,row:4:2,America/Sao_Paulo",
         "row:4:2"},
        {"move up",
         [&] { return store.moveUp(Id("America/Sao_Paulo")); },
         {"Asia/Kolkata", "America/Sao_Paulo", "-row:4:2"},
         "Asia/Kolkata,America/Sao_Paulo,row:4:2",
         "row:4:2"},
        {"move down, under an old name",
         [&] { return store.moveDown(Id("Asia/Calcutta")); },
         {"America/Sao_Paulo", "Asia/Kolkata", "-row:4:2"},
         "America/Sao_Paulo,Asia/Kolkata,row:4:2",
         "row:4:2"},
        {"show again",
         [&] { return store.setHidden(Id("row:4:2"), false); },
         {"America/Sao_Paulo", "Asia/Kolkata", "row:4:2"},
         "America/Sao_Paulo,Asia/Kolkata,row:4:2",
         ""},
        {"remove",
         [&] { return store.unpin(Id("Asia/Kolkata")); },
         {"America/Sao_Paulo", "row:4:2"},
         "America/Sao_Paulo,row:4:2",
         ""},
        {"remove the rest",
         [&] { return store.unpin(Id("America/Sao_Paulo")) && store.unpin(Id("row:4:2")); },
         {},
         "",
         ""},
    };
    // changes keeps the spy's running total: ten after nine steps, because the last step unpins
    // twice.
    int changes = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const qsizetype before = changed.count();
        EXPECT_TRUE(step.change());
        // At least one new signal per step; the total below checks the exact count.
        EXPECT_GT(changed.count(), before);
        changes = static_cast<int>(changed.count());
        EXPECT_EQ(Ids(store), step.places);
        // Saved at once: a clock started now reads the same.
        EXPECT_EQ(Stored("Pinned"), step.pinnedKey);
        EXPECT_EQ(Stored("Hidden"), step.hiddenKey);
    }
    EXPECT_EQ(changes, 10);  // one per change, two in the last step
}

TEST_F(PinnedPlacesStoreTest, WhatChangesNothingWritesNothingAndTellsNothing) {
    // The space after the comma stays in the captured bytes, so any rewrite by a refused change
    // would show.
    WriteFile("[Places]\nPinned=Asia/Tokyo, Europe/Paris\nHidden=Europe/Paris\n");
    const QByteArray written = FileBytes();
    PinnedPlacesStore store(*settings_);
    QSignalSpy changed(&store, &PinnedPlacesStore::changed);
    // Each call is a no-op: a repeated pin, an unpin of a place not pinned, the first moved up,
    // the last moved down, a repeated hide, and a hide of a place not pinned.
    EXPECT_FALSE(store.pin(Id("Asia/Tokyo")));
    EXPECT_FALSE(store.unpin(Id("Asia/Kolkata")));
    EXPECT_FALSE(store.moveUp(Id("Asia/Tokyo")));
    EXPECT_FALSE(store.moveDown(Id("Europe/Paris")));
    EXPECT_FALSE(store.setHidden(Id("Europe/Paris"), true));
    EXPECT_FALSE(store.setHidden(Id("row:1:1"), true));
    EXPECT_EQ(changed.count(), 0);
    // The store is flushed first, so a write held back would show in the bytes.
    settings_->flush();
    EXPECT_EQ(FileBytes(), written);
}

// Once eight places are pinned, a ninth pin returns false, emits nothing and leaves the Pinned key
// without it.
TEST_F(PinnedPlacesStoreTest, NoNinthPlace) {
    PinnedPlacesStore store(*settings_);
    const char* eight[] = {"Asia/Tokyo",    "Europe/Paris",    "Asia/Kolkata",     "row:1:1",
                           "Europe/Berlin", "America/Chicago", "Pacific/Auckland", "Africa/Cairo"};
    for (const char* id : eight) EXPECT_TRUE(store.pin(Id(id))) << id;
    EXPECT_TRUE(store.pinned().isFull());
    QSignalSpy changed(&store, &PinnedPlacesStore::changed);
    EXPECT_FALSE(store.pin(Id("Asia/Kathmandu")));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(store.pinned().places().size(), 8u);
    EXPECT_FALSE(Stored("Pinned").contains("Kathmandu"));
}

// Each case checks that at most eight places start, that the file stays byte-for-byte as written
// even when another setting is saved, and that the first change rewrites the places as read.
TEST_F(PinnedPlacesStoreTest, BadFilesStartWithAtMostEightValidPlacesAndStayAsWritten) {
    QStringList thousand;
    for (int i = 0; i < 1000; ++i)
        thousand << (i % 2 == 0 ? "Asia/Tokyo" : QString("Zone/N%1").arg(i));
    const QByteArray huge(10000, 'A');
    struct Case {
        const char* name;
        QByteArray file;
        QStringList places;
    };
    // Repeated ids, also under an old name, count once. In the garbage list only Asia/Tokyo and
    // row:999:999 survive, the latter as unknown ("?"). A Hidden entry that is not pinned marks
    // nothing.
    const Case cases[] = {
        {"a thousand ids, most unknown, one repeated",
         "[Places]\nPinned=" + thousand.join(',').toLatin1() + "\n",
         {"Asia/Tokyo", "?Zone/N1", "?Zone/N3", "?Zone/N5", "?Zone/N7", "?Zone/N9", "?Zone/N11",
          "?Zone/N13"}},
        {"duplicates, also under an old name, quoted",
         "[Places]\nPinned=\"Asia/Kolkata,Asia/Calcutta,row:1:1,Asia/Kolkata,row:1:1\"\n"
         "Hidden=row:1:1,row:1:1\n",
         {"Asia/Kolkata", "-row:1:1"}},
        {"empty and garbage ids",
         "[Places]\nPinned=,,  ,../../etc/passwd,row:0:0,row:1:1:1,Europe/Z\xc3\xbcrich,"
         "<b>x</b>,Asia/Tokyo,%00,row:999:999\nHidden=,\n",
         {"Asia/Tokyo", "?row:999:999"}},
        {"ids of ten thousand characters",
         "[Places]\nPinned=" + huge + ",Europe/Paris," + huge + "/x\nHidden=" + huge + "\n",
         {"Europe/Paris"}},
        {"nothing but garbage", "[Places]\nPinned=\x01\x02,;;;\nHidden=Asia/Tokyo\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Geometry section lets an unrelated setting be saved later in the same file.
        WriteFile("[Geometry]\nLeft=12\n" + c.file);
        const QByteArray written = FileBytes();
        const QString pinnedText = Stored("Pinned");
        const QString hiddenText = Stored("Hidden");
        {
            // This store lives only in this block; reading must not write.
            PinnedPlacesStore store(*settings_);
            EXPECT_EQ(Ids(store), c.places);
            EXPECT_LE(store.pinned().places().size(), 8u);
            settings_->flush();
            EXPECT_EQ(FileBytes(), written);
            // The clock saves its other settings (the settings store writes
            // the file anew); the places keep the text the user wrote.
            settings_->setValue("Geometry", "Left", "13");
            settings_->flush();
            EXPECT_EQ(Stored("Pinned"), pinnedText);
            EXPECT_EQ(Stored("Hidden"), hiddenText);
        }

        // The user's first change writes the places as they are now.
        PinnedPlacesStore store(*settings_);
        // A full store unpins its last place; otherwise Asia/Kathmandu, which is in no case, is
        // pinned.
        const bool full = store.pinned().isFull();
        const PlaceId changedPlace =
            full ? store.pinned().places().back().id : Id("Asia/Kathmandu");
        ASSERT_TRUE(full ? store.unpin(changedPlace) : store.pin(changedPlace));
        // A separate SettingsStore named Horvane rereads the saved file as a restart would.
        SettingsStore freshStart(QStringLiteral("Horvane"));
        PinnedPlacesStore restarted(freshStart);
        EXPECT_EQ(Ids(restarted), Ids(store));
        // The keys now match the store's own texts, and the length bound shows the
        // ten-thousand-character ids were dropped.
        EXPECT_EQ(Stored("Pinned"), store.pinned().pinnedText());
        EXPECT_EQ(Stored("Hidden"), store.pinned().hiddenText());
        EXPECT_LT(Stored("Pinned").size(), 200);
    }
}

TEST_F(PinnedPlacesStoreTest, WorkingHoursFromTheFileElseNineToSix) {
    using namespace std::chrono;
    // The defaults with no keys are 9h and 18h.
    EXPECT_EQ(PinnedPlacesStore(*settings_).workingHours(), (WorkingHours{9h, 18h}));
    WriteFile("[Places]\nWorkStart=08:30\nWorkEnd=17:00\n");
    // 08:30 is 510 minutes: 8 × 60 + 30.
    EXPECT_EQ(PinnedPlacesStore(*settings_).workingHours(), (WorkingHours{510min, 17h}));
    // Each that is no time of day keeps its default; none is written back.
    WriteFile("[Places]\nWorkStart=morning\nWorkEnd=16:00\n");
    PinnedPlacesStore store(*settings_);
    EXPECT_EQ(store.workingHours(), (WorkingHours{9h, 16h}));
    // Saving the places leaves WorkStart as the text "morning"; the default used in its place is
    // never written.
    ASSERT_TRUE(store.pin(Id("Asia/Tokyo")));
    EXPECT_EQ(Stored("WorkStart"), "morning");
}

}  // namespace
}  // namespace horvane
