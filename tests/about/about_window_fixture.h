#pragma once
// Shared by the About window tests: sets the two program-wide values the window
// reads and puts them back, and prints Qt geometry readably.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <ostream>
#include <string>

#include "app/program_values.h"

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
    void SetUp() override {
        savedLang_ = LangIndex;
        savedVersion_ = VersionText;
        VersionText = MakeVersionText();
        LangIndex = 0;
    }
    void TearDown() override {
        LangIndex = savedLang_;
        VersionText = savedVersion_;
    }

    // Closing deletes the window later; run that deletion now.
    static void CloseNow(QWidget* window) {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

  private:
    int savedLang_ = 0;
    std::string savedVersion_;
};

}  // namespace horvane
