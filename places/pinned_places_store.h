#pragma once
// The places the user pinned, as the clock keeps them: read from the settings
// section "Places" (keys "Pinned" and "Hidden") when made, and saved with
// both keys at every change. What the file holds is read as a hand-edited
// file may hold it (see PinnedPlaces::fromSettings) and left exactly as
// written until the user changes their places. The places' working hours
// are read from the same section ("WorkStart", "WorkEnd", see WorkingHours)
// and never written: the defaults hold until the user writes others.

#include <QObject>

#include "zones/pinned_places.h"
#include "zones/working_hours.h"

namespace horvane {

class SettingsStore;

class PinnedPlacesStore : public QObject {
    Q_OBJECT
  public:
    explicit PinnedPlacesStore(SettingsStore& settings, QObject* parent = nullptr);

    const PinnedPlaces& pinned() const { return pinned_; }
    const WorkingHours& workingHours() const { return workingHours_; }

    // As PinnedPlaces' changes: true when something changed. A change is
    // written to the settings store and saved at once (a save that fails is
    // told by the store, see SettingsStore::problem), then changed() is
    // emitted. Nothing is written when nothing changed.
    bool pin(const PlaceId& place);
    bool unpin(const PlaceId& place);
    bool moveUp(const PlaceId& place);
    bool moveDown(const PlaceId& place);
    bool setHidden(const PlaceId& place, bool hidden);

  signals:
    void changed();

  private:
    bool saved(bool changedNow);

    SettingsStore& settings_;
    PinnedPlaces pinned_;
    WorkingHours workingHours_;
};

}  // namespace horvane
