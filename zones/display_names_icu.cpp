// Names from ICU: CLDR's names of countries and of the cities zones are
// named after, in every language.
#include <unicode/locdspnm.h>
#include <unicode/timezone.h>
#include <unicode/udata.h>
#include <unicode/udisplaycontext.h>
#include <unicode/ures.h>

#include <memory>
#include <string>

#include "zones/display_names.h"
#include "zones/geo/world_cities.h"
#include "zones/place_search.h"
#include "zones/zone_ids.h"

namespace horvane {

namespace {

using Bundle = std::unique_ptr<UResourceBundle, decltype(&ures_close)>;

QString FromIcu(const icu::UnicodeString& text) {
    if (text.isBogus()) return {};
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString ToIcu(QByteArrayView latin1) {
    return icu::UnicodeString(latin1.data(), static_cast<int32_t>(latin1.size()),
                              icu::UnicodeString::kInvariant);
}

// CLDR's own name for the city of the zone `canonical` in `language` ("de"),
// read from ICU's zone names as a resource; empty where CLDR has none, when
// ICU would read it from the id. Lighter than a TimeZoneNames, which loads
// every name of the language: the search asks this of many languages.
QString ExemplarCity(const icu::UnicodeString& canonical, const QString& language) {
    UErrorCode status = U_ZERO_ERROR;
    const Bundle names(ures_open(U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "zone",
                                 language.toLatin1().constData(), &status),
                       &ures_close);
    const Bundle zones(ures_getByKey(names.get(), "zoneStrings", nullptr, &status), &ures_close);
    // The zone's key is its id with colons for slashes ("Europe:Brussels").
    std::string key;
    canonical.toUTF8String(key);
    for (char& c : key) {
        if (c == '/') c = ':';
    }
    const Bundle zone(ures_getByKey(zones.get(), key.c_str(), nullptr, &status), &ures_close);
    int32_t length = 0;
    const UChar* city = ures_getStringByKey(zone.get(), "ec", &length, &status);
    if (U_FAILURE(status)) return {};
    return QString(reinterpret_cast<const QChar*>(city), length);
}

// The language a territory speaks first, as Qt's likely-subtags data says.
QString TerritoryLanguage(const char* regionCode) {
    const QLocale::Territory territory = QLocale::codeToTerritory(QString::fromLatin1(regionCode));
    if (territory == QLocale::AnyTerritory) return {};
    return QLocale::languageToCode(QLocale(QLocale::AnyLanguage, territory).language());
}

}  // namespace

struct DisplayNames::Icu {
    explicit Icu(const QLocale& language) {
        // Full names ("Vereinigtes Königreich", not "UK"), and none made up
        // from the code for a region ICU does not know.
        UDisplayContext contexts[] = {UDISPCTX_LENGTH_FULL, UDISPCTX_NO_SUBSTITUTE};
        regions.reset(icu::LocaleDisplayNames::createInstance(
            icu::Locale(language.name().toLatin1().constData()), contexts, 2));
    }

    std::unique_ptr<icu::LocaleDisplayNames> regions;
};

DisplayNames::DisplayNames(const QLocale& language)
    : icu_(std::make_unique<Icu>(language)), language_(language) {}

DisplayNames::~DisplayNames() = default;

QString DisplayNames::country(QLocale::Territory territory) const {
    if (territory == QLocale::AnyTerritory) return {};
    const QString code = QLocale::territoryToCode(territory);
    if (icu_->regions) {
        icu::UnicodeString name;
        icu_->regions->regionDisplayName(code.toLatin1().constData(), name);
        const QString found = FromIcu(name);
        if (!found.isEmpty()) return found;
    }
    const QString catalogued = WorldNamesIn(language_).translate(code.toLatin1());
    if (!catalogued.isEmpty()) return catalogued;
    return QLocale::territoryToString(territory);
}

QString DisplayNames::zoneCity(const QByteArray& zoneId) const {
    const QString fromId = ZoneIdCity(zoneId);
    // ICU names a zone's city under its canonical id, which for a renamed
    // zone may still be the old name ("Europe/Kiev" for "Europe/Kyiv").
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    icu::TimeZone::getCanonicalID(ToIcu(zoneId), canonical, status);
    if (U_FAILURE(status)) return fromId;

    const QString language = QLocale::languageToCode(language_.language());
    const QString own = ExemplarCity(canonical, language);
    if (!own.isEmpty() && own != fromId) return own;
    // The language writes the city as its id does: the country's own
    // language may give it the accents the id leaves out.
    char region[8] = {};
    status = U_ZERO_ERROR;
    icu::TimeZone::getRegion(canonical, region, sizeof region, status);
    if (U_FAILURE(status)) return fromId;
    const QString native = TerritoryLanguage(region);
    if (native.isEmpty() || native == language) return fromId;
    const QString accented = ExemplarCity(canonical, native);
    return !accented.isEmpty() && SearchKey(accented) == SearchKey(fromId) ? accented : fromId;
}

}  // namespace horvane
