#pragma once
// The places the user pinned, in order, each shown or hidden: at most
// kMaxPinnedPlaces. Stored in the settings section "Places" as two
// comma-separated lists of place ids: "Pinned" all of them in order, "Hidden"
// those pinned but not shown.

#include <QString>
#include <span>
#include <vector>

#include "zones/place_id.h"

namespace horvane {

inline constexpr std::size_t kMaxPinnedPlaces = 8;

struct PinnedPlace {
    PlaceId id;
    bool hidden = false;
    // False for a zone the database no longer knows (after a tzdata update)
    // or a row the catalogue lacks: kept, and shown as unknown.
    bool known = true;
};

class PinnedPlaces {
  public:
    PinnedPlaces() = default;

    // Reads the two stored texts as a hand-edited file may hold them: blanks
    // around ids, empty entries, text that is no place id, and a second id
    // for a place already pinned are passed over; the first
    // kMaxPinnedPlaces places are kept, known or not. Of `hidden` the first
    // kMaxPinnedPlaces ids are read, a repeated one counted once, and those
    // that name no pinned place are ignored.
    static PinnedPlaces fromSettings(QStringView pinned, QStringView hidden);
    // The texts to store: "Asia/Kolkata,row:3:2" (no blanks); empty for none.
    QString pinnedText() const;
    QString hiddenText() const;

    std::span<const PinnedPlace> places() const { return places_; }
    bool isFull() const { return places_.size() >= kMaxPinnedPlaces; }
    // Whether `place` is pinned, under this name or another of the same place.
    bool contains(const PlaceId& place) const;

    // Each change answers whether anything changed, which is when the texts
    // are to be stored again. A place is found under any of its names.
    // Adds `place` at the end, shown; not when full or already pinned.
    bool pin(const PlaceId& place);
    bool unpin(const PlaceId& place);
    // One step towards the first or the last place; not past the ends.
    bool moveUp(const PlaceId& place);
    bool moveDown(const PlaceId& place);
    bool setHidden(const PlaceId& place, bool hidden);

  private:
    // The index of `place`, or places_.size().
    std::size_t indexOf(const PlaceId& place) const;

    std::vector<PinnedPlace> places_;
};

}  // namespace horvane
