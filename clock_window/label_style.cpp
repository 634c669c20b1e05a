/*
 * Helpers that set one palette role, the font size or the size of a label. Each one copies the
 * widget's current palette or font, changes one value and sets it back, so the other roles and
 * font attributes are kept. FitToText measures with the label's current font and text, so it needs
 * calling again after SetPointSize or a change of text.
 */
#include "clock_window/label_style.h"

#include <QFontMetrics>
#include <algorithm>

namespace horvane {

namespace {

void SetColour(QWidget& widget, QPalette::ColorRole role, QColor colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace

void SetTextColour(QWidget& widget, QColor colour) {
    SetColour(widget, QPalette::WindowText, colour);
}

void SetBackgroundColour(QWidget& widget, QColor colour) {
    SetColour(widget, QPalette::Window, colour);
}

void SetPointSize(QLabel& label, double points) {
    QFont font = label.font();
    font.setPointSizeF(points);
    label.setFont(font);
}

void FitToText(QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.text().split('\n');
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    // The height is the line height times the number of lines; for example, two lines at 15 px
    // give 30, with no margin added.
    label.resize(width, metrics.height() * static_cast<int>(lines.size()));
}

}  // namespace horvane
