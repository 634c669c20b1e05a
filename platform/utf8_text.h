#pragma once
// The plain C++ parts of the program hold their texts as UTF-8; Qt's widgets take QString.

#include <QString>

#include <string_view>

namespace horvane {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace horvane
