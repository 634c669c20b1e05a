#pragma once
// The language the interface speaks: the Qt translator of the chosen language,
// installed on the application. English is the language of the source texts
// and needs none. Installing or removing a translator makes Qt send
// QEvent::LanguageChange to every widget, which then fetches its texts again.

#include <memory>

#include "lang/language.h"

class QString;
class QTranslator;

namespace horvane {

class InterfaceLanguage {
  public:
    InterfaceLanguage();   // English
    ~InterfaceLanguage();  // removes the translator it installed
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // Puts `language` in place of the one before. Choosing the language already
    // in use changes nothing. False, with the earlier language left in place,
    // when the translation compiled into the program cannot be loaded or no
    // application object exists yet.
    bool use(Language language);

    Language language() const { return language_; }

  private:
    std::unique_ptr<QTranslator> translator_;  // none for English
    Language language_ = Language::English;
};

// The language of the translator an InterfaceLanguage installed last,
// English while none is: texts that come from elsewhere than the translations
// (the names of cities and countries) follow it.
Language InstalledLanguage();

// Where the compiled translation of `language` lives: ":/i18n/horvane_de.qm".
// English has none: its texts are the source texts.
QString TranslationResource(Language language);

}  // namespace horvane
