// The next offset changes of the zones the window shows: the zone line's
// zone, the PC's own zone while the time line shows local time, and the
// pinned places' zones.
#include <QTimeZone>

#include "clock_window/clock_window.h"
#include "lang/language.h"

namespace horvane {

QAction* ClockWindow::zoneItemOf(const Zone& row) const {
    const std::span<const ZoneRegion> regions = ZoneRegions();
    for (std::size_t r = 0; r < regions.size() && r < menu_.regions.size(); ++r) {
        const std::span<const Zone> rows = regions[r].zones;
        for (std::size_t i = 0; i < rows.size() && i < menu_.regions[r].zones.size(); ++i) {
            if (&rows[i] == &row) return menu_.regions[r].zones[i];
        }
    }
    return nullptr;
}

void ClockWindow::showChangesAhead() {
    const QLocale locale = interfaceLocale();
    if (shownZone_) {
        const Zone* row = shownZone_->row();
        // A zone of the database is named for the instant shown: its name
        // turns with its offset.
        const QString named = row ? QString() : shownZone_->tooltip(shown_);
        if (!row) zoneLineChange_->setOwnTooltip(named);
        zoneLineChange_->follow(
            row ? QString::number(reinterpret_cast<quintptr>(row)) : named,
            [zone = *shownZone_](UtcInstant after) { return zone.nextOffsetChange(after); },
            row ? zoneItemOf(*row) : nullptr);
    } else {
        zoneLineChange_->follow({}, {}, nullptr);
    }
    zoneLineChange_->show(shown_, locale);

    if (settings_.displayMode == DisplayMode::Utc) {
        timeLineChange_->follow({}, {}, nullptr);
    } else {
        // Asked at every tick: the user may move the PC to another zone.
        const QTimeZone pc = QTimeZone::systemTimeZone();
        const auto mode = static_cast<std::size_t>(settings_.displayMode);
        timeLineChange_->follow(
            QString::fromLatin1(pc.id()) + QLatin1Char('/') + QString::number(mode),
            [pc](UtcInstant after) { return NextOffsetChange(pc, after); },
            mode < menu_.displayModes.size() ? menu_.displayModes[mode] : nullptr);
    }
    timeLineChange_->show(shown_, locale);
    placeLines_.showChangesAhead(shown_, locale);
}

}  // namespace horvane
