#include "clock_window/menu_marks.h"

#include <QActionGroup>

namespace horvane {

namespace {

// An exclusive group owned by `owner`, the popup, so it lives as long as its items.
QActionGroup* ExclusiveGroup(QObject* owner) {
    auto* group = new QActionGroup(owner);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    return group;
}

void AddChoices(QActionGroup* group, const std::vector<QAction*>& items) {
    for (QAction* item : items) {
        item->setCheckable(true);
        group->addAction(item);
    }
}

void MarkOnly(const std::vector<QAction*>& items, std::optional<int> index) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->setChecked(index && static_cast<std::size_t>(*index) == i);
    }
}

}  // namespace

void GroupMenuChoices(ClockMenuItems& menu) {
    QObject* owner = menu.popup;
    // The display modes and every zone are one choice: what the clock shows.
    QActionGroup* shown = ExclusiveGroup(owner);
    AddChoices(shown, menu.displayModes);
    QActionGroup* regions = ExclusiveGroup(owner);
    for (const RegionMenu& region : menu.regions) {
        AddChoices(shown, region.zones);
        // A region is no choice of its own: checkable only while it holds the mark.
        regions->addAction(region.menu->menuAction());
    }
    AddChoices(ExclusiveGroup(owner), menu.textColours);
    AddChoices(ExclusiveGroup(owner), menu.frames);
    AddChoices(ExclusiveGroup(owner), menu.sizes);
    AddChoices(ExclusiveGroup(owner), menu.languages);
}

void ShowMenuMarks(const ClockMenuItems& menu, const MenuMarks& marks) {
    MarkOnly(menu.displayModes, marks.zone ? std::nullopt : std::optional(marks.displayMode));
    for (std::size_t r = 0; r < menu.regions.size(); ++r) {
        const RegionMenu& region = menu.regions[r];
        const bool holdsZone = marks.zone && static_cast<std::size_t>(marks.zone->region) == r;
        MarkOnly(region.zones, holdsZone ? std::optional(marks.zone->row) : std::nullopt);
        SetCheckMark(region.menu->menuAction(), holdsZone);
    }
    MarkOnly(menu.textColours, marks.textColour);
    MarkOnly(menu.frames, marks.frame);
    MarkOnly(menu.sizes, marks.size);
    MarkOnly(menu.languages, marks.language);
}

}  // namespace horvane
