#pragma once
// The "Add a place" window: a search field over every place (any city of the
// world cities' data where the build has it, any zone of the time-zone
// database, any row of the zone catalogue) and the places found, each with
// its country (a city's state before it), its time now and its offset from
// UTC. Keyboard
// first: typing finds, the arrow keys choose, Enter pins the chosen place and
// closes the window, Escape closes it. A place already pinned is shown but
// cannot be chosen; with every place taken the window says so and pins
// nothing. The times follow the clock, minute by minute.
//
// The window builds its search when it is made (a fraction of a second), in
// the interface language's locale; it takes its texts then and keeps them.

#include <QDialog>
#include <QLocale>
#include <vector>

#include "zones/place_search.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace horvane {

class PinnedPlacesModel;
class TimeSource;

class PlaceSearchWindow : public QDialog {
    Q_OBJECT
  public:
    // The most places shown for one query.
    static constexpr std::size_t kMostResults = 50;

    // The children tests and screen readers find by name: the field
    // "placeSearchField", the list "placeResults" (one item per place, its
    // columns place, country, time and offset), the line below it
    // "placeSearchStatus" and the button "addPlaceButton".
    PlaceSearchWindow(PinnedPlacesModel& places, const TimeSource& time, const QLocale& locale,
                      QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Runs the field's query at the time now. The best match is chosen,
    // or with `keepChoice` the place chosen before while it is still found.
    void findPlaces(bool keepChoice);
    // Pins the chosen place and closes; nothing while no place can be pinned.
    void pinChosen();
    void updateCanPin();
    void refreshOnNextMinute();

    PinnedPlacesModel& places_;
    const TimeSource& time_;
    QLocale locale_;
    PlaceSearch search_;
    std::vector<PlaceMatch> found_;  // by row of results_

    QLineEdit* field_ = nullptr;
    QTreeWidget* results_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* add_ = nullptr;
    QTimer* minute_ = nullptr;
};

}  // namespace horvane
