#pragma once
// A modal message box with text, style and title. Style 64 adds the
// information icon; there is always one OK button.

#include <QString>

class QWidget;

namespace horvane {

inline constexpr int vbInformation = 64;

void MsgBox(const QString& text, int style, const QString& title, QWidget* parent = nullptr);

}  // namespace horvane
