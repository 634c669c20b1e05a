#pragma once
// The looks of the clock window's labels. Colours come as 0x00BBGGRR, the
// form the settings store the text colour in; a label's own size is fitted
// exactly to its text's font metrics, which the window's layout is worked
// out from (QLabel's size hint would add its own spacing).

#include <QColor>
#include <QLabel>
#include <cstdint>

namespace horvane {

QColor ColorFromBgr(std::uint32_t bgr);

void SetTextColour(QLabel& label, std::uint32_t bgr);
void SetBackgroundColour(QLabel& label, std::uint32_t bgr);
void SetPointSize(QLabel& label, double points);
// As wide as the widest line of the text and as high as its lines.
void FitToText(QLabel& label);

}  // namespace horvane
