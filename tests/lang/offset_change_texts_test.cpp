// A change ahead told in each interface language, with the date in that
// language's locale.
#include <gtest/gtest.h>

#include <chrono>

#include "lang/interface_language.h"
#include "qstring_printer.h"
#include "zones/offset_change_text.h"

namespace horvane {
namespace {

using namespace std::chrono;

TEST(OffsetChangeTexts, InEveryLanguage) {
    // Each case pairs the interface language with the locale used to write the date, plus the four
    // expected sentences.
    struct Case {
        Language language;
        const char* locale;
        const char* autumn;    // Paris, 25 October 2026
        const char* lordHowe;  // half an hour forward, 4 October 2026
        const char* back;      // Casablanca, 15 February 2026, no summer time
        const char* forward;   // and 22 March 2026
    };
    const Case cases[] = {
        {Language::English, "en_US", "Summer time ends Sun 25 Oct 2026, 03:00 → 02:00 (−1 h)",
         "Summer time starts Sun 4 Oct 2026, 02:00 → 02:30 (+30 min)",
         "Clocks go back 1 h on Sun 15 Feb 2026, 03:00 → 02:00",
         "Clocks go forward 1 h on Sun 22 Mar 2026, 02:00 → 03:00"},
        {Language::German, "de_DE", "Sommerzeit endet So., 25. Okt. 2026, 03:00 → 02:00 (−1 Std.)",
         "Sommerzeit beginnt So., 4. Okt. 2026, 02:00 → 02:30 (+30 Min.)",
         "Die Uhren werden am So., 15. Feb. 2026 um 1 Std. zurückgestellt, 03:00 → 02:00",
         "Die Uhren werden am So., 22. März 2026 um 1 Std. vorgestellt, 02:00 → 03:00"},
        {Language::Spanish, "es_ES",
         "Termina el horario de verano: dom 25 oct 2026, 03:00 → 02:00 (−1 h)",
         "Empieza el horario de verano: dom 4 oct 2026, 02:00 → 02:30 (+30 min)",
         "Los relojes se atrasan 1 h el dom 15 feb 2026, 03:00 → 02:00",
         "Los relojes se adelantan 1 h el dom 22 mar 2026, 02:00 → 03:00"},
        {Language::French, "fr_FR", "L’heure d’été finit : dim. 25 oct. 2026, 03:00 → 02:00 (−1 h)",
         "L’heure d’été commence : dim. 4 oct. 2026, 02:00 → 02:30 (+30 min)",
         "Les horloges reculent de 1 h le dim. 15 févr. 2026, 03:00 → 02:00",
         "Les horloges avancent de 1 h le dim. 22 mars 2026, 02:00 → 03:00"},
        {Language::Dutch, "nl_NL", "Zomertijd eindigt zo 25 okt. 2026, 03:00 → 02:00 (−1 u)",
         "Zomertijd begint zo 4 okt. 2026, 02:00 → 02:30 (+30 min)",
         "De klok gaat 1 u terug op zo 15 feb. 2026, 03:00 → 02:00",
         "De klok gaat 1 u vooruit op zo 22 mrt. 2026, 02:00 → 03:00"},
    };
    // The offsets before and after are in seconds. 01:00 UTC plus 7200 s gives 03:00 local; plus
    // 3600 s gives 02:00 after the change, hence "−1 h".
    const OffsetChange autumn{sys_days{2026y / October / 25} + 1h, 7200, 3600,
                              OffsetChangeKind::SummerTimeEnds};
    // 15:30 UTC on 3 October plus 37800 s (10.5 h) is 02:00 on 4 October. Plus 39600 s it is
    // 02:30, so the shown date is the local one and the step is "+30 min".
    const OffsetChange lordHowe{sys_days{2026y / October / 3} + 15h + 30min, 37800, 39600,
                                OffsetChangeKind::SummerTimeStarts};
    // 02:00 UTC plus 3600 s gives 03:00, falling back to 02:00 at offset 0. OtherChange is worded
    // as the clocks going back, not as summer time ending.
    const OffsetChange back{sys_days{2026y / February / 15} + 2h, 3600, 0,
                            OffsetChangeKind::OtherChange};
    // At offset 0 the change falls at 02:00 local, and plus 3600 s it reads 03:00.
    const OffsetChange forward{sys_days{2026y / March / 22} + 2h, 0, 3600,
                               OffsetChangeKind::OtherChange};
    for (const Case& c : cases) {
        // A fresh translator for each case. The sentence words come from it, while the day and
        // month abbreviations come from the QLocale passed separately.
        InterfaceLanguage language;
        ASSERT_TRUE(language.use(c.language));
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(OffsetChangeText(autumn, locale), QString::fromUtf8(c.autumn));
        EXPECT_EQ(OffsetChangeText(lordHowe, locale), QString::fromUtf8(c.lordHowe));
        EXPECT_EQ(OffsetChangeText(back, locale), QString::fromUtf8(c.back));
        EXPECT_EQ(OffsetChangeText(forward, locale), QString::fromUtf8(c.forward));
    }
}

}  // namespace
}  // namespace horvane
