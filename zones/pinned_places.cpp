#include "zones/pinned_places.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace horvane {

namespace {

QString IdsText(std::span<const PinnedPlace> places, bool hiddenOnly) {
    QStringList ids;
    for (const PinnedPlace& place : places) {
        if (!hiddenOnly || place.hidden) ids.append(place.id.text());
    }
    return ids.join(u',');
}

}  // namespace

PinnedPlaces PinnedPlaces::fromSettings(QStringView pinned, QStringView hidden) {
    PinnedPlaces result;
    // Lazily split: a file may hold any number of entries, of any length;
    // once the list is full the rest is never looked at.
    for (const QStringView entry : pinned.tokenize(u',')) {
        if (result.isFull()) break;
        const std::optional<PlaceId> id = PlaceId::fromText(entry);
        if (!id || result.contains(*id)) continue;
        result.places_.push_back({*id, false, IsKnownPlace(*id)});
    }
    if (result.places_.empty()) return result;
    // Hidden names pinned places, so it is read as far as Pinned is: at most
    // kMaxPinnedPlaces place ids, repeats and text that is no place id passed
    // over. Whatever its length, it costs no more than a list the clock wrote.
    std::vector<PlaceId> read;
    for (const QStringView entry : hidden.tokenize(u',')) {
        if (read.size() >= kMaxPinnedPlaces) break;
        const std::optional<PlaceId> id = PlaceId::fromText(entry);
        if (!id || std::ranges::find(read, *id) != read.end()) continue;
        read.push_back(*id);
        const std::size_t index = result.indexOf(*id);
        if (index < result.places_.size()) result.places_[index].hidden = true;
    }
    return result;
}

QString PinnedPlaces::pinnedText() const {
    return IdsText(places_, false);
}

QString PinnedPlaces::hiddenText() const {
    return IdsText(places_, true);
}

bool PinnedPlaces::contains(const PlaceId& place) const {
    return indexOf(place) < places_.size();
}

bool PinnedPlaces::pin(const PlaceId& place) {
    if (isFull() || contains(place)) return false;
    places_.push_back({place, false, IsKnownPlace(place)});
    return true;
}

bool PinnedPlaces::unpin(const PlaceId& place) {
    const std::size_t index = indexOf(place);
    if (index >= places_.size()) return false;
    places_.erase(places_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool PinnedPlaces::moveUp(const PlaceId& place) {
    const std::size_t index = indexOf(place);
    if (index == 0 || index >= places_.size()) return false;
    std::swap(places_[index - 1], places_[index]);
    return true;
}

bool PinnedPlaces::moveDown(const PlaceId& place) {
    const std::size_t index = indexOf(place);
    if (index + 1 >= places_.size()) return false;
    std::swap(places_[index], places_[index + 1]);
    return true;
}

bool PinnedPlaces::setHidden(const PlaceId& place, bool hidden) {
    const std::size_t index = indexOf(place);
    if (index >= places_.size() || places_[index].hidden == hidden) return false;
    places_[index].hidden = hidden;
    return true;
}

std::size_t PinnedPlaces::indexOf(const PlaceId& place) const {
    // Under the name it was pinned by first: asking the database for the
    // other names costs far more, and a hand-edited list may repeat an id
    // any number of times.
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (places_[i].id == place) return i;
    }
    const PlaceId same = SamePlace(place);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (SamePlace(places_[i].id) == same) return i;
    }
    return places_.size();
}

}  // namespace horvane
