#pragma once
// The places the user pinned, as a Qt list model: a row per place in the
// user's order, each shown or hidden, and which of them the zone line shows.
// The clock's lines, the "My places" menu and the "Add a place" window read
// and change the places through it; nothing else keeps a copy. Read from the
// settings section "Places" (keys "Pinned" and "Hidden") when made, as a
// hand-edited file may hold them (see PinnedPlaces::fromSettings), left in
// the file exactly as written until the user changes them, and then saved
// with both keys at every change. The places' working hours are read from
// the same section ("WorkStart", "WorkEnd", see WorkingHours) and never
// written: the defaults hold until the user writes others. It knows nothing of the clock's window,
// menu or lines.

#include <QAbstractListModel>
#include <optional>

#include "zones/pinned_places.h"
#include "zones/working_hours.h"

namespace horvane {

class SettingsStore;

class PinnedPlacesModel : public QAbstractListModel {
    Q_OBJECT
  public:
    enum Role {
        IdRole = Qt::UserRole + 1,  // QString: the id as stored, "Asia/Kolkata", "row:3:2"
        HiddenRole,                 // bool: pinned, but without a line under the clock
        KnownRole,                  // bool: false for a place the database no longer knows
        DisplayedRole,              // bool: the place the zone line shows
    };

    explicit PinnedPlacesModel(SettingsStore& settings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole: the place's short name, or "Mars/Base (unknown place)".
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows as typed values, in the same order.
    const PinnedPlaces& pinned() const { return pinned_; }
    const WorkingHours& workingHours() const { return workingHours_; }

    // As PinnedPlaces' changes: true when something changed. A change is
    // announced with the model's own signals, written to the settings store
    // and saved at once (a save that fails is told by the store, see
    // SettingsStore::problem), then changed() is emitted. Nothing is written
    // when nothing changed.
    bool pin(const PlaceId& place);
    bool unpin(const PlaceId& place);
    bool moveUp(const PlaceId& place);
    bool moveDown(const PlaceId& place);
    bool setHidden(const PlaceId& place, bool hidden);

    // The zone the zone line shows, pinned or not (a row of the zone menu, a
    // zone written in the settings by hand); none while it shows none. Its
    // row, under any of its names, is the displayed one. Not stored here.
    void setDisplayed(const std::optional<PlaceId>& place);

  signals:
    // The places changed: after the model's own signals and the save.
    void changed();
    // The place the zone line shows was unpinned; removing any other place
    // never emits it.
    void displayedPlaceRemoved();

  private:
    bool isDisplayed(const PinnedPlace& place) const;
    // Writes both keys and saves, then tells of the change.
    void save();

    SettingsStore& settings_;
    PinnedPlaces pinned_;
    std::optional<PlaceId> displayed_;  // as SamePlace names it
    WorkingHours workingHours_;
};

}  // namespace horvane
