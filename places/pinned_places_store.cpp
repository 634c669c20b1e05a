/*
 * Holds the pinned places read from the settings store's "Places" section. After each change of
 * the list it writes both keys, flushes and emits changed. Each change method passes the list's
 * own result to saved, so an unchanged list causes no write and no signal.
 */
#include "places/pinned_places_store.h"

#include "platform/settings_store.h"

namespace horvane {

namespace {

const QString kSection = QStringLiteral("Places");
const QString kPinnedKey = QStringLiteral("Pinned");
const QString kHiddenKey = QStringLiteral("Hidden");
const QString kWorkStartKey = QStringLiteral("WorkStart");
const QString kWorkEndKey = QStringLiteral("WorkEnd");

}  // namespace

// The working hours are read once here and are never written back.
PinnedPlacesStore::PinnedPlacesStore(SettingsStore& settings, QObject* parent)
    : QObject(parent),
      settings_(settings),
      pinned_(PinnedPlaces::fromSettings(settings.value(kSection, kPinnedKey, QString()),
                                         settings.value(kSection, kHiddenKey, QString()))),
      workingHours_(WorkingHoursFromSettings(settings.value(kSection, kWorkStartKey, QString()),
                                             settings.value(kSection, kWorkEndKey, QString()))) {}

bool PinnedPlacesStore::pin(const PlaceId& place) {
    return saved(pinned_.pin(place));
}

bool PinnedPlacesStore::unpin(const PlaceId& place) {
    return saved(pinned_.unpin(place));
}

bool PinnedPlacesStore::moveUp(const PlaceId& place) {
    return saved(pinned_.moveUp(place));
}

bool PinnedPlacesStore::moveDown(const PlaceId& place) {
    return saved(pinned_.moveDown(place));
}

bool PinnedPlacesStore::setHidden(const PlaceId& place, bool hidden) {
    return saved(pinned_.setHidden(place, hidden));
}

bool PinnedPlacesStore::saved(bool changedNow) {
    // changedNow is the result of the PinnedPlaces change; when it is false, nothing is written
    // and nothing is emitted.
    if (!changedNow) return false;
    // Both keys every time: a file cleaned of bad entries is written whole,
    // and the two lists always agree.
    settings_.setValue(kSection, kPinnedKey, pinned_.pinnedText());
    settings_.setValue(kSection, kHiddenKey, pinned_.hiddenText());
    // Flushed before changed() is emitted, so listeners act after the write has been attempted.
    settings_.flush();
    emit changed();
    return true;
}

}  // namespace horvane
