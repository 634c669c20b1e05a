#pragma once
// The About window's texts, in the language of the installed translator
// (context "About"): the photo captions, the thanks word, the author and the
// note line. The version line, the contact address and the translator credits
// read the same in every language. Lines within a text are separated by "\n".

#include <QString>
#include <array>

namespace horvane {

inline constexpr int kPhotoCount = 10;

// Caption k describes photo k (resources/photos/photo0k.jpg).
std::array<QString, kPhotoCount> PhotoCaptions();

// The left credits block: version line, author, note line, contact address.
QString LeftCreditsText(const QString& versionText);

// The right credits block: the thanks word, then two lines of two translator
// credits each, "name (id)" three blanks apart.
QString RightCreditsText();

}  // namespace horvane
