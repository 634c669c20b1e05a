// A gettext catalogue read directly: the lookups, a catalogue written on a
// machine of the other byte order, and files that lie.
#include "zones/geo/message_catalogue.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <string>

#include "tests/lang/qstring_printer.h"

namespace horvane {
namespace {

// A catalogue as msgfmt writes it: the header, the originals' table, the
// translations' table, then the strings with their NULs, originals sorted.
class MoFile {
  public:
    // The entries sit in a std::map, so they iterate in byte order of the original. That is the
    // sorted order the catalogue's binary search expects. bigEndian chooses the byte order of
    // every word written.
    explicit MoFile(std::map<std::string, std::string> entries, bool bigEndian = false)
        : entries_(std::move(entries)), bigEndian_(bigEndian) {}

    QByteArray bytes() const {
        const auto count = static_cast<quint32>(entries_.size());
        // The header is seven 32-bit words, 28 bytes, so the originals' table starts at 28. Each
        // table spends 8 bytes per entry on a length and an offset. With the six kNames entries
        // the translations' table starts at 76 and the strings at 124.
        const quint32 originals = 28;
        const quint32 translations = originals + 8 * count;
        QByteArray strings;
        QByteArray originalTable;
        QByteArray translationTable;
        quint32 stringsAt = translations + 8 * count;
        auto add = [&](QByteArray& table, const std::string& text) {
            append(table, static_cast<quint32>(text.size()));
            // Offsets count from the start of the file: stringsAt plus the bytes already appended
            // to strings. The length written just before excludes the NUL that follows each
            // string.
            append(table, stringsAt + static_cast<quint32>(strings.size()));
            strings.append(text.data(), static_cast<qsizetype>(text.size()));
            strings.append('\0');
        };
        for (const auto& [original, translation] : entries_) add(originalTable, original);
        // Translations are added in the same map order, so entry k of one table pairs with entry k
        // of the other.
        for (const auto& [original, translation] : entries_) add(translationTable, translation);
        QByteArray file;
        // After the first word come revision 0, the entry count, the two table offsets, and a hash
        // table of size and offset zero.
        for (const quint32 word : {0x950412deu, 0u, count, originals, translations, 0u, 0u}) {
            append(file, word);
        }
        return file + originalTable + translationTable + strings;
    }

    // The word at `offset` of the file set to `value`.
    QByteArray withWord(qsizetype offset, quint32 value) const {
        // Offsets follow the layout in bytes(): 4 is the revision, 8 the count, 16 the
        // translations' table offset, 28 + 8k the length of original k and 28 + 8k + 4 its offset.
        QByteArray file = bytes();
        QByteArray word;
        append(word, value);
        file.replace(offset, 4, word);
        return file;
    }

  private:
    void append(QByteArray& to, quint32 value) const {
        char word[4];
        if (bigEndian_) {
            // These write the four bytes in the requested order whatever the host's byte order,
            // which is how both variants can be built on one machine.
            qToBigEndian(value, word);
        } else {
            qToLittleEndian(value, word);
        }
        to.append(word, 4);
    }

    std::map<std::string, std::string> entries_;
    bool bigEndian_;
};

// The empty original carries the header and sorts first. The plural entry holds an embedded NUL,
// and only the part before that NUL is expected back from translate.
const std::map<std::string, std::string> kNames = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"2867714", "München"},
    {"2950159", "Berlin"},
    {"DE", "Deutschland"},
    {"DE.02", "Bayern"},
    {"plural", std::string("eine Stadt\0viele Städte", 23)},
};

TEST(MessageCatalogue, FindsEachTranslationAndNothingElse) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const MessageCatalogue catalogue = MessageCatalogue::fromBytes(MoFile(kNames, bigEndian).bytes());
        ASSERT_FALSE(catalogue.isEmpty());
        EXPECT_EQ(catalogue.translate("2867714"), "München");
        EXPECT_EQ(catalogue.translate("2950159"), "Berlin");
        EXPECT_EQ(catalogue.translate("DE"), "Deutschland");
        EXPECT_EQ(catalogue.translate("DE.02"), "Bayern");
        EXPECT_EQ(catalogue.translate("plural"), "eine Stadt");
        // The misses are prefixes, extensions and a lone non-UTF-8 byte beside real keys. They
        // show that a lookup matches whole keys only.
        for (const char* missing : {"286771", "28677140", "D", "DE.0", "ZZ", "0", "\xff"}) {
            EXPECT_TRUE(catalogue.translate(missing).isEmpty()) << missing;
        }
        // The header is no text.
        EXPECT_TRUE(catalogue.translate("").isEmpty());
    }
}

TEST(MessageCatalogue, ABinarySearchOverManyEntries) {
    std::map<std::string, std::string> many;
    // The map sorts these keys as text, not as numbers. i * 7 + 1 is never a multiple of 7, so
    // every second probe must miss.
    for (int i = 1; i <= 5000; ++i) many[std::to_string(i * 7)] = "name " + std::to_string(i);
    const MessageCatalogue catalogue = MessageCatalogue::fromBytes(MoFile(many).bytes());
    for (int i = 1; i <= 5000; ++i) {
        ASSERT_EQ(catalogue.translate(QByteArray::number(i * 7)), QString("name %1").arg(i));
        ASSERT_TRUE(catalogue.translate(QByteArray::number(i * 7 + 1)).isEmpty());
    }
}

TEST(MessageCatalogue, AFileThatLiesIsReadSafely) {
    const MoFile file(kNames);
    const quint32 end = static_cast<quint32>(file.bytes().size());
    struct Case {
        const char* what;
        QByteArray bytes;
        bool opens;  // the header is sound; the lookups still must not read past the end
    };
    // 0x20000000 times 8 is 2^32, so a table size computed in 32 bits would wrap to zero. A header
    // cut to 19 bytes is shorter than the 28-byte header. The "without its NUL" case sets the
    // second original's length to 200, far beyond its real end.
    const Case cases[] = {
        {"empty", QByteArray(), false},
        {"a header cut short", file.bytes().first(19), false},
        {"no catalogue", QByteArray(100, 'x'), false},
        {"a revision of another layout", file.withWord(4, 0x20000), false},
        {"more entries than the file holds", file.withWord(8, 1000), false},
        {"a count that wraps around", file.withWord(8, 0x20000000), false},
        {"tables past the end", file.withWord(16, end), false},
        // The first original ("") is 0 long at its offset; the second
        // original's offset points past the end.
        {"a string past the end", file.withWord(28 + 8 + 4, end + 10), true},
        {"a string without its NUL", file.withWord(28 + 8, 200), true},
        {"the file cut in its strings", file.bytes().chopped(5), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MessageCatalogue catalogue = MessageCatalogue::fromBytes(c.bytes);
        // opens reflects only the header checks; every case, opened or not, still goes through the
        // lookups below.
        EXPECT_EQ(!catalogue.isEmpty(), c.opens);
        for (const auto& [original, translation] : kNames) {
            // Found or not, but never more than the file holds.
            const QString found = catalogue.translate(QByteArray::fromStdString(original));
            // A damaged file may shorten a translation, but what comes back must be a prefix of
            // the true one and contain nothing else.
            EXPECT_TRUE(found.isEmpty() || QString::fromStdString(translation).startsWith(found));
        }
    }
}

TEST(MessageCatalogue, OpensAFileAndNothingWhereThereIsNone) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("geonames.mo");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MoFile(kNames).bytes());
    file.close();
    EXPECT_EQ(MessageCatalogue::open(path).translate("DE"), "Deutschland");
    // A copy keeps the file's mapping alive.
    const MessageCatalogue copy = [&] { return MessageCatalogue::open(path); }();
    EXPECT_EQ(copy.translate("2867714"), "München");
    // A missing file, a directory and a default-constructed catalogue all give an empty catalogue
    // rather than an error.
    EXPECT_TRUE(MessageCatalogue::open(folder.filePath("none.mo")).isEmpty());
    EXPECT_TRUE(MessageCatalogue::open(folder.path()).isEmpty());
    EXPECT_TRUE(MessageCatalogue().translate("DE").isEmpty());
}

}  // namespace
}  // namespace horvane
