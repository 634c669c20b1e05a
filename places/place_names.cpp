#include "places/place_names.h"

#include <cstdlib>

#include "lang/interface_texts.h"

namespace horvane {

QString PlaceShortName(const PlaceId& place) {
    if (!place.isCatalogueRow()) {
        const QByteArray& id = place.zoneId();
        QString city = QString::fromLatin1(id.mid(id.lastIndexOf('/') + 1));
        city.replace(u'_', u' ');
        return city;
    }
    const Zone* row = CatalogueZone(place);
    if (!row) return place.text();
    const QString abbreviation = QString::fromLatin1(row->abbreviation).trimmed();
    return abbreviation.isEmpty() ? ZoneText(row->description) : abbreviation;
}

QString UtcOffsetText(int offsetSeconds) {
    if (offsetSeconds == 0) return QStringLiteral("UTC");
    const int minutes = std::abs(offsetSeconds) / 60;
    QString text = QStringLiteral("UTC") + (offsetSeconds > 0 ? u'+' : u'\u2212') +
                   QString::number(minutes / 60);
    if (minutes % 60 != 0) text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

}  // namespace horvane
