#include "clock_window/label_style.h"

#include <QFontMetrics>
#include <algorithm>

namespace horvane {

namespace {

void SetColour(QLabel& label, QPalette::ColorRole role, std::uint32_t bgr) {
    QPalette palette = label.palette();
    palette.setColor(role, ColorFromBgr(bgr));
    label.setPalette(palette);
}

}  // namespace

QColor ColorFromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

void SetTextColour(QLabel& label, std::uint32_t bgr) {
    SetColour(label, QPalette::WindowText, bgr);
}

void SetBackgroundColour(QLabel& label, std::uint32_t bgr) {
    SetColour(label, QPalette::Window, bgr);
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
