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
    struct Case {
        Language language;
        const char* locale;
        const char* autumn;    // Paris, 25 October 2026
        const char* lordHowe;  // half an hour forward, 4 October 2026
    };
    const Case cases[] = {
        {Language::English, "en_US", "Summer time ends Sun 25 Oct 2026, 03:00 → 02:00 (−1 h)",
         "Summer time starts Sun 4 Oct 2026, 02:00 → 02:30 (+30 min)"},
        {Language::German, "de_DE", "Sommerzeit endet So., 25. Okt. 2026, 03:00 → 02:00 (−1 Std.)",
         "Sommerzeit beginnt So., 4. Okt. 2026, 02:00 → 02:30 (+30 Min.)"},
        {Language::Spanish, "es_ES",
         "Termina el horario de verano: dom 25 oct 2026, 03:00 → 02:00 (−1 h)",
         "Empieza el horario de verano: dom 4 oct 2026, 02:00 → 02:30 (+30 min)"},
        {Language::French, "fr_FR", "L’heure d’été finit : dim. 25 oct. 2026, 03:00 → 02:00 (−1 h)",
         "L’heure d’été commence : dim. 4 oct. 2026, 02:00 → 02:30 (+30 min)"},
        {Language::Dutch, "nl_NL", "Zomertijd eindigt zo 25 okt. 2026, 03:00 → 02:00 (−1 u)",
         "Zomertijd begint zo 4 okt. 2026, 02:00 → 02:30 (+30 min)"},
    };
    const OffsetChange autumn{sys_days{2026y / October / 25} + 1h, 7200, 3600,
                              OffsetChangeKind::SummerTimeEnds};
    const OffsetChange lordHowe{sys_days{2026y / October / 3} + 15h + 30min, 37800, 39600,
                                OffsetChangeKind::SummerTimeStarts};
    for (const Case& c : cases) {
        InterfaceLanguage language;
        ASSERT_TRUE(language.use(c.language));
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(OffsetChangeText(autumn, locale), QString::fromUtf8(c.autumn));
        EXPECT_EQ(OffsetChangeText(lordHowe, locale), QString::fromUtf8(c.lordHowe));
    }
}

}  // namespace
}  // namespace horvane
