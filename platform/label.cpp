/*
 * Wraps a QLabel so the caption, tooltip and colours read back exactly as they were set. Every
 * colour setter and SetOpaque goes through ApplyPalette, and a caption or font change refits the
 * size while auto-sizing is on. A mouse press becomes the MouseDown signal, with numeric codes for
 * the button and the modifier keys.
 */
#include "platform/label.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

namespace horvane {

namespace {

// Byte 0 is red, byte 1 green, byte 2 blue, so 0x0000FF is pure red; bits above 23 are ignored.
QColor ColorFromBgr(quint32 bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace

quint32 BgrFromColor(const QColor& color) {
    return static_cast<quint32>(color.red()) | (static_cast<quint32>(color.green()) << 8) |
           (static_cast<quint32>(color.blue()) << 16);
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setMargin(0);
    setIndent(0);
    setTextFormat(Qt::PlainText);
    ApplyPalette();
}

void Label::SetCaption(const QString& caption) {
    // Setting an unchanged caption skips setText and the refit.
    if (caption == caption_) return;
    caption_ = caption;
    QString shown = caption;
    // Only the displayed text turns CR LF into LF; caption_ keeps the CR LF, so Caption() returns
    // what was set.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
    if (autoSize_) FitToText();
}

void Label::SetToolTipText(const QString& text) {
    toolTip_ = text;
    setToolTip(text);
}

void Label::SetFontSize(double points) {
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
    if (autoSize_) FitToText();
}

void Label::SetForeColor(quint32 bgr) {
    foreColor_ = bgr;
    ApplyPalette();
}

void Label::SetBackColor(quint32 bgr) {
    backColor_ = bgr;
    ApplyPalette();
}

void Label::SetOpaque(bool opaque) {
    opaque_ = opaque;
    // Only an opaque label paints its Window colour. Otherwise the colour is still stored, but the
    // label does not fill its background.
    setAutoFillBackground(opaque);
    ApplyPalette();
}

void Label::SetAutoSize(bool on) {
    autoSize_ = on;
    if (on) FitToText();
}

// Width is the widest line and height is the font's line height times the number of lines; two
// lines give twice fm.height(). Nothing is added, since the constructor sets margin and indent to
// 0.
void Label::FitToText() {
    const QFontMetrics fm(font());
    const QStringList lines = text().split('\n');
    int width = 0;
    for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
    resize(width, fm.height() * static_cast<int>(lines.size()));
}

void Label::ApplyPalette() {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ColorFromBgr(foreColor_));
    p.setColor(QPalette::Window, ColorFromBgr(backColor_));
    setPalette(p);
}

void Label::mousePressEvent(QMouseEvent* event) {
    int button = 0;
    // Any other button leaves 0, and the press is then accepted without a signal.
    switch (event->button()) {
        case Qt::LeftButton: button = 1; break;
        case Qt::RightButton: button = 2; break;
        case Qt::MiddleButton: button = 4; break;
        default: break;
    }
    int shift = 0;
    // The bits combine, e.g. Shift+Alt gives 5. The x and y sent are relative to the label.
    if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (event->modifiers() & Qt::ControlModifier) shift |= 2;
    if (event->modifiers() & Qt::AltModifier) shift |= 4;
    event->accept();
    if (button != 0) {
        const QPoint p = event->position().toPoint();
        emit MouseDown(button, shift, p.x(), p.y());
    }
}

}  // namespace horvane
