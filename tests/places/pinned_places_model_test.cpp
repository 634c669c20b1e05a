// The pinned places as the clock keeps them: read from the settings file,
// each change saved with both keys at once and told by changed(), and a file
// with bad entries started from and left as written until the user changes
// their places. As a Qt model: each change announced with the rows it
// touches, the rows' roles, and the displayed place.
#include "places/pinned_places_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <functional>
#include <string>
#include <vector>

#include "places_settings_fixture.h"
#include "tests/lang/qstring_printer.h"

namespace horvane {
namespace {

using PinnedPlacesModelTest = test_support::PlacesSettingsTest;

// Steps build on one another. Each must return true, emit changed() at least once more, leave the
// expected list, and write both keys.
TEST_F(PinnedPlacesModelTest, EachChangeIsSavedWithBothKeysAndTold) {
    PinnedPlacesModel store(*settings_);
    QSignalSpy changed(&store, &PinnedPlacesModel::changed);
    EXPECT_TRUE(store.pinned().places().empty());

    // A named change, paired with the Ids it should leave and the exact text expected in the
    // Pinned and Hidden keys.
    struct Step {
        const char* name;
        std::function<bool()> change;
        QStringList places;
        const char* pinnedKey;
        const char* hiddenKey;
    };
    // Hiding keeps the place in Pinned and adds it to Hidden. Moving down by Asia/Calcutta moves
    // the pinned Asia/Kolkata, and the Pinned key keeps the name that was pinned.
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
    // changes keeps the spy's running total. After nine steps it must be ten, because the last
    // step makes two unpins.
    int changes = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const qsizetype before = changed.count();
        EXPECT_TRUE(step.change());
        // The check per step only asks for at least one new signal; the final total checks the
        // exact count.
        EXPECT_GT(changed.count(), before);
        changes = static_cast<int>(changed.count());
        EXPECT_EQ(Ids(store), step.places);
        // Saved at once: a clock started now reads the same.
        EXPECT_EQ(Stored("Pinned"), step.pinnedKey);
        EXPECT_EQ(Stored("Hidden"), step.hiddenKey);
    }
    EXPECT_EQ(changes, 10);  // one per change, two in the last step
}

TEST_F(PinnedPlacesModelTest, WhatChangesNothingWritesNothingAndTellsNothing) {
    // The space after the comma is kept in the bytes captured next. This shows that refused
    // changes do not rewrite the file, not even by normalising it.
    WriteFile("[Places]\nPinned=Asia/Tokyo, Europe/Paris\nHidden=Europe/Paris\n");
    const QByteArray written = FileBytes();
    PinnedPlacesModel store(*settings_);
    QSignalSpy changed(&store, &PinnedPlacesModel::changed);
    // Each call is a no-op: pinning a place already pinned, unpinning one not pinned, moving the
    // first up or the last down, hiding one already hidden, and hiding one not pinned.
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

TEST_F(PinnedPlacesModelTest, NoNinthPlace) {
    PinnedPlacesModel store(*settings_);
    const char* eight[] = {"Asia/Tokyo",    "Europe/Paris",    "Asia/Kolkata",     "row:1:1",
                           "Europe/Berlin", "America/Chicago", "Pacific/Auckland", "Africa/Cairo"};
    for (const char* id : eight) EXPECT_TRUE(store.pin(Id(id))) << id;
    // Eight pins fill the store. A ninth is refused without a signal and is not saved.
    EXPECT_TRUE(store.pinned().isFull());
    QSignalSpy changed(&store, &PinnedPlacesModel::changed);
    EXPECT_FALSE(store.pin(Id("Asia/Kathmandu")));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(store.pinned().places().size(), 8u);
    EXPECT_FALSE(Stored("Pinned").contains("Kathmandu"));
}

TEST_F(PinnedPlacesModelTest, BadFilesStartWithAtMostEightValidPlacesAndStayAsWritten) {
    QStringList thousand;
    for (int i = 0; i < 1000; ++i)
        thousand << (i % 2 == 0 ? "Asia/Tokyo" : QString("Zone/N%1").arg(i));
    const QByteArray huge(10000, 'A');
    struct Case {
        const char* name;
        QByteArray file;
        QStringList places;
    };
    // The quoted duplicates, one of them under the old name, collapse to one Asia/Kolkata, and a
    // row hidden twice counts once. Of the garbage list, only Asia/Tokyo and row:999:999 are kept,
    // the latter as unknown. In the last case, Hidden names a place that is not pinned, so it
    // marks nothing.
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
        // A Geometry section comes first, so an unrelated setting can be saved later in the same
        // file.
        WriteFile("[Geometry]\nLeft=12\n" + c.file);
        const QByteArray written = FileBytes();
        // The raw key texts are read before any model exists, for comparison after another setting
        // is saved.
        const QString pinnedText = Stored("Pinned");
        const QString hiddenText = Stored("Hidden");
        {
            // This first model lives only in this block. Reading a bad file must leave the bytes
            // as written, even after a flush.
            PinnedPlacesModel store(*settings_);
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
        PinnedPlacesModel store(*settings_);
        // A full store cannot take another pin, so the change unpins its last place instead.
        // Otherwise it pins Asia/Kathmandu, which no case contains.
        const bool full = store.pinned().isFull();
        const PlaceId changedPlace =
            full ? store.pinned().places().back().id : Id("Asia/Kathmandu");
        ASSERT_TRUE(full ? store.unpin(changedPlace) : store.pin(changedPlace));
        // A separate SettingsStore named Horvane reads the saved file as a restart would, and its
        // model must list the same places.
        SettingsStore freshStart(QStringLiteral("Horvane"));
        PinnedPlacesModel restarted(freshStart);
        EXPECT_EQ(Ids(restarted), Ids(store));
        // The stored keys now match the model's pinnedText and hiddenText. The length bound shows
        // that the ten-thousand-character ids were not written back.
        EXPECT_EQ(Stored("Pinned"), store.pinned().pinnedText());
        EXPECT_EQ(Stored("Hidden"), store.pinned().hiddenText());
        EXPECT_LT(Stored("Pinned").size(), 200);
    }
}

// What a view of the model sees of each change: the model's own signals for
// exactly the rows that change, checked as Qt checks any model.
TEST_F(PinnedPlacesModelTest, EachChangeIsAnnouncedForTheRowsItTouches) {
    PinnedPlacesModel model(*settings_);
    // In Fatal mode, the tester aborts at the first breach of Qt's model rules during any of the
    // changes.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Each signal adds one line to seen, and each step expects exactly one line.
    QStringList seen;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        seen << QString("inserted %1-%2").arg(first).arg(last);
    });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int last) {
        seen << QString("removed %1-%2").arg(first).arg(last);
    });
    QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                     [&](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                         seen << QString("moved %1-%2 to %3").arg(first).arg(last).arg(to);
                     });
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         // Only the first role is recorded, and an empty role list records 0.
                         // Hiding must therefore name HiddenRole first.
                         seen << QString("data %1-%2 role %3").arg(from.row()).arg(to.row()).arg(roles.value(0));
                     });
    struct Step {
        const char* name;
        std::function<bool()> change;
        QString signal;
        QStringList places;
    };
    const QString hidden = QString::number(PinnedPlacesModel::HiddenRole);
    // Moving row 2 up reports "moved 2-2 to 1". Moving row 0 down is reported as its neighbour
    // moving up: "moved 1-1 to 0", where the destination is the row before which the moved row
    // lands.
    const Step steps[] = {
        {"pin", [&] { return model.pin(Id("Asia/Kolkata")); }, "inserted 0-0", {"Asia/Kolkata"}},
        {"pin a second", [&] { return model.pin(Id("row:4:2")); }, "inserted 1-1", {"Asia/Kolkata", "row:4:2"}},
        {"pin a third", [&] { return model.pin(Id("Asia/Tokyo")); }, "inserted 2-2",
         {"Asia/Kolkata", "row:4:2", "Asia/Tokyo"}},
        {"move the last up", [&] { return model.moveUp(Id("Asia/Tokyo")); }, "moved 2-2 to 1",
         {"Asia/Kolkata", "Asia/Tokyo", "row:4:2"}},
        {"move the first down", [&] { return model.moveDown(Id("Asia/Calcutta")); }, "moved 1-1 to 0",
         {"Asia/Tokyo", "Asia/Kolkata", "row:4:2"}},
        {"hide", [&] { return model.setHidden(Id("Asia/Kolkata"), true); }, "data 1-1 role " + hidden,
         {"Asia/Tokyo", "-Asia/Kolkata", "row:4:2"}},
        {"remove the middle", [&] { return model.unpin(Id("Asia/Kolkata")); }, "removed 1-1",
         {"Asia/Tokyo", "row:4:2"}},
        {"remove the last", [&] { return model.unpin(Id("row:4:2")); }, "removed 1-1", {"Asia/Tokyo"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        seen.clear();
        // ASSERT stops the loop at a refused change, so later steps do not run on the wrong list.
        ASSERT_TRUE(step.change());
        EXPECT_EQ(seen, QStringList{step.signal});
        EXPECT_EQ(Ids(model), step.places);
        EXPECT_EQ(model.rowCount(), step.places.size());
    }
}

TEST_F(PinnedPlacesModelTest, EachRowTellsItsPlaceByRole) {
    // row:16:3 is both known and hidden; Mars/Olympus_Mons is unknown.
    WriteFile("[Places]\nPinned=Asia/Tokyo,row:16:3,Mars/Olympus_Mons\nHidden=row:16:3\n");
    const PinnedPlacesModel model(*settings_);
    struct Row {
        const char* name;
        const char* id;
        bool hidden;
        bool known;
    };
    const Row rows[] = {
        {"Tokyo", "Asia/Tokyo", false, true},
        {"EST", "row:16:3", true, true},
        {"Mars/Olympus_Mons (unknown place)", "Mars/Olympus_Mons", false, false},
    };
    ASSERT_EQ(model.rowCount(), static_cast<int>(std::size(rows)));
    for (int r = 0; r < model.rowCount(); ++r) {
        const Row& row = rows[r];
        const QModelIndex index = model.index(r);
        // The display role gives a name: the test expects "Tokyo" for the zone, "EST" for the row,
        // and the id plus " (unknown place)" for the unknown one.
        EXPECT_EQ(model.data(index).toString(), row.name);
        EXPECT_EQ(model.data(index, PinnedPlacesModel::IdRole).toString(), row.id);
        EXPECT_EQ(model.data(index, PinnedPlacesModel::HiddenRole).toBool(), row.hidden) << row.id;
        EXPECT_EQ(model.data(index, PinnedPlacesModel::KnownRole).toBool(), row.known) << row.id;
        // No displayed place has been set, so DisplayedRole is false on every row.
        EXPECT_FALSE(model.data(index, PinnedPlacesModel::DisplayedRole).toBool()) << row.id;
    }
    // roleNames exposes DisplayedRole under the name "displayed", for views that look roles up by
    // name.
    EXPECT_EQ(model.roleNames().value(PinnedPlacesModel::DisplayedRole), "displayed");
}

// The place on the zone line is marked under any of its names, pinned or
// not; only unpinning that very place is told as its removal.
TEST_F(PinnedPlacesModelTest, OnlyUnpinningTheDisplayedPlaceIsToldAsItsRemoval) {
    // Each case sets the displayed place and reads which rows are marked. It then makes unrelated
    // changes, unpins one place, and checks whether displayedPlaceRemoved fired.
    struct Case {
        const char* displayed;
        std::vector<bool> marked;  // of Tokyo, Kolkata, the CET row, Mars
        const char* unpinned;
        bool removalTold;
    };
    // America/Lima is not pinned, so nothing is marked. Asia/Calcutta marks the pinned
    // Asia/Kolkata, and unpinning by either name counts as the displayed place's removal.
    const Case cases[] = {
        {"America/Lima", {false, false, false, false}, "Asia/Tokyo", false},
        {"Asia/Kolkata", {false, true, false, false}, "Asia/Tokyo", false},
        {"Asia/Calcutta", {false, true, false, false}, "Asia/Kolkata", true},
        {"Asia/Kolkata", {false, true, false, false}, "Asia/Calcutta", true},
        {"row:6:3", {false, false, true, false}, "row:6:3", true},
        {"row:6:3", {false, false, true, false}, "Asia/Kolkata", false},
        // A place the database does not know cannot be on the zone line.
        {"Mars/Olympus_Mons", {false, false, false, false}, "Mars/Olympus_Mons", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.displayed) + ", unpinning " + c.unpinned);
        // The file is rewritten in each case, so every case starts from the same four places with
        // none hidden.
        WriteFile("[Places]\nPinned=Asia/Tokyo,Asia/Kolkata,row:6:3,Mars/Olympus_Mons\n");
        PinnedPlacesModel model(*settings_);
        QSignalSpy marks(&model, &QAbstractItemModel::dataChanged);
        model.setDisplayed(Id(c.displayed));
        // setDisplayed emits one dataChanged even when no row gets the mark, as with America/Lima
        // or Mars.
        EXPECT_EQ(marks.count(), 1);
        std::vector<bool> marked;
        for (int row = 0; row < model.rowCount(); ++row) {
            marked.push_back(model.data(model.index(row), PinnedPlacesModel::DisplayedRole).toBool());
        }
        EXPECT_EQ(marked, c.marked);
        // Told again, the same place changes nothing.
        model.setDisplayed(Id(c.displayed));
        // Setting the same displayed place again emits nothing.
        EXPECT_EQ(marks.count(), 1);

        QSignalSpy removed(&model, &PinnedPlacesModel::displayedPlaceRemoved);
        // Pinning, hiding and moving are not removals. The rows are reordered before the unpin,
        // which goes by id, not by row.
        ASSERT_TRUE(model.pin(Id("Europe/Zurich")));
        ASSERT_TRUE(model.setHidden(Id("Asia/Tokyo"), true));
        ASSERT_TRUE(model.moveDown(Id("Asia/Tokyo")));
        EXPECT_EQ(removed.count(), 0);
        ASSERT_TRUE(model.unpin(Id(c.unpinned)));
        EXPECT_EQ(removed.count(), c.removalTold ? 1 : 0);
    }
}

TEST_F(PinnedPlacesModelTest, WorkingHoursFromTheFileElseNineToSix) {
    using namespace std::chrono;
    // With no keys in the file, working hours run from 9h to 18h.
    EXPECT_EQ(PinnedPlacesModel(*settings_).workingHours(), (WorkingHours{9h, 18h}));
    WriteFile("[Places]\nWorkStart=08:30\nWorkEnd=17:00\n");
    // 08:30 reads as 510 minutes (8 × 60 + 30).
    EXPECT_EQ(PinnedPlacesModel(*settings_).workingHours(), (WorkingHours{510min, 17h}));
    // Each that is no time of day keeps its default; none is written back.
    WriteFile("[Places]\nWorkStart=morning\nWorkEnd=16:00\n");
    PinnedPlacesModel model(*settings_);
    // "morning" keeps the 9h default while 16:00 applies, so each bound is read on its own.
    EXPECT_EQ(model.workingHours(), (WorkingHours{9h, 16h}));
    // The pin saves the places, but WorkStart must still hold the text "morning", not the default.
    ASSERT_TRUE(model.pin(Id("Asia/Tokyo")));
    EXPECT_EQ(Stored("WorkStart"), "morning");
}

}  // namespace
}  // namespace horvane
