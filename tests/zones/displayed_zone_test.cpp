// The displayed zone as the settings store it.
#include "zones/displayed_zone.h"

#include <gtest/gtest.h>

#include "tests/lang/qstring_printer.h"

namespace horvane {
namespace {

TEST(DisplayedZone, ReadsRowsAndPlacesAndFallsBackToNoneForTheRest) {
    struct Case {
        const char* stored;
        const char* shown;  // the place id; null: no zone (UTC)
    };
    const Case cases[] = {
        {"row:1:1", "row:1:1"},
        {" row:10:1 ", "row:10:1"},
        {"place:Asia/Kathmandu", "Asia/Kathmandu"},
        {"place:row:6:3", "row:6:3"},
        {"place:Asia/Calcutta", "Asia/Calcutta"},  // an old name the database still loads
        {"place:city:2867714:Europe/Berlin:48.1374:11.5755:München",
         "city:2867714:Europe/Berlin:48.1374:11.5755:München"},
        {"place:city:1:Europe/Atlantis:0:0:Atlantis", nullptr},  // a city in a zone unknown
        {"", nullptr},
        {"   ", nullptr},
        {"row:21:1", nullptr},  // the catalogue has no such row
        {"row:1:2", nullptr},
        {"place:Europe/Atlantis", nullptr},  // the database does not know it
        {"place:Tokyo", nullptr},            // a word, not a zone
        {"place:ABC-99", nullptr},           // a time-zone string, not a zone
        {"Asia/Tokyo", nullptr},             // a zone without "place:"
        {"place:", nullptr},
        {"place:../../etc/passwd", nullptr},
        {"row:x:y", nullptr},
        {"Place:Asia/Tokyo", nullptr},
    };
    for (const Case& c : cases) {
        const auto shown = DisplayedZoneFromText(QString::fromUtf8(c.stored));
        if (c.shown == nullptr) {
            EXPECT_FALSE(shown) << c.stored;
        } else {
            ASSERT_TRUE(shown) << c.stored;
            EXPECT_EQ(shown->text(), QString::fromUtf8(c.shown)) << c.stored;
        }
    }
    EXPECT_FALSE(DisplayedZoneFromText(QString(10000, u'x')));
    EXPECT_FALSE(DisplayedZoneFromText("place:" + QString(10000, u'x')));
}

TEST(DisplayedZone, WritesWhatItReads) {
    EXPECT_EQ(DisplayedZoneText(std::nullopt), "");
    EXPECT_EQ(DisplayedZoneText(PlaceId::catalogueRow(1, 1)), "row:1:1");
    EXPECT_EQ(DisplayedZoneText(PlaceId::zone("Asia/Tokyo")), "place:Asia/Tokyo");
    for (const char* text : {"row:20:6", "place:America/Sao_Paulo",
                             "place:city:6058560:America/Toronto:42.9834:-81.2330:London"}) {
        EXPECT_EQ(DisplayedZoneText(DisplayedZoneFromText(QString::fromUtf8(text))),
                  QString::fromUtf8(text));
    }
}

}  // namespace
}  // namespace horvane
