// Place ids as the settings hold them, and which places the catalogue and
// the system's time-zone database know.
#include "zones/place_id.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cmath>

#include "tests/lang/qstring_printer.h"
#include "tests/support/zone_database.h"
#include "zones/zone_ids.h"

namespace horvane {
namespace {

TEST(PlaceId, ReadsRowsAndZonesAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        // A null expected id marks text that fromText must refuse; otherwise it is the text the
        // parsed id writes back, after surrounding blanks are trimmed.
        const char* id;  // as written back; null: not a place id
    };
    const Case cases[] = {
        {"row:1:1", "row:1:1"},
        {"  row:20:6 ", "row:20:6"},
        {"row:999:999", "row:999:999"},
        {"Europe/Paris", "Europe/Paris"},
        {" America/Argentina/Buenos_Aires\t", "America/Argentina/Buenos_Aires"},
        {"Etc/GMT+5", "Etc/GMT+5"},
        {"America/Port-au-Prince", "America/Port-au-Prince"},
        {"UTC", "UTC"},
        {"Mars/Olympus_Mons", "Mars/Olympus_Mons"},  // well formed: known or not is asked apart
        {"", nullptr},
        {"   ", nullptr},
        {"row:0:1", nullptr},
        {"row:1:0", nullptr},
        {"row:01:1", nullptr},
        {"row:1000:1", nullptr},
        {"row:1", nullptr},
        {"row:1:1:1", nullptr},
        {"row:-1:1", nullptr},
        {"row:+1:1", nullptr},
        {"row:1 :1", nullptr},
        {"row:a:b", nullptr},
        {"ROW:1:1", nullptr},
        {"/etc/passwd", nullptr},
        {"Europe/../../etc/passwd", nullptr},
        {"Europe/.hidden", nullptr},
        {"Europe//Paris", nullptr},
        {"Europe/Paris/", nullptr},
        {"1Europe/Paris", nullptr},
        {"Europe/Par is", nullptr},
        {"Europe\\Paris", nullptr},
        {"UTC+05:30", nullptr},
        {"Europe/Zürich", nullptr},
        {"place:Europe/Paris", nullptr},
    };
    // Each accepted text is checked three ways: it parses, it writes back in its trimmed form, and
    // that written form parses again to an equal id.
    for (const Case& c : cases) {
        const auto id = PlaceId::fromText(QString::fromUtf8(c.text));
        if (c.id == nullptr) {
            EXPECT_FALSE(id) << c.text;
        } else {
            ASSERT_TRUE(id) << c.text;
            EXPECT_EQ(id->text(), QString::fromUtf8(c.id));
            // The round trip shows that text() output is always readable by fromText and yields
            // the same id, which stored settings depend on.
            EXPECT_EQ(PlaceId::fromText(id->text()), id) << "written and read again";
        }
    }
}

TEST(PlaceId, IdsLongerThanTheLimitAreRefused) {
    // "Europe/" is 7 characters, so this id is exactly kMaxPlaceIdLength long; adding one more
    // character must tip it over the limit.
    const QString longest = "Europe/" + QString(kMaxPlaceIdLength - 7, u'x');
    EXPECT_TRUE(PlaceId::fromText(longest));
    EXPECT_FALSE(PlaceId::fromText(longest + "x"));
    EXPECT_FALSE(PlaceId::fromText(QString(10000, u'a')));
    // Trimming cannot rescue this text, because the trailing "x" keeps the 10000 spaces inside it;
    // the whole string exceeds the limit and is refused.
    EXPECT_FALSE(PlaceId::fromText("row:1:1" + QString(10000, u' ') + "x"));
}

TEST(PlaceId, RowsAndZonesAreTheirParts) {
    // Catalogue rows are addressed by region and row, both counted from 1, and written as
    // "row:region:row".
    const auto row = PlaceId::catalogueRow(3, 2);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isCatalogueRow());
    EXPECT_EQ(row->region(), 3);
    EXPECT_EQ(row->row(), 2);
    // A catalogue row carries no zone id; only zone and city ids have one.
    EXPECT_TRUE(row->zoneId().isEmpty());
    EXPECT_EQ(row->text(), "row:3:2");

    const auto zone = PlaceId::zone("Asia/Tokyo");
    ASSERT_TRUE(zone);
    EXPECT_FALSE(zone->isCatalogueRow());
    EXPECT_EQ(zone->zoneId(), "Asia/Tokyo");
    EXPECT_NE(row, zone);
}

TEST(PlaceId, ACityKeepsItsIdZonePositionAndName) {
    // The name is given with surrounding spaces to show that city() trims it before storing.
    const auto city = PlaceId::city(2867714, "Europe/Berlin", {48.13743, 11.57549}, u" München ");
    ASSERT_TRUE(city);
    EXPECT_TRUE(city->isCity());
    EXPECT_FALSE(city->isCatalogueRow());
    EXPECT_EQ(city->cityId(), 2867714u);
    EXPECT_EQ(city->zoneId(), "Europe/Berlin");  // what its time is shown by
    EXPECT_EQ(city->cityPosition(), (GeoPosition{48.13743, 11.57549}));
    EXPECT_EQ(city->cityName(), "München");
    // Positions are written with four decimals, so 48.13743 becomes 48.1374 and 11.57549 becomes
    // 11.5755; the name comes last, so it may hold any characters the escaping leaves.
    EXPECT_EQ(city->text(), "city:2867714:Europe/Berlin:48.1374:11.5755:München");

    // The same city under any stored zone, position or name; another city
    // of the same zone is another place.
    EXPECT_EQ(city, PlaceId::fromText(u"city:2867714:Europe/Busingen:0:0:Munich"));
    // Equality goes by the city number alone, so the same number with another zone, position or
    // name is equal, and a different number is not.
    EXPECT_NE(city, PlaceId::fromText(u"city:2950159:Europe/Berlin:52.5244:13.4105:Berlin"));
    EXPECT_NE(city, PlaceId::zone("Europe/Berlin"));
    // SamePlace returns a city unchanged, and a city is a known place only when its zone is known
    // to the database.
    EXPECT_EQ(SamePlace(*city), city);
    EXPECT_TRUE(IsKnownPlace(*city));
    EXPECT_FALSE(IsKnownPlace(*PlaceId::city(1, "Mars/Base", {0, 0}, u"Base")));

    // City id 0 is refused, as are a malformed zone, a latitude beyond ±90, a longitude beyond
    // ±180, a NaN coordinate, a name that is blank after trimming and a name holding a line break.
    EXPECT_FALSE(PlaceId::city(0, "Europe/Berlin", {0, 0}, u"Nowhere"));
    EXPECT_FALSE(PlaceId::city(1, "Europe/../Berlin", {0, 0}, u"Nowhere"));
    EXPECT_FALSE(PlaceId::city(1, "Europe/Berlin", {90.5, 0}, u"Nowhere"));
    EXPECT_FALSE(PlaceId::city(1, "Europe/Berlin", {0, -180.5}, u"Nowhere"));
    EXPECT_FALSE(PlaceId::city(1, "Europe/Berlin", {std::nan(""), 0}, u"Nowhere"));
    EXPECT_FALSE(PlaceId::city(1, "Europe/Berlin", {0, 0}, u"  "));
    EXPECT_FALSE(PlaceId::city(1, "Europe/Berlin", {0, 0}, u"Line\nbreak"));
    // The name limit is inclusive: kMaxCityNameLength characters pass and one more fails.
    EXPECT_TRUE(PlaceId::city(1, "Europe/Berlin", {0, 0}, QString(kMaxCityNameLength, u'x')));
    EXPECT_FALSE(PlaceId::city(1, "Europe/Berlin", {0, 0}, QString(kMaxCityNameLength + 1, u'x')));
}

TEST(PlaceId, ACitysNameIsStoredSafeFromTheListsCommas) {
    struct Case {
        const char* name;
        const char* text;  // after "city:1:Europe/Berlin:1.0000:-2.5000:"
    };
    // Only ',' and '%' are escaped. For example "%2C," becomes "%25" + "2C" + "%2C" = "%252C%2C",
    // and reading it back gives the original name.
    const Case cases[] = {
        {"São Paulo", "São Paulo"},
        {"Ränder, Süd", "Ränder%2C Süd"},
        {"100% Stadt", "100%25 Stadt"},
        {"a:b", "a:b"},  // the name is last: its colons need nothing
        {"%2C,", "%252C%2C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto city = PlaceId::city(1, "Europe/Berlin", {1, -2.5}, QString::fromUtf8(c.name));
        ASSERT_TRUE(city);
        const QString text = city->text();
        EXPECT_EQ(text, "city:1:Europe/Berlin:1.0000:-2.5000:" + QString::fromUtf8(c.text));
        // The written text must never contain a comma, so ids can sit in a comma-separated list.
        EXPECT_FALSE(text.contains(u','));
        const auto read = PlaceId::fromText(text);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->cityName(), QString::fromUtf8(c.name));
        EXPECT_EQ(read->text(), text);
    }
}

TEST(PlaceId, CityTextsOfAnyOtherShapeAreRefused) {
    const char* refused[] = {
        "city:",
        "city:1",
        "city:1:Europe/Berlin:1:2",          // no name
        "city:1:Europe/Berlin:1:2:",         // an empty name
        "city:0:Europe/Berlin:1:2:Zero",
        "city:01:Europe/Berlin:1:2:Zero",
        "city:4294967296:Europe/Berlin:1:2:Too big",
        "city:-1:Europe/Berlin:1:2:Negative",
        "city:1:../../etc/passwd:1:2:Path",
        "city:1:Europe/Zürich:1:2:Accent",
        "city:1:Europe/Berlin:91:2:North of the pole",
        "city:1:Europe/Berlin:1:181:East of the date line",
        "city:1:Europe/Berlin:1e1:2:Exponent",
        "city:1:Europe/Berlin:nan:2:Not a number",
        "city:1:Europe/Berlin:inf:2:Infinite",
        "city:1:Europe/Berlin: 1:2:Blank",
        "city:1:Europe/Berlin:1.2.3:2:Two points",
        "city:1:Europe/Berlin:1:2:%41 other escape",
        "city:1:Europe/Berlin:1:2:cut %2",
        "city:1:Europe/Berlin:1:2:%00",
        "City:1:Europe/Berlin:1:2:Case",
    };
    for (const char* text : refused) EXPECT_FALSE(PlaceId::fromText(QString::fromUtf8(text))) << text;
    // Bounded: the longest a city's text can be, and no more.
    const QString longest = "city:4294967295:Europe/" + QString(kMaxPlaceIdLength - 7, u'x') +
                            ":-89.12345678:-179.1234567:" +
                            QStringLiteral("%2C").repeated(kMaxCityNameLength);
    EXPECT_EQ(longest.size(), kMaxCityTextLength);
    EXPECT_TRUE(PlaceId::fromText(longest));
    EXPECT_FALSE(PlaceId::fromText(longest + "x"));
    // An overlong name is refused even though its shape is otherwise valid.
    EXPECT_FALSE(PlaceId::fromText("city:1:Europe/Berlin:1:2:" + QString(100000, u'x')));
}

TEST(PlaceId, RowIdsCountFromOneAsTheMenuDoes) {
    struct Case {
        int region;
        int row;
        const char* description;  // null: the catalogue has no such row
    };
    const Case cases[] = {
        {1, 1, "Afghanistan Time"}, {2, 1, "Tunisia"},
        {2, 9, "MUT, SCT"},         {6, 3, "Central European Time"},
        {20, 6, "Chile"},           {2, 10, nullptr},
        {21, 1, nullptr},           {1, 2, nullptr},
    };
    // The total row count over all regions is pinned, so adding or removing a catalogue row shows
    // up here.
    int rows = 0;
    for (const ZoneRegion& region : ZoneRegions()) rows += static_cast<int>(region.zones.size());
    EXPECT_EQ(rows, 58);
    for (const Case& c : cases) {
        // catalogueRow accepts rows the catalogue lacks, for example 2:10 when region 2 ends at
        // row 9; only CatalogueZone and IsKnownPlace report whether the row exists.
        const PlaceId id = *PlaceId::catalogueRow(c.region, c.row);
        const Zone* zone = CatalogueZone(id);
        EXPECT_EQ(IsKnownPlace(id), c.description != nullptr) << id.text().toStdString();
        if (c.description == nullptr) {
            EXPECT_EQ(zone, nullptr);
        } else {
            ASSERT_NE(zone, nullptr);
            EXPECT_EQ(zone->description, c.description);
        }
    }
    // A zone id never resolves to a catalogue row, even when a row describes the same time.
    EXPECT_EQ(CatalogueZone(*PlaceId::zone("Europe/Paris")), nullptr);
}

TEST(PlaceId, ZonesTheDatabaseKnows) {
    EXPECT_TRUE(IsKnownPlace(*PlaceId::zone("Europe/Paris")));
    EXPECT_TRUE(IsKnownPlace(*PlaceId::zone("Asia/Kathmandu")));
    EXPECT_FALSE(IsKnownPlace(*PlaceId::zone("Mars/Olympus_Mons")));
    EXPECT_FALSE(IsKnownPlace(*PlaceId::zone("Europe/Atlantis")));
}

// Qt takes an id it finds no zone for, if it has no "/", for a POSIX TZ
// string: "Tokyo" would be a zone at UTC called "Tokyo", "ABC-99" one 99
// hours ahead. Only the database's own names are zones.
TEST(ZoneIds, WordsAndTimeZoneStringsAreNoZones) {
    const char* notZones[] = {
        "Paris",
        "Tokyo",
        "Lima",
        "Zzz",
        "ABC-99",
        "ABC+5",
        "EST5",
        "XYZ-5:30",
        "CET-1CEST",
        "UTC0",
        "GMT+5",
        // Files beside the zones, and the database's copies with other counting.
        "leapseconds",
        "zone.tab",
        "zone1970.tab",
        "tzdata.zi",
        "iso3166.tab",
        "localtime",
        "posix/Europe/Paris",
        "right/Europe/Paris",
        // Folders, and zones no database has.
        "Europe",
        "Etc",
        "Mars/Olympus_Mons",
        "Europe/Atlantis",
    };
    for (const char* id : notZones) {
        EXPECT_FALSE(IsKnownZoneId(id)) << id;
        // All three lookups must agree that the name is not a zone: IsKnownZoneId is false,
        // DatabaseTimeZone gives an invalid zone, and CanonicalZoneId gives an empty string.
        EXPECT_FALSE(DatabaseTimeZone(id).isValid()) << id;
        EXPECT_EQ(CanonicalZoneId(id), "") << id;
        // Some of these names are not accepted as place ids at all; only those that parse are then
        // checked as unknown places.
        if (const auto place = PlaceId::zone(id)) {
            EXPECT_FALSE(IsKnownPlace(*place)) << id;
        }
    }
}

// The names the database keeps for a zone besides the one it lists are
// zones, with that zone's times.
TEST(ZoneIds, OldNamesAreTheZonesTheyName) {
    struct Case {
        const char* alias;
        const char* listed;
    };
    const Case cases[] = {
        {"Japan", "Asia/Tokyo"},
        {"GB", "Europe/London"},
        {"Singapore", "Asia/Singapore"},
        {"EST5EDT", "America/New_York"},
        {"Zulu", "UTC"},
        {"US/Pacific", "America/Los_Angeles"},
        {"Etc/GMT+5", "America/Bogota"},
        {"Asia/Calcutta", "Asia/Kolkata"},
    };
    // notChecked is given the reason MissingZone reports and returns true for a case that must be
    // skipped; the macro at the end reports the skipped cases instead of passing them silently.
    test_support::NotCheckedHere notChecked;
    for (const Case& c : cases) {
        // Windows' zones have none of the names without "/" nor "US/Pacific".
        if (notChecked(test_support::MissingZone(c.alias))) continue;
        EXPECT_TRUE(IsKnownZoneId(c.alias)) << c.alias;
        // Two days half a year apart compare both the winter and the summer offset, so an alias
        // that only matched one season would fail.
        for (const QDate day : {QDate(2026, 1, 15), QDate(2026, 7, 15)}) {
            const QDateTime noon(day, QTime(12, 0), Qt::UTC);
            EXPECT_EQ(DatabaseTimeZone(c.alias).offsetFromUtc(noon),
                      DatabaseTimeZone(c.listed).offsetFromUtc(noon))
                << c.alias;
        }
    }
    SKIP_WHAT_WAS_NOT_CHECKED(notChecked);
}

// The whole class: a city's name alone ("Tokyo" for Asia/Tokyo) is a zone
// only where the database keeps a zone by that name, and then it is that
// city's ("Singapore").
TEST(ZoneIds, ACitysNameAloneIsNoOtherZone) {
    int cities = 0;
    int zones = 0;
    for (const QByteArray& listed : PlaceZoneIds()) {
        // With no '/', lastIndexOf returns -1 and mid(0) is the whole id, which the next line
        // skips. For "America/Argentina/Buenos_Aires" the city is "Buenos_Aires".
        const QByteArray city = listed.mid(listed.lastIndexOf('/') + 1);
        if (city == listed) continue;
        ++cities;
        if (!IsKnownZoneId(city)) continue;
        ++zones;
        for (const QDate day : {QDate(2026, 1, 15), QDate(2026, 7, 15)}) {
            const QDateTime noon(day, QTime(12, 0), Qt::UTC);
            EXPECT_EQ(DatabaseTimeZone(city).offsetFromUtc(noon),
                      DatabaseTimeZone(listed).offsetFromUtc(noon))
                << city.data() << " is not " << listed.data();
        }
    }
    EXPECT_GT(cities, 300);
    // Only a handful of last segments are zones of their own, and each must keep its listed zone's
    // offsets on both days.
    EXPECT_LT(zones, 10) << "most cities have no zone of their own name";
}

// Two zones are one place only where their clocks agree at every moment the
// database records, from the first change it knows.
TEST(ZoneIds, ZonesWithOtherPastsAreOtherPlaces) {
    struct Case {
        const char* a;
        const char* b;
    };
    // Africa/Lome left its local mean time in 1893; Etc/UTC never had one.
    const Case cases[] = {{"Etc/UTC", "Africa/Lome"}, {"Zulu", "Africa/Lome"}};
    test_support::NotCheckedHere notChecked;
    for (const Case& c : cases) {
        if (notChecked(test_support::MissingZone(c.a)) ||
            notChecked(test_support::MissingZone(c.b))) {
            continue;
        }
        // SamePlace must tell these pairs apart, because their recorded histories differ even
        // though their present offsets agree.
        EXPECT_NE(SamePlace(*PlaceId::zone(c.a)), SamePlace(*PlaceId::zone(c.b)))
            << c.a << " " << c.b;
    }
    SKIP_WHAT_WAS_NOT_CHECKED(notChecked);
}

TEST(ZoneIds, PlacesAreTheListedZonesWithoutBareOffsets) {
    const auto& ids = PlaceZoneIds();
    EXPECT_GT(ids.size(), 300u);
    // The list must stay sorted for binary_search to give correct results.
    EXPECT_TRUE(std::ranges::is_sorted(ids));
    EXPECT_TRUE(std::ranges::binary_search(ids, QByteArray("Asia/Kolkata")));
    EXPECT_TRUE(std::ranges::binary_search(ids, QByteArray("America/Sao_Paulo")));
    for (const QByteArray& id : ids) {
        // Bare UTC and UTC-offset ids are kept out of the list; every entry must also form a valid
        // zone place id.
        EXPECT_FALSE(id == "UTC" || id.startsWith("UTC+") || id.startsWith("UTC-")) << id.data();
        EXPECT_TRUE(PlaceId::zone(id)) << "not a place id: " << id.data();
    }
}

TEST(ZoneIds, AnOldNameFoldsIntoTheListedZone) {
    struct Case {
        const char* alias;
        const char* listed;
    };
    const Case cases[] = {
        {"Asia/Calcutta", "Asia/Kolkata"},
        {"Asia/Katmandu", "Asia/Kathmandu"},
        {"Europe/Kiev", "Europe/Kyiv"},
        {"US/Pacific", "America/Los_Angeles"},
    };
    test_support::NotCheckedHere notChecked;
    for (const Case& c : cases) {
        // Windows' zones have no "US/Pacific".
        if (notChecked(test_support::MissingZone(c.alias))) continue;
        EXPECT_TRUE(IsKnownZoneId(c.alias)) << c.alias;
        // An alias folds into its listed zone both through CanonicalZoneId and through SamePlace.
        EXPECT_EQ(CanonicalZoneId(c.alias), c.listed) << c.alias;
        EXPECT_EQ(SamePlace(*PlaceId::zone(c.alias)), PlaceId::zone(c.listed)) << c.alias;
    }
    EXPECT_EQ(CanonicalZoneId("Europe/Paris"), "Europe/Paris");
    EXPECT_EQ(CanonicalZoneId("Mars/Olympus_Mons"), "");
    // A zone the database lacks has no canonical id, so SamePlace returns it unchanged; a
    // catalogue row is likewise returned as it is.
    EXPECT_EQ(SamePlace(*PlaceId::zone("Mars/Olympus_Mons")), PlaceId::zone("Mars/Olympus_Mons"));
    EXPECT_EQ(SamePlace(*PlaceId::catalogueRow(1, 1)), PlaceId::catalogueRow(1, 1));
    SKIP_WHAT_WAS_NOT_CHECKED(notChecked);
}

}  // namespace
}  // namespace horvane
