#pragma once
// Opening the "Add a place" window from the clock's menu: one window at a
// time, made anew at each opening (its search is built then) and gone once
// closed.

class QLocale;
class QWidget;

namespace horvane {

class PinnedPlacesModel;
class PlaceSearchWindow;
class TimeSource;

// Creates and shows the window when none is open, above `parent` (the clock);
// otherwise brings the open one forward as it is. The window deletes itself
// when closed. `places` and `time` must outlive it.
PlaceSearchWindow* OpenPlaceSearchWindow(PinnedPlacesModel& places, const TimeSource& time,
                                         const QLocale& locale, QWidget* parent);

// The window on screen, or nullptr once it has been closed.
PlaceSearchWindow* CurrentPlaceSearchWindow();

}  // namespace horvane
