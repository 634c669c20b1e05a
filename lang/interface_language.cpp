/*
 * Keeps at most one QTranslator per InterfaceLanguage installed on the application, and records
 * its language in a process-wide atomic that InstalledLanguage reads. use installs the new
 * translator before removing the old one, and updates both records only after that succeeds. The
 * destructor removes the translator and resets the record to English.
 */
#include "lang/interface_language.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <atomic>

namespace horvane {

namespace {

// This is set only after a successful switch and is reset on destruction.
std::atomic<Language> installed{Language::English};

}  // namespace

Language InstalledLanguage() {
    return installed;
}

QString TranslationResource(Language language) {
    const std::string_view code = LanguageCode(language);
    return QStringLiteral(":/i18n/horvane_") +
           QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())) +
           QStringLiteral(".qm");
}

InterfaceLanguage::InterfaceLanguage() = default;

InterfaceLanguage::~InterfaceLanguage() {
    // English owns no translator, so there is nothing to remove and the record is left alone.
    if (!translator_) return;
    QCoreApplication::removeTranslator(translator_.get());
    installed = Language::English;
}

bool InterfaceLanguage::use(Language language) {
    // Returning early avoids a reload and the LanguageChange event that a reinstall would send.
    if (language == language_) return true;
    std::unique_ptr<QTranslator> next;
    if (language != Language::English) {
        next = std::make_unique<QTranslator>();
        // On either failure `next` is destroyed on return, and translator_, language_ and
        // installed keep their earlier values.
        if (!next->load(TranslationResource(language)) ||
            !QCoreApplication::installTranslator(next.get())) {
            return false;
        }
    }
    // The new translator is in place before the old one goes, so no text falls
    // back to English in between.
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    // For English `next` is empty, so the old translator is freed and none is held.
    translator_ = std::move(next);
    language_ = language;
    installed = language;
    return true;
}

}  // namespace horvane
