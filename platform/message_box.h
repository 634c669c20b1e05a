#pragma once
// A modal message box with text, style and title. Style 64 adds the
// information icon; there is always one OK button.

#include <QString>

class QWidget;

namespace horvane {

inline constexpr int vbInformation = 64;

void MsgBox(const QString& text, int style, const QString& title, QWidget* parent = nullptr);

// An information box that does not wait for the user: it stays open while
// the program goes on, and never keeps the program from ending.
void ShowInformationWithoutWaiting(const QString& text, const QString& title, QWidget* parent);

}  // namespace horvane
