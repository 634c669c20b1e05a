// Countries and zones' cities named in a language: with ICU in every
// language with their accents, without it (Windows) as Qt can.
#include "zones/display_names.h"

#include <gtest/gtest.h>

#include "tests/lang/qstring_printer.h"
#include "tests/support/icu_names.h"
#include "zones/zone_ids.h"

namespace horvane {
namespace {

using test_support::kIcuNames;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kFrench(QLocale::French, QLocale::France);
const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);
const QLocale kSpanish(QLocale::Spanish, QLocale::Spain);

TEST(DisplayNames, CountriesInTheLanguage) {
    struct Case {
        QLocale language;
        QLocale::Territory territory;
        const char* name;
        const char* withoutIcu;  // Qt: in the language only where it has a locale of both
    };
    const Case cases[] = {
        {kGerman, QLocale::UnitedKingdom, "Vereinigtes Königreich", "United Kingdom"},
        {kGerman, QLocale::Austria, "Österreich", "Österreich"},
        {kGerman, QLocale::Brazil, "Brasilien", "Brazil"},
        {kFrench, QLocale::UnitedKingdom, "Royaume-Uni", "United Kingdom"},
        {kFrench, QLocale::UnitedStates, "États-Unis", "United States"},
        {kDutch, QLocale::Belgium, "België", "België"},
        {kDutch, QLocale::Algeria, "Algerije", "Algeria"},
        {kSpanish, QLocale::Germany, "Alemania", "Germany"},
        {kEnglish, QLocale::Germany, "Germany", "Germany"},
        {kEnglish, QLocale::AnyTerritory, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QLocale::territoryToString(c.territory).toStdString() + " in " +
                     c.language.name().toStdString());
        EXPECT_EQ(DisplayNames(c.language).country(c.territory),
                  QString::fromUtf8(kIcuNames ? c.name : c.withoutIcu));
    }
}

TEST(DisplayNames, ZonesCitiesInTheLanguageWithTheirAccents) {
    struct Case {
        QLocale language;
        const char* zone;
        const char* name;
    };
    const Case cases[] = {
        {kGerman, "Europe/Brussels", "Brüssel"},
        {kGerman, "Europe/Busingen", "Büsingen"},
        {kGerman, "Asia/Tokyo", "Tokio"},
        // Renamed: ICU keeps its names under the old id.
        {kGerman, "Europe/Kyiv", "Kiew"},
        {kGerman, "Europe/Kiev", "Kiew"},
        {kFrench, "America/New_York", "New York"},
        {kSpanish, "Europe/London", "Londres"},
        // Where English writes the city as its id does, the country's own
        // language gives the accents it leaves out ...
        {kEnglish, "America/Sao_Paulo", "São Paulo"},
        {kEnglish, "Europe/Busingen", "Büsingen"},
        {kEnglish, "Europe/Zurich", "Zürich"},
        // ... but not another name.
        {kEnglish, "Europe/Brussels", "Brussels"},
        {kEnglish, "Asia/Kolkata", "Kolkata"},
        {kEnglish, "America/Argentina/Buenos_Aires", "Buenos Aires"},
        // Unknown to ICU: read from the id.
        {kGerman, "Mars/Olympus_Mons", "Olympus Mons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " in " + c.language.name().toStdString());
        const QString name = DisplayNames(c.language).zoneCity(c.zone);
        EXPECT_EQ(name, kIcuNames ? QString::fromUtf8(c.name) : ZoneIdCity(c.zone));
    }
}

}  // namespace
}  // namespace horvane
