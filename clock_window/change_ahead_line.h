#pragma once
// What one line of the clock says of its zone's next offset change: within
// kChangeNotice of it, the line's tooltip tells when and by how much, and so
// does whoever the line tells (the zone's menu item); within kChangeMarker of
// it, a small arrow beside the time shows which way the clocks move, until
// the very second they do.

#include <QLabel>
#include <QLocale>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "platform/utc_instant.h"
#include "zones/offset_change.h"

namespace horvane {

// A zone without changes ahead is asked again now and then: the database may
// be updated while the clock runs.
inline constexpr std::chrono::hours kAskAgainWithoutChange{1};

class ChangeAheadLine {
  public:
    // The next change strictly after an instant.
    using Finder = std::function<std::optional<OffsetChange>(UtcInstant)>;
    // Hears what the line says of the change, empty when it says nothing (any more).
    using Teller = std::function<void(const QString&)>;

    // The marker is a child of `line`, named after it ("zoneLineChangeMarker").
    explicit ChangeAheadLine(QWidget& line);

    // The zone the line shows from now on, `key` naming it (a new key finds
    // its changes anew), and who else hears of them; an empty finder: none.
    // Whoever heard of the zone before hears that there is nothing to tell.
    void follow(const QString& key, Finder finder, Teller teller);
    // Shows what is due at `now`, dates in `locale`. Between the instants
    // where the tooltip or the marker turn, a tick finds it all shown already.
    void show(UtcInstant now, const QLocale& locale);
    // What the line's tooltip says of the line itself; what is due follows it.
    void setOwnTooltip(const QString& own);

  private:
    std::optional<OffsetChange> changeAfter(UtcInstant now);
    void placeMarker();
    // Puts `text` after the line's own tooltip, in place of what was put there before.
    void appendToTooltip(const QString& text);
    void showTooltip();
    void tell(const QString& text);

    QWidget& line_;
    QLabel* marker_;
    QString key_;
    Finder finder_;
    Teller tell_;
    QString told_;          // what tell_ heard last
    QString own_;           // the line's own tooltip
    QString appended_;      // what is due, after the line's own
    QString shownTooltip_;  // the tooltip as last set
    // The change found last and the instants it holds for: the next one is
    // only looked for once it has happened.
    std::optional<OffsetChange> found_;
    std::optional<UtcInstant> foundFrom_;
    UtcInstant foundUntil_{};
    // What was shown last holds from shownFrom_ until shownUntil_ for that
    // locale and size of the line.
    std::optional<UtcInstant> shownFrom_;
    UtcInstant shownUntil_{};
    QLocale shownLocale_;
    QSize shownSize_;
};

}  // namespace horvane
