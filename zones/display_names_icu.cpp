// Names from ICU: CLDR's names of countries and of the cities zones are
// named after, in every language.
#include <unicode/locdspnm.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/udisplaycontext.h>

#include <QHash>

#include "zones/display_names.h"
#include "zones/geo/world_cities.h"
#include "zones/place_search.h"
#include "zones/zone_ids.h"

namespace horvane {

namespace {

QString FromIcu(const icu::UnicodeString& text) {
    if (text.isBogus()) return {};
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString ToIcu(QByteArrayView latin1) {
    return icu::UnicodeString(latin1.data(), static_cast<int32_t>(latin1.size()), icu::UnicodeString::kInvariant);
}

icu::Locale IcuLocale(const QLocale& locale) {
    return icu::Locale(locale.name().toLatin1().constData());
}

// The language a territory speaks first, as Qt's likely-subtags data says.
QLocale TerritoryLanguage(QByteArrayView regionCode) {
    const QLocale::Territory territory =
        QLocale::codeToTerritory(QString::fromLatin1(regionCode));
    if (territory == QLocale::AnyTerritory) return QLocale::c();
    return QLocale(QLocale::AnyLanguage, territory);
}

}  // namespace

struct DisplayNames::Icu {
    explicit Icu(const QLocale& language) : locale(IcuLocale(language)) {
        UErrorCode status = U_ZERO_ERROR;
        zones.reset(icu::TimeZoneNames::createInstance(locale, status));
        if (U_FAILURE(status)) zones.reset();
        // Full names ("Vereinigtes Königreich", not "UK"), and none made up
        // from the code for a region ICU does not know.
        UDisplayContext contexts[] = {UDISPCTX_LENGTH_FULL, UDISPCTX_NO_SUBSTITUTE};
        regions.reset(icu::LocaleDisplayNames::createInstance(locale, contexts, 2));
    }

    // ICU's own name for the city of the zone, in this language; empty where
    // it has none of its own and would make one from the id.
    QString ownZoneCity(const icu::UnicodeString& canonical) const {
        if (!zones) return {};
        icu::UnicodeString name;
        zones->getExemplarLocationName(canonical, name);
        return FromIcu(name);
    }

    icu::Locale locale;
    std::unique_ptr<icu::TimeZoneNames> zones;
    std::unique_ptr<icu::LocaleDisplayNames> regions;
    // The zones' countries' own languages, asked for accents the language of
    // this one leaves out; made as needed.
    mutable QHash<QString, std::shared_ptr<Icu>> territoryLanguages;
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

    const QString own = icu_->ownZoneCity(canonical);
    if (own.isEmpty()) return fromId;
    if (own != fromId) return own;
    // The name read from the id, as ICU gives it in English: the country's
    // own language may write it with accents.
    char region[8] = {};
    status = U_ZERO_ERROR;
    icu::TimeZone::getRegion(canonical, region, sizeof region, status);
    if (U_FAILURE(status)) return own;
    const QLocale native = TerritoryLanguage(region);
    if (native.language() == language_.language() || native == QLocale::c()) return own;
    std::shared_ptr<Icu>& names = icu_->territoryLanguages[native.name()];
    if (!names) names = std::make_shared<Icu>(native);
    const QString accented = names->ownZoneCity(canonical);
    return SearchKey(accented) == SearchKey(own) ? accented : own;
}

}  // namespace horvane
