/*
 * Turns a place into short display text: its name in the locale of the installed interface
 * language, and its UTC offset as whole hours, with minutes added only when the offset is not a
 * whole number of hours.
 */
#include "places/place_names.h"

#include <cstdlib>

#include "lang/interface_language.h"
#include "zones/place_name.h"

namespace horvane {

QString PlaceShortName(const PlaceId& place) {
    const std::string_view code = LanguageCode(InstalledLanguage());
    return PlaceName(place, QLocale(QLatin1String(code.data(), static_cast<qsizetype>(code.size()))));
}

QString UtcOffsetText(int offsetSeconds) {
    if (offsetSeconds == 0) return QStringLiteral("UTC");
    const int minutes = std::abs(offsetSeconds) / 60;
    QString text = QStringLiteral("UTC") + (offsetSeconds > 0 ? u'+' : u'\u2212') +
                   QString::number(minutes / 60);
    // For example, -12600 seconds gives 210 minutes, which is written as "UTC−3" and then ":30".
    if (minutes % 60 != 0) text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

}  // namespace horvane
