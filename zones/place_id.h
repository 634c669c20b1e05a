#pragma once
// A place the user can pin or show: a row of the zone catalogue, written
// "row:<region>:<row>" with the menu's numbers counted from 1 ("row:1:1" is
// Afghanistan), a zone of the time-zone database by its id ("Europe/Paris"),
// or a city of the world cities' data, written
// "city:<id>:<zone>:<latitude>:<longitude>:<name>"
// ("city:2867714:Europe/Berlin:48.1374:11.5755:München"). A city is known by
// its GeoNames id in every version of the data; its zone, position and name
// are kept with it so that it shows the same where the data no longer has
// it. In the name "%" is written "%25" and "," (which separates the stored
// lists) "%2C"; a colon needs nothing, the name being last.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

#include "zones/geo/geo_position.h"
#include "zones/zone_catalogue.h"

namespace horvane {

// No zone id comes near this; longer text in the settings is garbage.
inline constexpr qsizetype kMaxPlaceIdLength = 64;
// A city's name, in characters: the data's longest is about half of it.
inline constexpr qsizetype kMaxCityNameLength = 100;
// The longest text of a city: its id of ten digits, a zone id, two numbers of
// twelve characters and a name of which every character took three.
inline constexpr qsizetype kMaxCityTextLength =
    5 + 10 + 1 + kMaxPlaceIdLength + 1 + 12 + 1 + 12 + 1 + 3 * kMaxCityNameLength;

class PlaceId {
  public:
    // Nothing for a region or row outside 1..999; whether the catalogue has
    // that row is IsKnownPlace's question.
    static std::optional<PlaceId> catalogueRow(int region, int row);
    // Nothing unless `id` is shaped like a zone id: letters, digits and
    // "_-+." in parts separated by single slashes, starting with a letter,
    // no part starting with a dot, at most kMaxPlaceIdLength characters.
    static std::optional<PlaceId> zone(QByteArrayView id);
    // Nothing for an id of 0, a zone not shaped as zone() asks, a position
    // off the globe, or a name that is empty or longer than
    // kMaxCityNameLength once trimmed or holds a control character.
    static std::optional<PlaceId> city(quint32 id, QByteArrayView zoneId, GeoPosition position,
                                       QStringView name);
    // Any form, blanks around it ignored; nothing for any other text.
    static std::optional<PlaceId> fromText(QStringView text);

    bool isCatalogueRow() const { return region_ > 0; }
    bool isCity() const { return cityId_ > 0; }
    int region() const { return region_; }  // from 1; 0 for a zone or a city
    int row() const { return row_; }        // from 1; 0 for a zone or a city
    // The zone, also a city's; empty for a row. Whatever is not a row is
    // shown by its zone.
    const QByteArray& zoneId() const { return zoneId_; }
    quint32 cityId() const { return cityId_; }                  // 0 unless a city
    const GeoPosition& cityPosition() const { return position_; }  // a city's
    const QString& cityName() const { return cityName_; }       // a city's, as stored
    // "row:<region>:<row>", the zone id or the city's text.
    QString text() const;

    // The same place: the same row or zone, or the same city whatever its
    // stored zone, position and name.
    friend bool operator==(const PlaceId& a, const PlaceId& b) {
        if (a.isCity() || b.isCity()) return a.cityId_ == b.cityId_;
        return a.region_ == b.region_ && a.row_ == b.row_ && a.zoneId_ == b.zoneId_;
    }

  private:
    PlaceId() = default;

    int region_ = 0;
    int row_ = 0;
    QByteArray zoneId_;
    quint32 cityId_ = 0;
    GeoPosition position_;
    QString cityName_;
};

// The catalogue row a row id names; null for a zone id or a row the
// catalogue does not have.
const Zone* CatalogueZone(const PlaceId& place);

// A row the catalogue has, or a zone the database knows (listed, or an old
// name it still loads), also as a city's zone.
bool IsKnownPlace(const PlaceId& place);

// The same place as `place` whatever name it was given by: a zone's old name
// becomes the zone the database lists for it; a row, a city or an unknown
// zone stays as it is. Two ids name one place when their SamePlace agree.
PlaceId SamePlace(const PlaceId& place);

}  // namespace horvane
