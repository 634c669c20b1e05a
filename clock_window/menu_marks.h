#pragma once
// The marks of the popup menu's choices. Each group of choices (what the
// clock shows, text colour, frame, size, language) is an exclusive QActionGroup:
// its items are checkable, only the current choice is checked, and the style
// draws nothing beside the others. The region holding the zone shown is
// marked too, so the user finds the zone from the first level.

#include <optional>

#include "clock_window/clock_menu_items.h"

namespace horvane {

// The current choice of each group, by item index; none where nothing of a
// group is chosen (a hand-edited colour or language the menu does not list).
struct MenuMarks {
    struct Zone {
        int region = 0;
        int row = 0;
    };
    // With a zone shown the zone carries the display group's mark, otherwise
    // the display mode of the first line.
    int displayMode = 0;
    std::optional<Zone> zone;
    std::optional<int> textColour;
    std::optional<int> frame;
    std::optional<int> size;
    std::optional<int> language;
};

// Puts each group's items into its exclusive group; once, after the menu is built.
void GroupMenuChoices(ClockMenuItems& menu);

// Marks exactly the choices in `marks`.
void ShowMenuMarks(const ClockMenuItems& menu, const MenuMarks& marks);

}  // namespace horvane
