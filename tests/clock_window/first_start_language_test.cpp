// The language of a first start comes from the system locale (Qt reads it
// from LANG and LANGUAGE when the program starts, so each case runs in a
// process of its own); a stored language always wins. Windows takes the
// locale from the user's Windows settings, which no process can set for
// another: there only the stored languages are tried.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/wait_limit.h"

#ifndef FIRST_START_LANGUAGE_PROBE
#error "FIRST_START_LANGUAGE_PROBE must name the helper program"
#endif

namespace horvane {
namespace {

struct LanguageCase {
    const char* lang;      // LANG
    const char* language;  // LANGUAGE, the user's list of preferred languages
    const char* stored;    // "Language" in the settings; nullptr: none stored
    const char* expected;  // the stored number after a close and the caption of "Close"
};

const LanguageCase kCases[] = {
    {"de_DE.UTF-8", "", nullptr, "2 Schließen"},
    {"de_AT.UTF-8", "", nullptr, "2 Schließen"},
    {"fr_CA.UTF-8", "", nullptr, "3 Quitter"},
    {"nl_BE.UTF-8", "", nullptr, "4 Sluiten"},
    {"es_MX.UTF-8", "", nullptr, "1 Cerrar"},
    {"en_GB.UTF-8", "", nullptr, "0 Close"},
    {"ja_JP.UTF-8", "", nullptr, "0 Close"},
    {"C", "", nullptr, "0 Close"},
    {"en_US.UTF-8", "nl:en", nullptr, "4 Sluiten"},
    {"de_DE.UTF-8", "", "3", "3 Quitter"},
    {"de_DE.UTF-8", "", "0", "0 Close"},
    {"fr_FR.UTF-8", "", "-1", "-1 Close"},  // a language the program does not know stays
    {"fr_FR.UTF-8", "", "9", "9 Close"},
};

TEST(FirstStartLanguage, FollowsTheSystemLocaleUntilALanguageIsStored) {
    int notTried = 0;
    for (const LanguageCase& c : kCases) {
        SCOPED_TRACE(std::string("LANG=") + c.lang + " LANGUAGE=" + c.language +
                     " stored=" + (c.stored ? c.stored : "none"));
#ifdef _WIN32
        if (!c.stored) {
            ++notTried;
            continue;
        }
#endif
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LANGUAGE"})
            environment.remove(name);
        environment.insert("LANG", c.lang);
        if (*c.language) environment.insert("LANGUAGE", c.language);
#ifdef _WIN32
        // The Windows Qt has no offscreen platform.
        environment.insert("QT_QPA_PLATFORM", "windows");
#else
        environment.insert("QT_QPA_PLATFORM", "offscreen");
#endif
        environment.insert("XDG_CONFIG_HOME", home.path());
        QProcess probe;
        probe.setProcessEnvironment(environment);
        QStringList arguments;
        if (c.stored) arguments << c.stored;
        probe.start(FIRST_START_LANGUAGE_PROBE, arguments);
        ASSERT_TRUE(probe.waitForFinished(test_support::kWaitMs)) << "the probe did not end";
        ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toStdString(),
                  c.expected);
    }
    if (notTried > 0) {
        GTEST_SKIP() << notTried << " first starts without a stored language not tried: Windows "
                     << "takes the system locale from the user's settings, not from LANG or LANGUAGE";
    }
}

}  // namespace
}  // namespace horvane
