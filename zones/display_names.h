#pragma once
// Names in one language for what places are called by: countries and the
// cities zones are named after. With ICU (Linux) every country and every
// zone's city has its name in each interface language, with its accents
// ("Vereinigtes Königreich", "Brüssel", "São Paulo"); without it (Windows)
// a country is named in the language where Qt has a locale of that language
// for it, else in English, and a zone's city is read from its id.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <memory>

namespace horvane {

class DisplayNames {
  public:
    explicit DisplayNames(const QLocale& language);
    ~DisplayNames();
    DisplayNames(const DisplayNames&) = delete;
    DisplayNames& operator=(const DisplayNames&) = delete;

    // The country's name: ICU's, else the world cities' catalogue's, else
    // Qt's English one. Empty for no country.
    QString country(QLocale::Territory territory) const;

    // The city `zoneId` is named after ("Europe/Brussels": "Brüssel" in
    // German): ICU's name in the language; where ICU has none of its own in
    // that language but the country's own language writes the same name with
    // accents, that one ("São Paulo" also in English); else the id's
    // (ZoneIdCity). Also for an old name of a zone ("Europe/Kiev").
    QString zoneCity(const QByteArray& zoneId) const;

  private:
    struct Icu;
    std::unique_ptr<Icu> icu_;  // null without ICU
    QLocale language_;
};

}  // namespace horvane
