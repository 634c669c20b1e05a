/*
 * Tests SettingsStore against a temporary folder that QSettings uses as its user scope. Values
 * must round-trip, hand-written lists and comments must survive, and an unparsable file must be
 * copied aside to a numbered .unreadable file before it is overwritten. peek must read without
 * leaving anything behind, and a save must keep edits made to the file after the store opened.
 */
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace horvane {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // Both the native and the INI user paths point at dir_, so the store's file lands under it
    // whichever format it asks QSettings for. FilePath relies on this.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    QString FilePath() const { return dir_.path() + "/Horvane/Horvane.conf"; }
    // Replaces the file's whole content, creating the Horvane folder if it is not there.
    void WriteFile(const QByteArray& bytes) const {
        QDir().mkpath(dir_.path() + "/Horvane");
        QFile f(FilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray ReadFile(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

// The scope closes the first store before the second opens, so the second can only get its values
// from the file.
TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefaultAndSavedOnesComeBack) {
    {
        SettingsStore store("Horvane");
        EXPECT_EQ(store.value("Geometry", "Left", "0"), "0");
        store.setValue("Geometry", "Left", "120");
        store.setValue("FRAME", "STYLE", "3");
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(store.unparsableCopy().isEmpty());
    }
    SettingsStore again("Horvane");
    EXPECT_EQ(again.value("Geometry", "Left", "0"), "120");
    EXPECT_EQ(again.value("FRAME", "STYLE", "0"), "3");
    EXPECT_EQ(again.fileName(), FilePath());
}

TEST_F(SettingsStoreTest, ACommaListWrittenByHandReadsAsTheTextWritten) {
    // Unquoted or quoted, a list is one text.
    WriteFile("[Places]\nPinned=Europe/Paris,row:1:1, Asia/Tokyo\nHidden=\"row:1:1,Asia/Tokyo\"\n"
              "One=Europe/Paris\nEmpty=\n");
    SettingsStore store("Horvane");
    // A comma list comes back as the one text written, spaces after commas included, and enclosing
    // double quotes are removed. An empty value gives the empty string, not the default "x".
    EXPECT_EQ(store.value("Places", "Pinned", ""), "Europe/Paris,row:1:1, Asia/Tokyo");
    EXPECT_EQ(store.value("Places", "Hidden", ""), "row:1:1,Asia/Tokyo");
    EXPECT_EQ(store.value("Places", "One", ""), "Europe/Paris");
    EXPECT_EQ(store.value("Places", "Empty", "x"), "");
    // What the program writes comes back as it was written.
    store.setValue("Places", "Pinned", "Asia/Kolkata,row:3:2");
    ASSERT_TRUE(store.flush());
    SettingsStore again("Horvane");
    EXPECT_EQ(again.value("Places", "Pinned", ""), "Asia/Kolkata,row:3:2");
}

TEST_F(SettingsStoreTest, AnUnparsableFileIsCopiedAsideBeforeItIsOverwritten) {
    // Binary bytes behind a section header that never closes.
    QByteArray garbage("[Geome");
    // 6 header bytes plus 300 computed bytes, and the copy aside must equal them byte for byte.
    for (int i = 0; i < 300; ++i) garbage.append(static_cast<char>((i * 97 + 13) % 256));
    WriteFile(garbage);
    {
        SettingsStore store("Horvane");
        ASSERT_FALSE(store.unparsableCopy().isEmpty());
        EXPECT_EQ(ReadFile(store.unparsableCopy()), garbage);
        EXPECT_EQ(store.value("Geometry", "displayTime", "0"), "0");
        store.setValue("Geometry", "displayTime", "2");
        EXPECT_TRUE(store.flush());
    }
    // The next broken file gets a copy of its own; the first copy stays.
    WriteFile("[Geometry\nLeft=3\n\x01\x02");
    SettingsStore second("Horvane");
    // With .unreadable already taken by the first copy, the second broken file is copied to
    // .unreadable.2.
    EXPECT_EQ(second.unparsableCopy(), FilePath() + ".unreadable.2");
    EXPECT_EQ(ReadFile(FilePath() + ".unreadable"), garbage);
}

TEST_F(SettingsStoreTest, APeekReadsOneValueAndLeavesTheFileAsItIs) {
    struct Case {
        const char* what;
        QByteArray file;
        const char* value;
    };
    const Case cases[] = {
        {"a stored value", "[Geometry]\nLeft=3\nLanguage=2\n", "2"},
        {"an absent key", "[Geometry]\nLeft=3\n", "none"},
        // A store would copy this file aside and write a new one.
        {"an unparsable file", QByteArray("[Geometry]\nLanguage=4\n[Geome\x01\x02"), "4"},
    };
    // Every case rewrites the same file. After the peek the folder must hold only Horvane.conf, so
    // no copy and no lock file was made. In the third case the Language line before the broken
    // header still reads as 4.
    for (const Case& c : cases) {
        WriteFile(c.file);
        EXPECT_EQ(SettingsStore::peek("Horvane", "Geometry", "Language", "none"), c.value) << c.what;
        EXPECT_EQ(ReadFile(FilePath()), c.file) << c.what;
        EXPECT_EQ(QDir(dir_.path() + "/Horvane").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"Horvane.conf"})
            << c.what;
    }
}

// With no file at all, a peek must not create the Horvane folder either.
TEST_F(SettingsStoreTest, APeekAtNoFileOrAFifoGivesTheDefaultAtOnce) {
    EXPECT_EQ(SettingsStore::peek("Horvane", "Geometry", "Language", "none"), "none");
    EXPECT_FALSE(QDir(dir_.path() + "/Horvane").exists());
    QDir().mkpath(dir_.path() + "/Horvane");
    ASSERT_EQ(::mkfifo(QFile::encodeName(FilePath()).constData(), 0600), 0);
    // Reading it would wait for a writer that never comes.
    EXPECT_EQ(SettingsStore::peek("Horvane", "Geometry", "Language", "none"), "none");
}

// One line without '=' makes the whole file count as broken and be copied aside once. The other
// keys stay readable, and two later saves succeed without recording a problem.
TEST_F(SettingsStoreTest, ABrokenLineInsideASectionIsCopiedAsideAndLaterSavesSucceed) {
    const QByteArray broken = "[Geometry]\nLeft 300\nTop=222\n; placed by hand\n[FRAME]\nSTYLE=4\n";
    WriteFile(broken);
    SettingsStore store("Horvane");
    ASSERT_EQ(store.unparsableCopy(), FilePath() + ".unreadable");
    EXPECT_EQ(ReadFile(store.unparsableCopy()), broken);
    EXPECT_EQ(store.value("Geometry", "Top", "0"), "222");
    EXPECT_EQ(store.value("FRAME", "STYLE", "0"), "4");
    for (const char* style : {"5", "6"}) {
        store.setValue("FRAME", "STYLE", style);
        EXPECT_TRUE(store.flush()) << style;
    }
    EXPECT_TRUE(store.problem().isEmpty()) << store.problem().toStdString();
    // Only the broken line is gone from the file; it is in the one copy.
    EXPECT_EQ(ReadFile(FilePath()), "[Geometry]\nTop=222\n; placed by hand\n[FRAME]\nSTYLE=6\n");
    // A later save must not copy the file aside a second time.
    EXPECT_FALSE(QFile::exists(FilePath() + ".unreadable.2"));
}

// Comment lines, comments after values and non-UTF-8 bytes survive a save byte for byte. Only
// Left's value changes, Language keeps its text, and the new FRAME section goes at the end after a
// blank line.
TEST_F(SettingsStoreTest, WhatTheClockDoesNotChangeStaysByteForByte) {
    WriteFile("; my settings\n"
              "[Geometry]\n"
              "Language=2\n"
              "Left=10 ; dragged here\n"
              "[Network]\n"
              "TimePage=http://127.0.0.1:9/t?a=1;b=2\n"
              "[Places]\n"
              "Pinned=Asia/Tokyo ; note\n"
              "[Mine]\n"
              "Caf\xE9=\xFF\xFE not UTF-8\n");
    SettingsStore store("Horvane");
    // ";b=2" has no space before it, so it stays part of the value. The " ; note" after Asia/Tokyo
    // is read as a comment.
    EXPECT_EQ(store.value("Network", "TimePage", ""), "http://127.0.0.1:9/t?a=1;b=2");
    EXPECT_EQ(store.value("Places", "Pinned", ""), "Asia/Tokyo");
    store.setValue("Geometry", "Language", "2");  // as it was
    store.setValue("Geometry", "Left", "40");
    store.setValue("FRAME", "STYLE", "3");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(ReadFile(FilePath()),
              "; my settings\n"
              "[Geometry]\n"
              "Language=2\n"
              "Left=40 ; dragged here\n"
              "[Network]\n"
              "TimePage=http://127.0.0.1:9/t?a=1;b=2\n"
              "[Places]\n"
              "Pinned=Asia/Tokyo ; note\n"
              "[Mine]\n"
              "Caf\xE9=\xFF\xFE not UTF-8\n"
              "\n"
              "[FRAME]\n"
              "STYLE=3\n");
    EXPECT_TRUE(store.unparsableCopy().isEmpty());
}

// The second WriteFile stands for another program editing the file after the store opened. The
// save must keep the added Places line, and the store must afterwards read its value.
TEST_F(SettingsStoreTest, ChangesMadeToTheFileWhileTheClockRunsAreKept) {
    WriteFile("[FRAME]\nSTYLE=1\n");
    SettingsStore store("Horvane");
    WriteFile("[FRAME]\nSTYLE=1\n[Places]\nPinned=Europe/Paris ; added meanwhile\n");
    store.setValue("FRAME", "STYLE", "2");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(ReadFile(FilePath()), "[FRAME]\nSTYLE=2\n[Places]\nPinned=Europe/Paris ; added meanwhile\n");
    EXPECT_EQ(store.value("Places", "Pinned", ""), "Europe/Paris");
}

// Zero bytes hold no keys and need no copy, so every lookup gives its default.
TEST_F(SettingsStoreTest, AnEmptyFileIsFineAndNeedsNoCopy) {
    WriteFile("");
    SettingsStore store("Horvane");
    EXPECT_TRUE(store.unparsableCopy().isEmpty());
    EXPECT_EQ(store.value("Geometry", "txtCol", "65535"), "65535");
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenReportsTheFailedSave) {
    // A file where the settings folder belongs: no one, root included, can save there.
    QFile blocker(dir_.path() + "/Horvane");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Reading still works and gives the default, and only flush reports the failure.
    SettingsStore store("Horvane");
    EXPECT_EQ(store.value("Geometry", "Left", "0"), "0");
    store.setValue("Geometry", "Left", "1");
    EXPECT_FALSE(store.flush());
}

}  // namespace
}  // namespace horvane
