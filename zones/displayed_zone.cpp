/*
 * Turns the stored text of the zone line's zone into a place and back: "place:" text is parsed
 * after its prefix, "row:" text as it stands, and a place IsKnownPlace rejects reads as none.
 */
#include "zones/displayed_zone.h"

namespace horvane {

namespace {

constexpr QStringView kPlacePrefix = u"place:";

}  // namespace

std::optional<PlaceId> DisplayedZoneFromText(QStringView stored) {
    stored = stored.trimmed();
    std::optional<PlaceId> place;
    if (stored.startsWith(kPlacePrefix)) {
        place = PlaceId::fromText(stored.mid(kPlacePrefix.size()));
    } else if (stored.startsWith(u"row:")) {
        // A row is stored as its own text, "row:" included, so it is parsed whole.
        place = PlaceId::fromText(stored);
    }
    if (!place || !IsKnownPlace(*place)) return std::nullopt;
    return place;
}

QString DisplayedZoneText(const std::optional<PlaceId>& shown) {
    if (!shown) return {};
    if (shown->isCatalogueRow()) return shown->text();
    // Only pinned zones get the prefix, which DisplayedZoneFromText strips again.
    return kPlacePrefix.toString() + shown->text();
}

}  // namespace horvane
