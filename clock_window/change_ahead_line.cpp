/*
 * Keeps one clock line's tooltip, its arrow marker and an outside teller in step with the next
 * offset change of the followed zone. follow swaps in a finder and teller when the key changes and
 * clears every cache. show reuses the last drawn state while the instant, locale and line size
 * stay in the span it holds for; otherwise it asks changeAfter, which reuses the last found change
 * until it passes. The teller and tooltip are touched only when their text changes.
 */
#include "clock_window/change_ahead_line.h"

#include <algorithm>

#include "zones/offset_change_text.h"

namespace horvane {

namespace {

const QString kTooltipGap = QStringLiteral("\n");

}  // namespace

ChangeAheadLine::ChangeAheadLine(QWidget& line) : line_(line), marker_(new QLabel(&line)) {
    marker_->setObjectName(line.objectName() + QStringLiteral("ChangeMarker"));
    marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker_->hide();
}

void ChangeAheadLine::follow(const QString& key, Finder finder, Teller teller) {
    // The same key keeps every cache, so callers may call follow on each tick.
    if (key == key_) return;
    // The old teller hears an empty text before it is replaced, unless empty was what it heard
    // last.
    tell({});
    told_.clear();
    key_ = key;
    finder_ = std::move(finder);
    tell_ = std::move(teller);
    found_.reset();
    foundFrom_.reset();
    shownFrom_.reset();
}

std::optional<OffsetChange> ChangeAheadLine::changeAfter(UtcInstant now) {
    if (!finder_) return std::nullopt;
    // A cached answer holds from foundFrom_ up to, not including, foundUntil_; a now before it
    // (clock set back) or past it asks the finder again.
    if (!foundFrom_ || now < *foundFrom_ || now >= foundUntil_) {
        found_ = finder_(now);
        foundFrom_ = now;
        foundUntil_ = found_ ? UtcInstant{found_->at} : now + kAskAgainWithoutChange;
    }
    return found_;
}

void ChangeAheadLine::show(UtcInstant now, const QLocale& locale) {
    if (shownFrom_ && *shownFrom_ <= now && now < shownUntil_ && locale == shownLocale_ &&
        line_.size() == shownSize_) {
        return;
    }
    const std::optional<OffsetChange> change = changeAfter(now);
    shownFrom_ = now;
    shownUntil_ = foundUntil_;
    if (change) {
        // The tooltip's text turns first, then the marker.
        for (const UtcInstant turn :
             {UtcInstant{change->at - kChangeNotice}, UtcInstant{change->at - kChangeMarker}}) {
            // Only turns still ahead shorten the span: before both, it ends at the notice turn, so
            // that tick redraws.
            if (now < turn) shownUntil_ = std::min(shownUntil_, turn);
        }
    }
    shownLocale_ = locale;
    shownSize_ = line_.size();
    const QString text =
        change && WithinNotice(*change, now) ? OffsetChangeText(*change, locale) : QString();
    appendToTooltip(text);
    tell(text);
    if (change && MarkerDue(*change, now)) {
        // A positive amount gives the up arrow; zero or negative, the down arrow.
        marker_->setText(change->amountSeconds() > 0 ? QStringLiteral("\u2191")
                                                     : QStringLiteral("\u2193"));
        marker_->setToolTip(text);
        marker_->setAccessibleDescription(text);
        placeMarker();
        marker_->show();
        marker_->raise();
    } else {
        marker_->hide();
    }
}

void ChangeAheadLine::placeMarker() {
    QFont font = line_.font();
    font.setPointSizeF(font.pointSizeF() * 0.6);
    marker_->setFont(font);
    marker_->adjustSize();
    // Beside the time, in the blank the line keeps at its right.
    marker_->move(line_.width() - marker_->width(), (line_.height() - marker_->height()) / 2);
}

void ChangeAheadLine::setOwnTooltip(const QString& own) {
    if (own == own_) return;
    own_ = own;
    showTooltip();
}

void ChangeAheadLine::appendToTooltip(const QString& text) {
    appended_ = text;
    showTooltip();
}

void ChangeAheadLine::showTooltip() {
    const QString whole = appended_.isEmpty() ? own_
                          : own_.isEmpty()    ? appended_
                                              : own_ + kTooltipGap + appended_;
    // An unchanged text leaves the widget's tooltip as it is.
    if (whole == shownTooltip_) return;
    line_.setToolTip(whole);
    shownTooltip_ = whole;
}

void ChangeAheadLine::tell(const QString& text) {
    if (!tell_ || text == told_) return;
    tell_(text);
    told_ = text;
}

}  // namespace horvane
