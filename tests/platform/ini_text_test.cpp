// The settings file's text: values read whole and written so that they read
// back the same (by Qt too), and every line the program does not change kept
// byte for byte.
#include "platform/ini_text.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace horvane {
namespace {

// Turned into std::string so that gtest prints the bytes of the file when a check fails.
std::string Shown(const QByteArray& bytes) { return bytes.toStdString(); }

// ';' starts a comment only after a blank or a tab, not inside a value or right after '='. Quotes
// hold ';' and ','. Names match in any case, and the last repeated key wins even when its section
// appears again.
TEST(IniTextTest, AValueIsReadWholeAsWritten) {
    struct Case {
        const char* what;
        QByteArray file;
        const char* section;
        const char* key;
        std::optional<QString> value;
    };
    const Case cases[] = {
        {"a ';' inside a value", "[Network]\nTimePage=http://127.0.0.1:9/t?a=1;b=2\n", "Network", "TimePage",
         "http://127.0.0.1:9/t?a=1;b=2"},
        {"a comment after a blank", "[Places]\nPinned=Asia/Tokyo ; note\n", "Places", "Pinned", "Asia/Tokyo"},
        {"a comment after a tab", "[Places]\nPinned=Asia/Tokyo\t;note\n", "Places", "Pinned", "Asia/Tokyo"},
        {"a ';' right after '='", "[A]\nk=;x\n", "A", "k", ";x"},
        {"only a comment", "[A]\nk= ; x\n", "A", "k", ""},
        {"an empty value", "[A]\nk=\n", "A", "k", ""},
        {"commas", "[Places]\nPinned=Europe/Paris,row:1:1, Asia/Tokyo\n", "Places", "Pinned",
         "Europe/Paris,row:1:1, Asia/Tokyo"},
        {"quoted, as Qt writes a ',' or ';'", "[Places]\nHidden=\"row:1:1,Asia/Tokyo\"\n", "Places", "Hidden",
         "row:1:1,Asia/Tokyo"},
        {"quoted with a ' ;' inside", "[A]\nk=\"a ; b\" ; c\n", "A", "k", "a ; b"},
        {"escapes", "[A]\nk=\"tab\\there \\\"quoted\\\" back\\\\slash \\x41\\101\"\n", "A", "k",
         "tab\there \"quoted\" back\\slash AA"},
        {"blanks around", "[A]\n  k  =   spaced out  \n", "A", "k", "spaced out"},
        {"names of any case", "[frame]\nstyle=3\n", "FRAME", "STYLE", "3"},
        {"the last of a repeated key", "[A]\nk=1\n[B]\nk=2\n[A]\nk=3\n", "A", "k", "3"},
        {"a key of another section", "[B]\nk=2\n", "A", "k", std::nullopt},
        {"a commented-out key", "[A]\n;k=1\n", "A", "k", std::nullopt},
        {"Windows line ends", "[A]\r\nk=1\r\n", "A", "k", "1"},
        {"a byte-order mark", "\xEF\xBB\xBF[A]\nk=1", "A", "k", "1"},
        {"invalid UTF-8", "[A]\nk=a\xFF" "b\n", "A", "k", QStringLiteral("a\uFFFDb")},
    };
    for (const Case& c : cases) {
        // value returns nullopt for a missing key and an empty string for a key that is present
        // but empty.
        EXPECT_EQ(IniText(c.file).value(QString(c.section), QString(c.key)), c.value) << c.what;
    }
}

// Each value is written alone and read back twice: by IniText and by QSettings from a file. The
// values include NUL, control characters, characters outside the BMP, leading and trailing blanks,
// ';', '=' and quotes.
TEST(IniTextTest, AWrittenValueReadsBackTheSameHereAndInQt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString values[] = {
        "plain",
        "",
        "http://127.0.0.1:9/t?a=1;b=2",
        "a ;b",
        ";starts",
        " leading",
        "trailing ",
        "Asia/Tokyo,Europe/Dublin",
        "a=b",
        "quote\"s and back\\slash",
        "tab\tnew\nline",
        QString("nul") + QChar(0) + "1",
        QString(QChar(0x1f)) + "abc",
        "Zürich 東京 🕰",
        "@at #hash",
    };
    for (const QString& value : values) {
        IniText written;
        written.setValue("Section", "Key", value);
        EXPECT_EQ(IniText(written.text()).value(u"Section", u"Key"), value) << Shown(written.text());

        const QString path = dir.filePath("qt.ini");
        QFile file(path);
        // The same file is truncated on each pass, so each QSettings read sees only this value.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(written.text());
        file.close();
        // Built after the file is closed, so QSettings reads the bytes just written.
        const QSettings qt(path, QSettings::IniFormat);
        EXPECT_EQ(qt.value("Section/Key").toString(), value) << Shown(written.text());
    }
}

// setValue edits in place, and every other line, comment or unknown key keeps its bytes.
TEST(IniTextTest, OnlyTheLinesOfChangedValuesChange) {
    struct Set {
        const char* section;
        const char* key;
        const char* value;
    };
    struct Case {
        const char* what;
        QByteArray before;
        std::vector<Set> sets;
        QByteArray after;
    };
    const Case cases[] = {
        {"comments, unknown keys and sections stay; new keys join their section",
         "; my settings\n[Geometry]\nLanguage=1 ; mine\nUnknown = x\n\n[Network]\n"
         "TimePage=http://127.0.0.1:9/t?a=1;b=2\n",
         {{"Geometry", "Language", "2"}, {"Geometry", "Left", "5"}, {"Zones", "Displayed", "place:Asia/Tokyo"}},
         "; my settings\n[Geometry]\nLanguage=2 ; mine\nUnknown = x\nLeft=5\n\n[Network]\n"
         "TimePage=http://127.0.0.1:9/t?a=1;b=2\n\n[Zones]\nDisplayed=place:Asia/Tokyo\n"},
        {"a value set to what it reads as leaves its line, and invalid UTF-8 elsewhere, alone",
         "[Geometry]\n  Language = 1 ; mine\nName=caf\xE9\n; caf\xE9\n",
         {{"Geometry", "Language", "1"}},
         "[Geometry]\n  Language = 1 ; mine\nName=caf\xE9\n; caf\xE9\n"},
        {"a changed line keeps its key's spelling, spacing and comment",
         "[places]\npinned = Asia/Tokyo ; note\n",
         {{"Places", "Pinned", "Asia/Tokyo,Europe/Zurich"}},
         "[places]\npinned = \"Asia/Tokyo,Europe/Zurich\" ; note\n"},
        {"a comment after an empty value stays a comment", "[A]\nk= ; c\n", {{"A", "k", "v"}},
         "[A]\nk=v ; c\n"},
        {"the value read is the one replaced", "[A]\nk=1\n[B]\nk=2\n[A]\nk=3\n", {{"A", "k", "4"}},
         "[A]\nk=1\n[B]\nk=2\n[A]\nk=4\n"},
        {"a new key goes after the section's last key, before what follows",
         "[A]\nk=1\n\n; about B\n[B]\nj=2\n", {{"A", "n", "3"}}, "[A]\nk=1\nn=3\n\n; about B\n[B]\nj=2\n"},
        {"a file without a last line end", "[A]\nk=1", {{"A", "j", "2"}}, "[A]\nk=1\nj=2\n"},
        {"Windows line ends", "[A]\r\nk=1\r\n", {{"A", "j", "2"}, {"B", "k", "3"}},
         "[A]\r\nk=1\r\nj=2\r\n\r\n[B]\r\nk=3\r\n"},
        {"a new file", "", {{"FRAME", "STYLE", "3"}, {"Geometry", "Left", "1"}},
         "[FRAME]\nSTYLE=3\n\n[Geometry]\nLeft=1\n"},
    };
    for (const Case& c : cases) {
        IniText text(c.before);
        for (const Set& set : c.sets) text.setValue(set.section, set.key, set.value);
        EXPECT_EQ(Shown(text.text()), Shown(c.after)) << c.what;
    }
}

// A line without '=' is dropped. An unclosed header followed by keys gets its "]", and an unclosed
// header with no keys after it is removed. A file with only comments, blanks and keys is left
// unchanged.
TEST(IniTextTest, UnparsableLinesAreFoundAndDropped) {
    struct Case {
        const char* what;
        QByteArray before;
        bool unparsable;
        QByteArray after;
    };
    const Case cases[] = {
        {"a line without '='", "[Geometry]\nLeft 300\nTop=222\n; placed by hand\n[FRAME]\nSTYLE=2\n", true,
         "[Geometry]\nTop=222\n; placed by hand\n[FRAME]\nSTYLE=2\n"},
        {"an unclosed header with keys is closed", "[Places\r\nPinned=Asia/Tokyo\r\n", true,
         "[Places]\r\nPinned=Asia/Tokyo\r\n"},
        {"an unclosed header without keys goes", "[A]\nk=1\n[Geome\x01\x02\x03", true, "[A]\nk=1\n"},
        {"comments, blanks and keys only", "; c\n\n[A]\n k = 1 \n", false, "; c\n\n[A]\n k = 1 \n"},
    };
    for (const Case& c : cases) {
        IniText text(c.before);
        EXPECT_EQ(text.hasUnparsableLines(), c.unparsable) << c.what;
        text.dropUnparsableLines();
        // After dropping, no unparsable line may remain, whatever the case.
        EXPECT_FALSE(text.hasUnparsableLines()) << c.what;
        EXPECT_EQ(Shown(text.text()), Shown(c.after)) << c.what;
    }
}

}  // namespace
}  // namespace horvane
