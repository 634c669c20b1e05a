#pragma once
// Sets the two program-wide values the About window reads, and puts them back.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <string>

#include "app/program_values.h"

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
