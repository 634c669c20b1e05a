// The menu's marks follow what the clock shows and the choices it uses.
#include "clock_window/clock_size.h"
#include "clock_window/clock_window.h"
#include "clock_window/frame_palette.h"
#include "clock_window/menu_marks.h"
#include "places/pinned_places_model.h"

namespace horvane {

void ClockWindow::markChoices() {
    MenuMarks marks;
    marks.displayMode = static_cast<int>(settings_.displayMode);
    if (shownZone_ && settings_.displayedZone && settings_.displayedZone->isCatalogueRow()) {
        marks.zone = MenuMarks::Zone{settings_.displayedZone->region() - 1,
                                     settings_.displayedZone->row() - 1};
    }
    for (int item = 0; item < static_cast<int>(menu_.textColours.size()); ++item) {
        if (TextColourFor(item) == settings_.textColour) marks.textColour = item;
    }
    marks.frame = static_cast<int>(settings_.frameStyle);
    for (std::size_t item = 0; item < kClockSizes.size(); ++item) {
        if (kClockSizes[item] == settings_.sizePercent) marks.size = static_cast<int>(item);
    }
    // A language the program does not know has no item to mark.
    if (settings_.language) marks.language = LanguageNumber(*settings_.language);
    ShowMenuMarks(menu_, marks);
    places_->setDisplayed(shownZone_ ? settings_.displayedZone : std::nullopt);
}

}  // namespace horvane
