#pragma once
// A place the user can pin or show: a row of the zone catalogue, written
// "row:<region>:<row>" with the menu's numbers counted from 1 ("row:1:1" is
// Afghanistan), or a zone of the time-zone database by its id
// ("Europe/Paris").

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

#include "zones/zone_catalogue.h"

namespace horvane {

// No zone id comes near this; longer text in the settings is garbage.
inline constexpr qsizetype kMaxPlaceIdLength = 64;

class PlaceId {
  public:
    // Nothing for a region or row outside 1..999; whether the catalogue has
    // that row is IsKnownPlace's question.
    static std::optional<PlaceId> catalogueRow(int region, int row);
    // Nothing unless `id` is shaped like a zone id: letters, digits and
    // "_-+." in parts separated by single slashes, starting with a letter,
    // no part starting with a dot, at most kMaxPlaceIdLength characters.
    static std::optional<PlaceId> zone(QByteArrayView id);
    // Either form, blanks around it ignored; nothing for any other text.
    static std::optional<PlaceId> fromText(QStringView text);

    bool isCatalogueRow() const { return region_ > 0; }
    int region() const { return region_; }                // from 1; 0 for a zone
    int row() const { return row_; }                      // from 1; 0 for a zone
    const QByteArray& zoneId() const { return zoneId_; }  // empty for a row
    // "row:<region>:<row>" or the zone id.
    QString text() const;

    friend bool operator==(const PlaceId&, const PlaceId&) = default;

  private:
    PlaceId() = default;

    int region_ = 0;
    int row_ = 0;
    QByteArray zoneId_;
};

// The catalogue row a row id names; null for a zone id or a row the
// catalogue does not have.
const Zone* CatalogueZone(const PlaceId& place);

// A row the catalogue has, or a zone the database knows (listed, or an old
// name it still loads).
bool IsKnownPlace(const PlaceId& place);

// The same place as `place` whatever name it was given by: a zone's old name
// becomes the zone the database lists for it; a row or an unknown zone stays
// as it is. Two ids name one place when their SamePlace agree.
PlaceId SamePlace(const PlaceId& place);

}  // namespace horvane
