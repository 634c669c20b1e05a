#pragma once
// What the clock says of a change ahead, in the interface language (the
// installed translator, context "Changes") with the date in `locale`, the
// interface language's locale: "Summer time ends Sun 25 Oct 2026, 03:00 →
// 02:00 (−1 h)", and for a change that is no start or end of summer time
// "Clocks go back 1 h on Sun 15 Feb 2026, 03:00 → 02:00". The times are the
// zone's wall clock just before and at the change; the date is the one just
// before it.

#include <QLocale>
#include <QString>

#include "zones/offset_change.h"

namespace horvane {

QString OffsetChangeText(const OffsetChange& change, const QLocale& locale);

// How far the clocks move, with its sign ("−" is U+2212): "+1 h", "−1 h",
// "+30 min", "−1 h 30 min".
QString OffsetAmountText(int seconds);

}  // namespace horvane
