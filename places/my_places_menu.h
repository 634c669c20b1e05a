#pragma once
// The "My places" submenu: one item per pinned place, captioned by the clock
// (the place and its time now), each a submenu of what can be done with it
// ("Use as displayed time", "Show" or "Hide", "Move up", "Move down",
// "Remove"), and "Add a place…" at the end: a view of the pinned places'
// model, whose changes it makes and follows at once. The place the zone line
// shows has its "Use as displayed time" checked. A place the database no
// longer knows is captioned as unknown and cannot be displayed.

#include <QMenu>
#include <array>
#include <functional>

#include "zones/pinned_places.h"

namespace horvane {

class PinnedPlacesModel;

class MyPlacesMenu : public QMenu {
    Q_OBJECT
  public:
    // The caption of a known place's item: its name and its time now.
    using Caption = std::function<QString(const PlaceId&)>;

    // The item of the k-th pinned place (from 0) is the submenu
    // "place<k>"; its actions are named "usePlace", "showPlace" (its text
    // "Show" or "Hide"), "movePlaceUp", "movePlaceDown" and "removePlace".
    // The last item is "addPlace".
    MyPlacesMenu(PinnedPlacesModel& places, Caption caption, QWidget* parent = nullptr);

    // Fetches every caption again: when the menu opens, and whenever the
    // clock's time moves on while it is open.
    void refreshCaptions();

  signals:
    // The user chose `place` as the displayed time.
    void displayRequested(const PlaceId& place);
    // "Add a place…" was chosen.
    void addRequested();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The item of one pinned place.
    struct PlaceItem {
        QMenu* menu = nullptr;
        QAction* use = nullptr;
        QAction* show = nullptr;
        QAction* moveUp = nullptr;
        QAction* moveDown = nullptr;
        QAction* remove = nullptr;
    };

    // The place of item `index`, when that item is in use.
    const PinnedPlace* placeAt(std::size_t index) const;
    // Brings every item in line with the model.
    void refreshItems();
    void setTexts();

    PinnedPlacesModel& places_;
    Caption caption_;
    std::array<PlaceItem, kMaxPinnedPlaces> items_;
    QAction* separator_ = nullptr;
    QAction* add_ = nullptr;
};

}  // namespace horvane
