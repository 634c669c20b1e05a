// The last time check told at a glance, in the "Synchronize time" item's
// tooltip: what the check found, against which page, and how the system
// keeps the clock, in every interface language.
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

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// 14:02:30 UTC on 14 July 2026.
constexpr UtcInstant kAnsweredAt = sys_days{2026y / July / 14} + 14h + 2min + 30s;

TimeSyncStatus Sync(TimeService service, bool ntp = false, bool synchronized = false) {
    return {service, ntp, true, synchronized};
}

LastTimeCheck Check(std::optional<microseconds> difference, TimeSyncStatus sync,
                    const char* page = "https://tycho.usno.navy.mil/cgi-bin/timer.pl") {
    return {kAnsweredAt,
            QUrl(page),
            difference,
            {difference ? TimeCheckOutcome::ClockRight : TimeCheckOutcome::Failed, {}},
            sync};
}

TEST(LastCheckText, ClockDifferences) {
    struct Case {
        microseconds difference;
        const char* text;
    };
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
        EXPECT_EQ(LastCheckText(c.check, kEnglish, true), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(LastCheckText, AClockTheCheckSetCountsFromThePagesTime) {
    // The PC showed 14:02:30 and was 11 h 15 min ahead: set, it now counts
    // that moment as 02:46.
    LastTimeCheck set = Check(11h + 15min + 54s, Sync(TimeService::Absent));
    set.result.outcome = TimeCheckOutcome::ClockSet;
    EXPECT_EQ(LastCheckText(set, kEnglish, true),
              "Last check 02:46 UTC: +11 h 15 min against tycho.usno.navy.mil");
    // Left alone, the PC's time of the check stands.
    set.result.outcome = TimeCheckOutcome::Failed;
    EXPECT_EQ(LastCheckText(set, kEnglish, true),
              "Last check 14:02 UTC: +11 h 15 min against tycho.usno.navy.mil");
}

// The PC's zone named the POSIX way (TZ): Linux only.
#ifndef _WIN32
TEST(LastCheckText, LocalTimeWhenTheClockShowsIt) {
    const char* before = std::getenv("TZ");
    const QByteArray saved = before ? QByteArray(before) : QByteArray();
    qputenv("TZ", "Europe/Paris");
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

TEST(LastCheckText, InEveryLanguage) {
    struct Case {
        Language language;
        const char* locale;
        const char* kept;     // kept by the system, 0.3 s ahead
        const char* notRead;  // no time from the page, synchronisation off
    };
    const Case cases[] = {
        {Language::English, "en_US",
         "Last check 14:02 UTC: +0.3 s against tycho.usno.navy.mil; the system keeps the time",
         "Last check 14:02 UTC: no time from tycho.usno.navy.mil; automatic time "
         "synchronisation is off"},
        {Language::German, "de_DE",
         "Letzte Prüfung 14:02 UTC: +0,3 Sek. gegenüber tycho.usno.navy.mil; das System hält "
         "die Uhrzeit",
         "Letzte Prüfung 14:02 UTC: keine Uhrzeit von tycho.usno.navy.mil; die automatische "
         "Zeitsynchronisation ist aus"},
        {Language::Spanish, "es_ES",
         "Última comprobación 14:02 UTC: +0,3 s respecto a tycho.usno.navy.mil; el sistema "
         "mantiene la hora",
         "Última comprobación 14:02 UTC: sin hora de tycho.usno.navy.mil; la sincronización "
         "horaria automática está desactivada"},
        {Language::French, "fr_FR",
         "Dernière vérification 14:02 UTC : +0,3 s par rapport à tycho.usno.navy.mil ; le "
         "système tient l’heure à jour",
         "Dernière vérification 14:02 UTC : pas d’heure de tycho.usno.navy.mil ; la "
         "synchronisation automatique de l’heure est désactivée"},
        {Language::Dutch, "nl_NL",
         "Laatste controle 14:02 UTC: +0,3 s ten opzichte van tycho.usno.navy.mil; het systeem "
         "houdt de tijd bij",
         "Laatste controle 14:02 UTC: geen tijd van tycho.usno.navy.mil; automatische "
         "tijdsynchronisatie staat uit"},
    };
    for (const Case& c : cases) {
        InterfaceLanguage language;
        ASSERT_TRUE(language.use(c.language));
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(
            LastCheckText(Check(300ms, Sync(TimeService::Answered, true, true)), locale, true),
            QString::fromUtf8(c.kept));
        EXPECT_EQ(LastCheckText(Check(std::nullopt, Sync(TimeService::Answered)), locale, true),
                  QString::fromUtf8(c.notRead));
    }
}

}  // namespace
}  // namespace horvane
