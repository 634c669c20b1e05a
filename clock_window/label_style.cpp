#include "clock_window/label_style.h"

#include <QFontMetrics>
#include <algorithm>

namespace horvane {

namespace {

void SetColour(QLabel& label, QPalette::ColorRole role, QColor colour) {
    QPalette palette = label.palette();
    palette.setColor(role, colour);
    label.setPalette(palette);
}

}  // namespace

void SetTextColour(QLabel& label, QColor colour) {
    SetColour(label, QPalette::WindowText, colour);
}

void SetBackgroundColour(QLabel& label, QColor colour) {
    SetColour(label, QPalette::Window, colour);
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
    label.resize(width, metrics.height() * static_cast<int>(lines.size()));
}

}  // namespace horvane
