/*
 * Draws one place line: the name, then a tail of time characters, each in a cell of fixed width,
 * with every digit as wide as the widest digit and any other character as wide as its own advance.
 * measure() caches these widths from the font; it runs at construction and on each font change,
 * and setName() measures the name. setTail() compares the new tail with the old one cell by cell,
 * so that paintEvent() redraws only the changed cells and their neighbours' overhang. A screen
 * reader reads the full name and the tail through an accessibility factory that is installed once.
 */
#include "clock_window/place_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace horvane {

namespace {

// neededWidth() measures this through the same cells as a drawn tail, so its zeros count as the
// widest digit.
const QString kWidestTail = QStringLiteral(" 00:00:00 \u22121 ");

// A screen reader finds the line as a label and reads the name in full.
class PlaceLineAccessible : public QAccessibleWidget {
  public:
    explicit PlaceLineAccessible(PlaceLine* line) : QAccessibleWidget(line, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        // The full name, not the possibly elided shown one, followed by the tail.
        if (kind == QAccessible::Name) return static_cast<const PlaceLine*>(widget())->spokenText();
        return QAccessibleWidget::text(kind);
    }
};

// Qt asks each installed factory about every object; nullptr leaves other classes to the other
// factories.
QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String(PlaceLine::staticMetaObject.className()) && object->isWidgetType()) {
        return new PlaceLineAccessible(static_cast<PlaceLine*>(object));
    }
    return nullptr;
}

}  // namespace

PlaceLine::PlaceLine(QWidget* parent) : QWidget(parent) {
    // A function-local static is initialised once, so only the first PlaceLine ever installs the
    // factory.
    static const bool accessible = [] {
        QAccessible::installFactory(&AccessibleFor);
        return true;
    }();
    (void)accessible;
    // Fills the digit and sign widths so cellWidth() works before the first setName() or
    // setTail().
    measure();
}

void PlaceLine::setName(const QString& shown, const QString& full) {
    shownName_ = shown;
    fullName_ = full;
    // Only the name is measured again; the cell widths still come from the last measure().
    nameAdvance_ = QFontMetrics(font()).horizontalAdvance(shownName_);
    update();
}

void PlaceLine::setTail(QStringView tail) {
    // An identical tail causes no repaint and no accessibility event.
    if (tail == QStringView(tail_)) return;
    // The cells that changed, if every other cell stays where it was.
    bool cellsStay = tail.size() == tail_.size();
    QRect changed;
    // Starts at the old tail's first cell, where that tail is now drawn.
    int x = left(tailWidth_) + nameAdvance_;
    // The loop stops at the first changed cell whose width changes. For example, "21:34:05"
    // becoming "21:34:06" keeps every cell, so changed is only the last digit's cell.
    for (qsizetype i = 0; cellsStay && i < tail.size(); ++i) {
        const int width = cellWidth(tail[i]);
        if (tail[i] != tail_[i]) {
            cellsStay = width == cellWidth(tail_[i]);
            changed |= QRect(x, 0, width, height());
        }
        x += width;
    }
    if (cellsStay) {
        std::copy(tail.begin(), tail.end(), tail_.begin());
        // The rectangle is widened by glyphReach() on both sides because a glyph may draw past its
        // cell into its neighbours.
        update(changed.adjusted(-glyphReach(), 0, glyphReach(), 0));
    } else {
        // Any cell that moves shifts the centring done by left(), so the whole line is repainted.
        tail_ = tail.toString();
        tailWidth_ = tailWidth(tail_);
        update();
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString PlaceLine::text() const { return shownName_ + tail_; }

QString PlaceLine::spokenText() const { return fullName_ + tail_; }

int PlaceLine::neededWidth(bool withTime) const {
    return nameAdvance_ +
           (withTime ? tailWidth(kWidestTail) : QFontMetrics(font()).averageCharWidth());
}

void PlaceLine::paintEvent(QPaintEvent* event) {
    // Only what lies in the repainted part is drawn: a new second draws one
    // or two characters.
    const QRect dirty = event->rect();
    const int reach = glyphReach();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    // Centres the font's line height vertically in the widget.
    const int baseline = (height() - lineHeight_) / 2 + ascent_;
    int x = left(tailWidth_);
    // The name is drawn only if its span, widened by the glyph reach, meets the dirty rectangle
    // horizontally.
    if (dirty.left() < x + nameAdvance_ + reach && x - reach <= dirty.right()) {
        painter.drawText(QPoint(x, baseline), shownName_);
    }
    x += nameAdvance_;
    for (const QChar c : tail_) {
        const int width = cellWidth(c);
        if (c != u' ' && dirty.left() < x + width + reach && x - reach <= dirty.right()) {
            // Centres the glyph in its cell: with a cell 10 wide and a '1' 6 wide, it starts 2
            // pixels in.
            painter.drawText(QPoint(x + (width - advance(c)) / 2, baseline), QString(c));
        }
        x += width;
    }
}

void PlaceLine::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        measure();
        update();
    }
    // The base class still receives every change event.
    QWidget::changeEvent(event);
}

void PlaceLine::measure() {
    const QFontMetrics metrics(font());
    nameAdvance_ = metrics.horizontalAdvance(shownName_);
    for (int digit = 0; digit < 10; ++digit) {
        digitAdvance_[static_cast<std::size_t>(digit)] =
            metrics.horizontalAdvance(QChar(u'0' + digit));
    }
    digitCell_ = *std::max_element(digitAdvance_.begin(), digitAdvance_.end());
    // Caches the widths of the space, colon, plus and minus sign.
    for (auto& [sign, signWidth] : signAdvance_) signWidth = metrics.horizontalAdvance(QChar(sign));
    ascent_ = metrics.ascent();
    lineHeight_ = metrics.height();
    // Cell widths may have changed, so the cached tail width is recomputed.
    tailWidth_ = tailWidth(tail_);
}

int PlaceLine::advance(QChar c) const {
    if (IsDigit(c)) return digitAdvance_[static_cast<std::size_t>(c.unicode() - u'0')];
    return signAdvance(c);
}

int PlaceLine::signAdvance(QChar c) const {
    for (const auto& [sign, signWidth] : signAdvance_) {
        if (c == sign) return signWidth;
    }
    // A character outside the table is measured again on every call.
    return QFontMetrics(font()).horizontalAdvance(c);
}

int PlaceLine::tailWidth(QStringView tail) const {
    int width = 0;
    for (const QChar c : tail) width += cellWidth(c);
    return width;
}

// Centres name and tail together: a widget 200 wide with a name of 80 and a tail of 60 starts at
// 30.
int PlaceLine::left(int tailPixels) const { return (width() - nameAdvance_ - tailPixels) / 2; }

}  // namespace horvane
