#pragma once
// One pinned place's line under the clock: "Kolkata 21:34:05 +1". It draws
// its own text, each character after the name in a cell of its own that
// stays put, so a new second repaints only the cells whose character changed;
// and it tells a screen reader of its new time only while one listens. A
// QLabel per place repainted and sent out its whole line every second and
// announced every change, which took more than all the rest of the tick.
// A screen reader reads the line as a label: the name in full and the time.

#include <QString>
#include <QStringView>
#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>

namespace horvane {

class PlaceLine : public QWidget {
    Q_OBJECT

  public:
    explicit PlaceLine(QWidget* parent);

    // The name as it fits the line and as a screen reader reads it, in full.
    void setName(const QString& shown, const QString& full);
    // What follows the name: " 21:34:05", " 21:34:05 +1", or nothing.
    void setTail(QStringView tail);
    // The line as shown and as read.
    QString text() const;
    QString spokenText() const;
    // What the name needs and, `withTime`, the widest tail (" 00:00:00 −1 ").
    int neededWidth(bool withTime) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void measure();
    static bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
    int cellWidth(QChar c) const { return IsDigit(c) ? digitCell_ : signAdvance(c); }
    int advance(QChar c) const;
    int signAdvance(QChar c) const;
    // How far a glyph may reach past its cell.
    int glyphReach() const { return std::max(1, digitCell_ / 4); }
    int tailWidth(QStringView tail) const;
    // Where the name starts: name and tail together are centred.
    int left(int tailPixels) const;

    QString shownName_;
    QString fullName_;
    QString tail_;
    int tailWidth_ = 0;
    // In the line's font: a digit's cell is as wide as the widest digit, so
    // no time is wider or narrower than another.
    int nameAdvance_ = 0;
    int digitCell_ = 0;
    std::array<int, 10> digitAdvance_{};
    std::array<std::pair<char16_t, int>, 4> signAdvance_{
        {{u' ', 0}, {u':', 0}, {u'+', 0}, {u'\u2212', 0}}};
    int ascent_ = 0;
    int lineHeight_ = 0;
};

}  // namespace horvane
