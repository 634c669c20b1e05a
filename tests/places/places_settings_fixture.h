#pragma once
// The places' tests: a settings file of their own in a temporary folder (on
// Windows a registry key in a sandbox), read and written through the
// program's settings store.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "places/pinned_places_model.h"
#include "platform/settings_store.h"
#include "tests/clock_window/support/stored_settings.h"
#include "tests/clock_window/support/temp_settings_folder.h"

namespace horvane::test_support {

class PlacesSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.IsValid());
        ASSERT_TRUE(folder_.Holds(file_));
    }

    // The settings file as the user's hand left it.
    void WriteFile(const QByteArray& bytes) {
        ASSERT_TRUE(WriteOnDisk(file_, bytes));
        // A store made now reads the new file.
        settings_ = std::make_unique<SettingsStore>(QStringLiteral("Horvane"));
    }
    QByteArray FileBytes() const { return BytesOnDisk(file_); }
    // What a fresh start of the clock reads from the file.
    QString Stored(const QString& key) const {
        const SettingsStore fresh(QStringLiteral("Horvane"));
        return fresh.value(QStringLiteral("Places"), key, QStringLiteral("(absent)"));
    }
    static QStringList Ids(const PinnedPlacesModel& model) {
        QStringList ids;
        for (const PinnedPlace& place : model.pinned().places()) {
            ids << QString(place.hidden ? "-" : "") + (place.known ? "" : "?") + place.id.text();
        }
        return ids;
    }
    static PlaceId Id(const char* text) {
        return PlaceId::fromText(QString::fromUtf8(text)).value();
    }

    TempSettingsFolder folder_;
    std::unique_ptr<SettingsStore> settings_ =
        std::make_unique<SettingsStore>(QStringLiteral("Horvane"));
    const QString file_ = settings_->fileName();
};

}  // namespace horvane::test_support
