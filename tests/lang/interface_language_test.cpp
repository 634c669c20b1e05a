// Installing, switching and taking away the interface language's translator.
#include "lang/interface_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include "lang/interface_texts.h"
#include "qstring_printer.h"
#include "zones/zone_catalogue.h"

namespace horvane {
namespace {

// A widget that counts the language changes Qt tells it of.
class LanguageWatcher : public QWidget {
  public:
    // Starts at zero and only ever rises. The tests compare it with a count taken earlier rather
    // than with a fixed number, because one switch may reach the widget as more than one
    // LanguageChange event.
    int changes = 0;

  protected:
    // Counts only LanguageChange events. Every event, counted or not, is still passed on to
    // QWidget, so the widget's own handling is not lost.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) ++changes;
        QWidget::changeEvent(event);
    }
};

// Qt posts the language change; deliver it now.
void DeliverLanguageChange() {
    // The first call flushes every posted event. The second names LanguageChange by type, so the
    // watcher's count read right afterwards already includes the switch being checked.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// One row of expected UTF-8 texts per language. The ok and fail pairs are the two lines of the
// time-check notice, and german is how that language writes the name of German.
struct KnownTexts {
    Language language;
    const char* close;
    const char* about;
    const char* okFirst;
    const char* okSecond;
    const char* failFirst;
    const char* failSecond;
    const char* newZealand;
    const char* german;
};

// The rows are applied in order to one InterfaceLanguage, so each row also checks a switch away
// from the language before it. French puts "synchronisation" on the second line of both notices.
const KnownTexts kKnown[] = {
    {Language::English, "Close", "About Horvane", "Synchronize", "successful", "Synchronize",
     "failed", "New Zealand", "German"},
    {Language::Spanish, "Cerrar", "Acerca de Horvane", "Sincronización", "exitosa",
     "Sincronización", "fallida", "Nueva Zelanda", "Alemán"},
    {Language::German, "Schließen", "Über Horvane", "Synchronisierung", "erfolgreich",
     "Synchronisierung", "fehlgeschlagen", "Neuseeland", "Deutsch"},
    {Language::French, "Quitter", "À propos de Horvane", "Succès de la", "synchronisation",
     "Échec de la", "synchronisation", "Nouvelle-Zélande", "Allemand"},
    {Language::Dutch, "Sluiten", "Over Horvane", "Synchronisatie", "gelukt", "Synchronisatie",
     "mislukt", "Nieuw-Zeeland", "Duits"},
};

TEST(InterfaceLanguage, EachLanguageSpeaksItsOwnTexts) {
    InterfaceLanguage interfaceLanguage;
    for (const KnownTexts& known : kKnown) {
        // Labels any failure inside the loop with the language code, since every row runs the same
        // assertions.
        SCOPED_TRACE(std::string(LanguageCode(known.language)));
        ASSERT_TRUE(interfaceLanguage.use(known.language));
        EXPECT_EQ(interfaceLanguage.language(), known.language);
        EXPECT_EQ(MenuText(MenuItem::Close), QString::fromUtf8(known.close));
        EXPECT_EQ(MenuText(MenuItem::About), QString::fromUtf8(known.about));
        const TimeCheckNotice ok = TimeCheckNoticeText(true);
        const TimeCheckNotice failed = TimeCheckNoticeText(false);
        EXPECT_EQ(ok.firstLine, QString::fromUtf8(known.okFirst));
        EXPECT_EQ(ok.secondLine, QString::fromUtf8(known.okSecond));
        EXPECT_EQ(failed.firstLine, QString::fromUtf8(known.failFirst));
        EXPECT_EQ(failed.secondLine, QString::fromUtf8(known.failSecond));
        // Catalogue texts are looked up by their English source, so "New Zealand" becomes, for
        // example, "Neuseeland" under German.
        EXPECT_EQ(ZoneText("New Zealand"), QString::fromUtf8(known.newZealand));
        // Asks for German's name in the current language: "Alemán" under Spanish, "Deutsch" under
        // German.
        EXPECT_EQ(LanguageName(Language::German), QString::fromUtf8(known.german));
    }
}

TEST(InterfaceLanguage, FilledInTextsKeepWhatIsFilledIn) {
    InterfaceLanguage interfaceLanguage;
    ASSERT_TRUE(interfaceLanguage.use(Language::German));
    // The version is filled into the translated pattern, so German can put it before the verb.
    EXPECT_EQ(DownloadItemText("Horvane 1.1"), "Horvane 1.1 herunterladen");
    // The system's reason is appended untranslated after a blank line, so only the ending is
    // checked here.
    EXPECT_TRUE(SaveProblemMessage("Read-only file system").endsWith("\n\nRead-only file system"));
    ASSERT_TRUE(interfaceLanguage.use(Language::English));
    EXPECT_EQ(SaveProblemMessage("Read-only file system"),
              "Horvane cannot save its settings, so the choices you make now will be lost when it "
              "ends.\n\nRead-only file system");
    EXPECT_EQ(DownloadItemText("Horvane 1.1"), "Download Horvane 1.1");
}

// Back in English every text reads exactly as before any switch.
TEST(InterfaceLanguage, SwitchingBackToEnglishRestoresTheSourceTexts) {
    // Gathers the texts in a fixed order so two runs compare position by position.
    auto texts = [] {
        QStringList all = DisplayModeNames() + DisplayModeTips() + TextColourNames() + FrameNames();
        // Walks the MenuItem values by number, from 0 through Close.
        for (int item = 0; item <= static_cast<int>(MenuItem::Close); ++item) {
            all.append(MenuText(static_cast<MenuItem>(item)));
        }
        all << AnotherInstanceMessage() << NoInternetMessage() << TimeCheckTitle(true)
            << ZoneText("South America");
        return all;
    };
    const QStringList english = texts();
    // Pins the first entry to its English source, so the baseline is known to be English.
    EXPECT_EQ(english.first(), "UTC time");
    InterfaceLanguage interfaceLanguage;
    for (const Language language : {Language::French, Language::Dutch, Language::German}) {
        ASSERT_TRUE(interfaceLanguage.use(language));
        // Guards against a switch that changed nothing, which would make the equality check two
        // lines later pass trivially.
        EXPECT_NE(texts(), english);
        ASSERT_TRUE(interfaceLanguage.use(Language::English));
        EXPECT_EQ(texts(), english) << "after " << LanguageCode(language);
    }
}

TEST(InterfaceLanguage, WidgetsHearOfASwitchButNotOfTheSameLanguageAgain) {
    LanguageWatcher watcher;
    InterfaceLanguage interfaceLanguage;
    ASSERT_TRUE(interfaceLanguage.use(Language::Dutch));
    DeliverLanguageChange();
    const int afterFirst = watcher.changes;
    EXPECT_GE(afterFirst, 1);

    // Using the language already in force must post no change, so the count stays at afterFirst.
    ASSERT_TRUE(interfaceLanguage.use(Language::Dutch));
    DeliverLanguageChange();
    EXPECT_EQ(watcher.changes, afterFirst);

    ASSERT_TRUE(interfaceLanguage.use(Language::Spanish));
    DeliverLanguageChange();
    EXPECT_GT(watcher.changes, afterFirst);
}

TEST(InterfaceLanguage, EndingTakesItsTranslatorAway) {
    {
        InterfaceLanguage interfaceLanguage;
        ASSERT_TRUE(interfaceLanguage.use(Language::French));
        EXPECT_EQ(MenuText(MenuItem::Close), "Quitter");
    }
    // Destroying the InterfaceLanguage removed its translator, so the English source text shows
    // again.
    EXPECT_EQ(MenuText(MenuItem::Close), "Close");
}

TEST(InterfaceLanguage, EveryTranslationIsCompiledIn) {
    // Resource paths take the form ":/i18n/horvane_<code>.qm". English is skipped in the loop
    // below because it is the source language and has no file of its own.
    EXPECT_EQ(TranslationResource(Language::German), ":/i18n/horvane_de.qm");
    for (const Language language : kLanguages) {
        if (language == Language::English) continue;
        EXPECT_TRUE(QFile::exists(TranslationResource(language))) << LanguageCode(language);
    }
}

}  // namespace
}  // namespace horvane
