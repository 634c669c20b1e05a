// The translation files as they are committed: every text of every file has a
// finished translation that keeps the source's placeholders, line breaks and
// outer blanks, and no translation carries a known misspelling.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "qstring_printer.h"

namespace horvane {
namespace {

struct Message {
    QString context;
    QString source;
    QString disambiguation;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete"; empty when finished

    std::string where() const { return (context + " / " + source).toStdString(); }
};

struct TranslationFile {
    QString language;        // the TS element's language attribute
    QString sourceLanguage;  // and its sourcelanguage attribute
    std::vector<Message> messages;
    QString error;
};

TranslationFile Read(const QString& code) {
    TranslationFile file;
    QFile ts(QStringLiteral(HORVANE_TRANSLATIONS_DIR "/horvane_") + code + ".ts");
    if (!ts.open(QIODevice::ReadOnly)) {
        file.error = ts.errorString();
        return file;
    }
    QXmlStreamReader xml(&ts);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == u"TS") {
            file.language = xml.attributes().value("language").toString();
            file.sourceLanguage = xml.attributes().value("sourcelanguage").toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, {}, {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            message.disambiguation = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value("type").toString();
            message.translation = xml.readElementText();
            file.messages.push_back(message);
        }
    }
    if (xml.hasError()) file.error = xml.errorString();
    return file;
}

const QStringList kCodes{"de", "es", "fr", "nl"};

// Slips that earlier translations and the catalogue made; none may come back
// as words of their own.
const QStringList kKnownMisspellings{
    "Schlieszen",      "Uber",
    "Zeitanzeige  in", "Rahmen Farbe",
    "Synchronisiere",  "Minimiere",
    "Holländisch",     "Image de fond",
    "Langage",         "Info sur",
    "Taal keuze",      "Tijd weergave",
    "Sincronia",       "Tiempo sincronizado",
    "Venezeula",       "New  Zealand",
};

// Each misspelling as a pattern that matches it as whole words only.
std::vector<QRegularExpression> MisspellingPatterns() {
    std::vector<QRegularExpression> patterns;
    for (const QString& slip : kKnownMisspellings) {
        patterns.emplace_back("\\b" + QRegularExpression::escape(slip) + "\\b");
    }
    return patterns;
}

// "%1", "%2": what QString::arg fills in.
std::multiset<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    std::multiset<QString> found;
    for (const auto& match : placeholder.globalMatch(text)) found.insert(match.captured());
    return found;
}

qsizetype LeadingBlanks(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text[n] == ' ') ++n;
    return n;
}

qsizetype TrailingBlanks(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == ' ') ++n;
    return n;
}

TEST(TranslationFiles, EachIsReadableAndNamesItsLanguage) {
    for (const QString& code : kCodes) {
        const TranslationFile file = Read(code);
        EXPECT_TRUE(file.error.isEmpty()) << code.toStdString() << ": " << file.error.toStdString();
        EXPECT_TRUE(file.language.startsWith(code + "_")) << file.language.toStdString();
        EXPECT_EQ(file.sourceLanguage, "en") << code.toStdString();
        EXPECT_GT(file.messages.size(), 100u) << code.toStdString();
    }
}

TEST(TranslationFiles, AllHoldTheSameTexts) {
    using Key = std::tuple<QString, QString, QString>;
    std::map<QString, std::set<Key>> keys;
    for (const QString& code : kCodes) {
        for (const Message& m : Read(code).messages) {
            EXPECT_TRUE(keys[code].insert({m.context, m.source, m.disambiguation}).second)
                << code.toStdString() << " twice: " << m.where();
        }
    }
    for (const QString& code : kCodes) {
        EXPECT_EQ(keys[code], keys["de"]) << code.toStdString() << " and de differ";
    }
}

TEST(TranslationFiles, EveryTextHasAFinishedTranslationOfTheSameShape) {
    for (const QString& code : kCodes) {
        for (const Message& m : Read(code).messages) {
            SCOPED_TRACE(code.toStdString() + ": " + m.where());
            EXPECT_EQ(m.type, "");
            ASSERT_FALSE(m.translation.isEmpty());
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source));
            EXPECT_EQ(m.translation.count('\n'), m.source.count('\n'));
            // Blanks that separate an abbreviation from its words, and those
            // around a tooltip, are part of the layout.
            EXPECT_EQ(m.translation.count("  "), m.source.count("  "));
            EXPECT_EQ(LeadingBlanks(m.translation), LeadingBlanks(m.source));
            // The French thanks word ends in a blank, as it always has.
            const bool frenchThanks = code == "fr" && m.source == "Thanks to";
            EXPECT_EQ(TrailingBlanks(m.translation),
                      TrailingBlanks(m.source) + (frenchThanks ? 1 : 0));
        }
    }
}

TEST(TranslationFiles, NoTextCarriesAKnownMisspelling) {
    const std::vector<QRegularExpression> patterns = MisspellingPatterns();
    for (const QString& code : kCodes) {
        for (const Message& m : Read(code).messages) {
            for (const QRegularExpression& slip : patterns) {
                EXPECT_FALSE(m.source.contains(slip)) << m.where();
                EXPECT_FALSE(m.translation.contains(slip))
                    << code.toStdString() << ": " << m.where() << " -> "
                    << m.translation.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace horvane
