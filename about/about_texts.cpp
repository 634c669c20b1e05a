/*
 * Builds the About window's texts at call time by looking up English source strings in context
 * "About" through whichever translator is installed. The captions, thanks word, author and note
 * line are translated; the contact address and translator credits stay fixed. Each call reflects
 * the translator installed at that moment, so a window that calls these once when built keeps that
 * language.
 */
#include "about/about_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace horvane {

namespace {

// Must equal the context string given to every QT_TRANSLATE_NOOP here; otherwise lookups miss and
// the English source text is shown.
constexpr const char* kContext = "About";

constexpr std::array<const char*, kPhotoCount> kPhotoCaptions{
    QT_TRANSLATE_NOOP("About", "Golden dune grass above a blue sea"),
    QT_TRANSLATE_NOOP("About", "Young blades of grass, close up"),
    QT_TRANSLATE_NOOP("About", "A drop of water splashing into water"),
    QT_TRANSLATE_NOOP("About", "Storm clouds over fields, seen from the road"),
    QT_TRANSLATE_NOOP("About", "A ladybird among forget-me-nots"),
    QT_TRANSLATE_NOOP("About", "A yellow flower in the sunlight"),
    QT_TRANSLATE_NOOP("About", "A red and yellow flower in a garden"),
    QT_TRANSLATE_NOOP("About", "Raindrops on green leaves"),
    QT_TRANSLATE_NOOP("About", "Dandelion seeds in front of orange flowers"),
    QT_TRANSLATE_NOOP("About", "Sunlight through a green leaf"),
};

const QString kContactAddress = QStringLiteral("https://horvane.github.io/");
const QString kTranslatorLine1 = QStringLiteral("Orlisk (es)   Orlisk (de)");
const QString kTranslatorLine2 = QStringLiteral("Orlisk (fr)   Orlisk (nl)");

QString Translated(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

}  // namespace

std::array<QString, kPhotoCount> PhotoCaptions() {
    std::array<QString, kPhotoCount> captions;
    // Index k pairs with photo k, so the caption order must follow the photo file numbering.
    for (std::size_t k = 0; k < captions.size(); ++k) captions[k] = Translated(kPhotoCaptions[k]);
    return captions;
}

QString LeftCreditsText(const QString& versionText) {
    return QStringList{
        versionText, Translated(QT_TRANSLATE_NOOP("About", "The Horvane developers")),
        Translated(QT_TRANSLATE_NOOP("About", "Keeps your PC clock right.")), kContactAddress}
        .join('\n');
}

QString RightCreditsText() {
    return QStringList{Translated(QT_TRANSLATE_NOOP("About", "Thanks to")), kTranslatorLine1,
                       kTranslatorLine2}
        .join('\n');
}

}  // namespace horvane
