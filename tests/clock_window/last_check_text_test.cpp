// The last time check told at a glance, in the "Synchronize time" item's
// tooltip: the time found and where from, how precise and whether
// authenticated (or, for a time page, against which page), how the system
// keeps the clock and any trouble of the update check, in every interface
// language.
#include "clock_window/last_check_text.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "lang/interface_language.h"
#include "tests/lang/qstring_printer.h"

namespace horvane {
namespace {

using namespace std::chrono;

// US English locale: a decimal point and the English texts expected below.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// 14:02:30 UTC on 14 July 2026.
constexpr UtcInstant kAnsweredAt = sys_days{2026y / July / 14} + 14h + 2min + 30s;

// Fields in the order service, ntp, synchronized.
TimeSyncStatus Sync(TimeService service, bool ntp = false, bool synchronized = false) {
    return {service, ntp, synchronized};
}

// A check against a time page.
LastTimeCheck Check(std::optional<microseconds> difference, TimeSyncStatus sync,
                    const char* page = "https://tycho.usno.navy.mil/cgi-bin/timer.pl") {
    LastTimeCheck check;
    check.answeredAt = kAnsweredAt;
    check.page = QUrl(page);
    check.finding.asked = TimeSourceKind::TimePage;
    check.difference = difference;
    // No difference means the page gave no time, so the check counts as failed; otherwise the
    // clock counts as right.
    check.result = {difference ? TimeCheckOutcome::ClockRight : TimeCheckOutcome::Failed, {}};
    check.sync = sync;
    return check;
}

// A check of the NTP servers and the Date sites whose time came from `source`.
LastTimeCheck SourcesCheck(TimeSourceKind source, int agreeing, bool authenticated,
                           Confirmation confirmation, bool confirmedOverHttps = true) {
    TimeReading reading;
    reading.source = source;
    // A precision of 4 ms and a difference of 12 ms give "+0.012 s ±0.004 s" in every text made
    // from this; agreeing is the number of servers or sites named.
    reading.precision = 4ms;
    reading.agreeing = agreeing;
    reading.authenticated = authenticated;
    LastTimeCheck check;
    check.answeredAt = kAnsweredAt;
    check.finding.asked = TimeSourceKind::Ntp;
    check.finding.reading = reading;
    check.finding.confirmation = confirmation;
    // Chooses between "over HTTPS" and "over plain HTTP" wherever the NTP time was confirmed or
    // contradicted.
    check.finding.confirmationAuthenticated = confirmedOverHttps;
    check.difference = 12ms;
    check.result = {TimeCheckOutcome::ClockRight, {}};
    return check;
}

LastTimeCheck NoTimeCheck(NoTime why) {
    // Only the reason is set: with no reading and no difference, the text names why no time was
    // found.
    LastTimeCheck check;
    check.answeredAt = kAnsweredAt;
    check.finding.asked = TimeSourceKind::Ntp;
    check.finding.why = why;
    return check;
}

TEST(LastCheckText, ClockDifferences) {
    struct Case {
        microseconds difference;
        const char* text;
    };
    // Below a minute the difference has one decimal: 40 ms and −49 ms round to 0.0 and lose their
    // sign, 1.25 s gives +1.3 s, and 59.96 s rounds to 60.0, so it shows as +1 min 0 s. From an
    // hour up the seconds are dropped, not rounded: 11 h 15 min 54.5 s shows as 11 h 15 min. The
    // minus is U+2212, not a hyphen.
    const Case cases[] = {
        {0us, "0.0 s"},
        {40ms, "0.0 s"},  // rounds to nothing: no sign
        {-49ms, "0.0 s"},
        {300ms, "+0.3 s"},
        {-300ms, "\u22120.3 s"},
        {1s + 250ms, "+1.3 s"},
        {59s + 940ms, "+59.9 s"},
        {59s + 960ms, "+1 min 0 s"},
        {-125s, "\u22122 min 5 s"},
        {59min + 59s + 400ms, "+59 min 59 s"},
        {11h + 15min + 54s + 500ms, "+11 h 15 min"},
        {-(3h + 5min + 59s), "\u22123 h 5 min"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockDifferenceText(c.difference, kEnglish), QString::fromUtf8(c.text))
            << c.difference.count();
    }
}

TEST(LastCheckText, WhatTheCheckFoundAndHowTheSystemKeepsTheClock) {
    struct Case {
        const char* name;
        LastTimeCheck check;
        const char* text;
    };
    // The sync part follows the finding after a semicolon: synchronised, on but not synchronised,
    // off, or unreadable. An absent time service adds nothing, and an empty page gives "no time
    // page to ask".
    const Case cases[] = {
        {"kept by the system", Check(300ms, Sync(TimeService::Answered, true, true)),
         "Last check 14:02 UTC: +0.3 s against tycho.usno.navy.mil; the system keeps the time"},
        {"on but not synchronised", Check(-2s, Sync(TimeService::Answered, true, false)),
         "Last check 14:02 UTC: \u22122.0 s against tycho.usno.navy.mil; automatic time "
         "synchronisation is on but not synchronised"},
        {"synchronisation off", Check(0us, Sync(TimeService::Answered)),
         "Last check 14:02 UTC: 0.0 s against tycho.usno.navy.mil; automatic time "
         "synchronisation is off"},
        {"unreadable service", Check(0us, Sync(TimeService::Unreadable)),
         "Last check 14:02 UTC: 0.0 s against tycho.usno.navy.mil; the system's time "
         "synchronisation could not be read"},
        {"no time service", Check(700ms, Sync(TimeService::Absent)),
         "Last check 14:02 UTC: +0.7 s against tycho.usno.navy.mil"},
        {"page not read", Check(std::nullopt, Sync(TimeService::Absent), "http://127.0.0.1:8080/t"),
         "Last check 14:02 UTC: no time from 127.0.0.1"},
        {"no usable time page", Check(std::nullopt, Sync(TimeService::Answered, true, true), ""),
         "Last check 14:02 UTC: no time page to ask; the system keeps the time"},
    };
    for (const Case& c : cases) {
        // The third argument true writes the time of the check in UTC.
        EXPECT_EQ(LastCheckText(c.check, kEnglish, true), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(LastCheckText, ToTheMillisecondWhereTheSourceIsPrecise) {
    struct Case {
        microseconds difference;
        const char* text;
    };
    // With three decimals, 400 µs rounds to 0.000 with no sign, −3.5 ms gives −0.004, and 59.9996
    // s reaches 60.000, so it switches to minutes and seconds.
    const Case cases[] = {
        {0us, "0.000 s"},   {400us, "0.000 s"},         {12ms, "+0.012 s"},
        {-3500us, "\u22120.004 s"}, {30s + 4ms, "+30.004 s"}, {59999600us, "+1 min 0 s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockDifferenceText(c.difference, kEnglish, 3), QString::fromUtf8(c.text))
            << c.difference.count();
    }
}

TEST(LastCheckText, WhereTheTimeCameFromAndWhetherItWasAuthenticated) {
    using enum TimeSourceKind;
    using enum Confirmation;
    struct Case {
        const char* name;
        LastTimeCheck check;
        const char* text;
    };
    // The finding, the system's sync and the update problem are joined in that order, each after a
    // semicolon.
    LastTimeCheck withTrouble = SourcesCheck(Ntp, 4, false, Confirmed);
    withTrouble.sync = Sync(TimeService::Answered, true, true);
    withTrouble.update = UpdateProblem::PageUnreadable;
    // The precision is a bound: rounded up to the millisecond shown.
    LastTimeCheck fine = SourcesCheck(Ntp, 1, false, Confirmed);
    // 366 µs shows as ±0.001 s: the bound rounds up, never down to ±0.000.
    fine.finding.reading->precision = 366us;
    // A time page with no time service and an update problem: the text has only the finding and
    // the update part.
    LastTimeCheck updateOnly = Check(300ms, Sync(TimeService::Absent));
    updateOnly.update = UpdateProblem::PageUnreadable;
    const Case cases[] = {
        {"NTP confirmed over HTTPS", SourcesCheck(Ntp, 4, false, Confirmed),
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 4 NTP servers, confirmed over HTTPS"},
        {"one NTP server", SourcesCheck(Ntp, 1, false, Confirmed),
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 1 NTP server, confirmed over HTTPS"},
        {"confirmed over plain HTTP", SourcesCheck(Ntp, 2, false, Confirmed, false),
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 2 NTP servers, confirmed over plain "
         "HTTP, not authenticated"},
        {"no site answered", SourcesCheck(Ntp, 3, false, Unconfirmed),
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 3 NTP servers, not confirmed over "
         "HTTPS"},
        {"contradicted", SourcesCheck(Ntp, 3, false, Contradicted),
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 3 NTP servers, contradicted over HTTPS"},
        {"contradicted over plain HTTP", SourcesCheck(Ntp, 3, false, Contradicted, false),
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 3 NTP servers, contradicted over plain "
         "HTTP"},
        {"the Date sites alone", SourcesCheck(DateSites, 3, true, NotNeeded),
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 3 HTTPS sites"},
        {"one Date site", SourcesCheck(DateSites, 1, true, NotNeeded),
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 1 HTTPS site"},
        {"a plain HTTP site alone", SourcesCheck(DateSites, 1, false, NotNeeded),
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 1 web site over plain HTTP, not "
         "authenticated"},
        {"plain HTTP sites alone", SourcesCheck(DateSites, 2, false, NotNeeded),
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 2 web sites over plain HTTP, not "
         "authenticated"},
        {"a precision below the millisecond", fine,
         "Last check 14:02 UTC: +0.012 s \u00b10.001 s from 1 NTP server, confirmed over HTTPS"},
        {"NTP servers disagree", NoTimeCheck(NoTime::NtpServersDisagree),
         "Last check 14:02 UTC: the NTP servers disagree"},
        {"Date sites disagree", NoTimeCheck(NoTime::DateSitesDisagree),
         "Last check 14:02 UTC: the web sites asked disagree"},
        {"no time", NoTimeCheck(NoTime::NoAnswer),
         "Last check 14:02 UTC: no time from the NTP servers or the web sites"},
        {"the system keeps the time; the update check failed", withTrouble,
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 4 NTP servers, confirmed over HTTPS; "
         "the system keeps the time; update check: the page could not be read"},
        {"a time page; the update check failed", updateOnly,
         "Last check 14:02 UTC: +0.3 s against tycho.usno.navy.mil; update check: the page could "
         "not be read"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LastCheckText(c.check, kEnglish, true), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(LastCheckText, AClockTheCheckSetCountsFromThePagesTime) {
    // The PC showed 14:02:30 and was 11 h 15 min ahead: set, it now counts
    // that moment as 02:46.
    LastTimeCheck set = Check(11h + 15min + 54s, Sync(TimeService::Absent));
    // A set clock: the PC's 14:02:30 less the 11 h 15 min 54 s difference is 02:46:36, shown as
    // 02:46.
    set.result.outcome = TimeCheckOutcome::ClockSet;
    EXPECT_EQ(LastCheckText(set, kEnglish, true),
              "Last check 02:46 UTC: +11 h 15 min against tycho.usno.navy.mil");
    // Left alone, the PC's time of the check stands.
    set.result.outcome = TimeCheckOutcome::Failed;
    // With Failed the clock was not changed, so answeredAt itself is shown.
    EXPECT_EQ(LastCheckText(set, kEnglish, true),
              "Last check 14:02 UTC: +11 h 15 min against tycho.usno.navy.mil");
}

// The PC's zone named the POSIX way (TZ): Linux only.
#ifndef _WIN32
TEST(LastCheckText, LocalTimeWhenTheClockShowsIt) {
    // TZ is saved so it can be put back, or unset if it was absent. EXPECT_EQ does not end the
    // test, so the restore runs even when the text differs.
    const char* before = std::getenv("TZ");
    const QByteArray saved = before ? QByteArray(before) : QByteArray();
    qputenv("TZ", "Europe/Paris");
    // tzset makes the C library reread TZ. Paris in July is UTC+2, so 14:02 UTC shows as 16:02,
    // and with false the "UTC" is left out.
    tzset();
    EXPECT_EQ(LastCheckText(Check(300ms, Sync(TimeService::Absent)), kEnglish, false),
              "Last check 16:02: +0.3 s against tycho.usno.navy.mil");
    if (before) {
        qputenv("TZ", saved);
    } else {
        qunsetenv("TZ");
    }
    tzset();
}
#endif

// The same five findings are written in each interface language: translated words, the locale's
// decimal comma where it has one, and French spacing before colons and semicolons.
TEST(LastCheckText, InEveryLanguage) {
    struct Case {
        Language language;
        const char* locale;
        const char* kept;       // kept by the system, 0.3 s ahead
        const char* notRead;    // no time from the page, synchronisation off
        const char* confirmed;  // NTP confirmed over HTTPS; the update check failed
        const char* alone;      // a plain HTTP site alone
        const char* nothing;    // no time from NTP or the sites
    };
    const Case cases[] = {
        {Language::English, "en_US",
         "Last check 14:02 UTC: +0.3 s against tycho.usno.navy.mil; the system keeps the time",
         "Last check 14:02 UTC: no time from tycho.usno.navy.mil; automatic time "
         "synchronisation is off",
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 4 NTP servers, confirmed over HTTPS; "
         "update check: the page could not be read",
         "Last check 14:02 UTC: +0.012 s \u00b10.004 s from 1 web site over plain HTTP, not "
         "authenticated",
         "Last check 14:02 UTC: no time from the NTP servers or the web sites"},
        {Language::German, "de_DE",
         "Letzte Prüfung 14:02 UTC: +0,3 Sek. gegenüber tycho.usno.navy.mil; das System hält "
         "die Uhrzeit",
         "Letzte Prüfung 14:02 UTC: keine Uhrzeit von tycho.usno.navy.mil; die automatische "
         "Zeitsynchronisation ist aus",
         "Letzte Prüfung 14:02 UTC: +0,012 Sek. \u00b10,004 Sek. von 4 NTP-Servern, über HTTPS "
         "bestätigt; Suche nach Updates: die Seite war nicht lesbar",
         "Letzte Prüfung 14:02 UTC: +0,012 Sek. \u00b10,004 Sek. von 1 Website über "
         "unverschlüsseltes HTTP, nicht authentifiziert",
         "Letzte Prüfung 14:02 UTC: keine Uhrzeit von den NTP-Servern oder den Websites"},
        {Language::Spanish, "es_ES",
         "Última comprobación 14:02 UTC: +0,3 s respecto a tycho.usno.navy.mil; el sistema "
         "mantiene la hora",
         "Última comprobación 14:02 UTC: sin hora de tycho.usno.navy.mil; la sincronización "
         "horaria automática está desactivada",
         "Última comprobación 14:02 UTC: +0,012 s \u00b10,004 s de 4 servidores NTP, confirmado "
         "por HTTPS; comprobación de actualizaciones: no se pudo leer la página",
         "Última comprobación 14:02 UTC: +0,012 s \u00b10,004 s de 1 sitio web por HTTP sin "
         "cifrar, sin autenticar",
         "Última comprobación 14:02 UTC: sin hora de los servidores NTP ni de los sitios web"},
        {Language::French, "fr_FR",
         "Dernière vérification 14:02 UTC : +0,3 s par rapport à tycho.usno.navy.mil ; le "
         "système tient l’heure à jour",
         "Dernière vérification 14:02 UTC : pas d’heure de tycho.usno.navy.mil ; la "
         "synchronisation automatique de l’heure est désactivée",
         "Dernière vérification 14:02 UTC : +0,012 s \u00b10,004 s de 4 serveurs NTP, confirmé "
         "par HTTPS ; recherche de mise à jour : la page n’a pas pu être lue",
         "Dernière vérification 14:02 UTC : +0,012 s \u00b10,004 s de 1 site web en HTTP non "
         "chiffré, non authentifié",
         "Dernière vérification 14:02 UTC : pas d’heure des serveurs NTP ni des sites web"},
        {Language::Dutch, "nl_NL",
         "Laatste controle 14:02 UTC: +0,3 s ten opzichte van tycho.usno.navy.mil; het systeem "
         "houdt de tijd bij",
         "Laatste controle 14:02 UTC: geen tijd van tycho.usno.navy.mil; automatische "
         "tijdsynchronisatie staat uit",
         "Laatste controle 14:02 UTC: +0,012 s \u00b10,004 s van 4 NTP-servers, bevestigd via "
         "HTTPS; zoeken naar updates: de pagina kon niet worden gelezen",
         "Laatste controle 14:02 UTC: +0,012 s \u00b10,004 s van 1 website via onversleuteld "
         "HTTP, niet geauthenticeerd",
         "Laatste controle 14:02 UTC: geen tijd van de NTP-servers of de websites"},
    };
    // Left with the default sync, which adds no sync phrase, so the update problem follows the
    // finding directly.
    LastTimeCheck confirmed = SourcesCheck(TimeSourceKind::Ntp, 4, false, Confirmation::Confirmed);
    confirmed.update = UpdateProblem::PageUnreadable;
    const LastTimeCheck alone =
        SourcesCheck(TimeSourceKind::DateSites, 1, false, Confirmation::NotNeeded);
    for (const Case& c : cases) {
        InterfaceLanguage language;
        // A fresh InterfaceLanguage for each case; its use must succeed before any text is
        // compared.
        ASSERT_TRUE(language.use(c.language));
        // The locale sets the number format: "+0,3" in German, Spanish, French and Dutch, and
        // "+0.3" in English.
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(
            LastCheckText(Check(300ms, Sync(TimeService::Answered, true, true)), locale, true),
            QString::fromUtf8(c.kept));
        EXPECT_EQ(LastCheckText(Check(std::nullopt, Sync(TimeService::Answered)), locale, true),
                  QString::fromUtf8(c.notRead));
        EXPECT_EQ(LastCheckText(confirmed, locale, true), QString::fromUtf8(c.confirmed));
        EXPECT_EQ(LastCheckText(alone, locale, true), QString::fromUtf8(c.alone));
        EXPECT_EQ(LastCheckText(NoTimeCheck(NoTime::NoAnswer), locale, true),
                  QString::fromUtf8(c.nothing));
    }
}

}  // namespace
}  // namespace horvane
