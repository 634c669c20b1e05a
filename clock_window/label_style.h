#pragma once
// The looks of the clock window's labels. A label's own size is fitted
// exactly to its text's font metrics, which the window's layout is worked
// out from (QLabel's size hint would add its own spacing).

#include <QColor>
#include <QLabel>

namespace horvane {

void SetTextColour(QWidget& widget, QColor colour);
void SetBackgroundColour(QWidget& widget, QColor colour);
void SetPointSize(QLabel& label, double points);
// As wide as the widest line of the text and as high as its lines.
void FitToText(QLabel& label);

}  // namespace horvane
