#pragma once
// The tests' one way into the clock window's private parts: its labels and
// timers, the layout values the load works out, and the two-line layout
// without choosing a zone. Everything else goes through the window's own
// handlers and queries.

#include <QLabel>
#include <QString>
#include <QTimer>
#include <cstdint>

#include "clock_window/clock_window.h"

namespace horvane {

class ClockWindowTestAccess {
  public:
    static QLabel& timeLine(const ClockWindow& w) { return *w.timeLine_; }
    static QLabel& zoneLine(const ClockWindow& w) { return *w.zoneLine_; }
    static QLabel& zoneAbbreviation(const ClockWindow& w) { return *w.zoneAbbreviation_; }

    static SecondAlignedTimer& displayTick(ClockWindow& w) { return w.displayTick_; }
    static const SecondAlignedTimer& displayTick(const ClockWindow& w) { return w.displayTick_; }
    static const QTimer& noticeTimer(const ClockWindow& w) { return w.noticeTimer_; }
    static const QTimer& zoneMenuRefresh(const ClockWindow& w) { return w.zoneMenuRefresh_; }

    static int timeFontSize(const ClockWindow& w) { return w.timeFontSize_; }
    static int frameWidth(const ClockWindow& w) { return w.frameWidth_; }
    static const QString& utcText(const ClockWindow& w) { return w.utcText_; }
    static const QString& okNoticeLine1(const ClockWindow& w) { return w.okNoticeLine1_; }
    static const QString& okNoticeLine2(const ClockWindow& w) { return w.okNoticeLine2_; }
    static const QString& failNoticeLine1(const ClockWindow& w) { return w.failNoticeLine1_; }
    static const QString& failNoticeLine2(const ClockWindow& w) { return w.failNoticeLine2_; }

    // One line (the time) or two (the time and a zone's time), laid out as a
    // display mode or a zone choice would leave the window.
    static void showLines(ClockWindow& w, int lines) {
        w.showsZone_ = lines == 2;
        w.adjustHeight();
    }
    // The second line shows UTC plus `offset` minutes, its tooltip `tip`.
    static void showZone(ClockWindow& w, long offset, const QString& tip) {
        showLines(w, 2);
        w.chosenZone_.offset = offset;
        w.chosenZone_.zone.reset();
        w.zoneLine_->setToolTip(tip);
    }
};

namespace test_support {

// A label's colours as 0x00BBGGRR and its font size in points.
inline std::uint32_t TextColourOf(const QLabel& label) {
    const QColor c = label.palette().color(QPalette::WindowText);
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}
inline std::uint32_t BackgroundColourOf(const QLabel& label) {
    const QColor c = label.palette().color(QPalette::Window);
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}
inline double PointSizeOf(const QLabel& label) {
    return label.font().pointSizeF();
}

}  // namespace test_support
}  // namespace horvane
