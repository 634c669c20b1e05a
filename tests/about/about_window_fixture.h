#pragma once
// Shared by the About window tests: closes windows at once and prints Qt
// geometry readably.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <ostream>

// Readable geometry in failure messages.
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << "x" << size.height();
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << "x" << rect.height()
         << ")";
}

namespace horvane {

class AboutWindowTest : public ::testing::Test {
  protected:
    // Closing deletes the window later; run that deletion now.
    static void CloseNow(QWidget* window) {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace horvane
