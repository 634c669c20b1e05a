#pragma once
// The items of the clock's popup menu, Qt menus and actions in the order the
// user sees them, with a field for every item: built and captioned here,
// made to tell their choices by ClockMenu. Nothing here knows what a choice does.

#include <QAction>
#include <QMenu>
#include <QString>
#include <vector>

namespace horvane {

// A region's submenu and its zone items, in catalogue order.
struct RegionMenu {
    QMenu* menu = nullptr;
    std::vector<QAction*> zones;
};

struct ClockMenuItems {
    QMenu* popup = nullptr;              // holds every submenu and item below
    QAction* newVersion = nullptr;       // hidden until a newer version is announced
    QMenu* displayedTime = nullptr;      // the display modes, the regions, "My places"
    std::vector<QAction*> displayModes;  // UTC, local 12 hour, local 24 hour
    std::vector<RegionMenu> regions;     // region i is ZoneRegions()[i]
    QMenu* myPlaces = nullptr;           // after the regions
    QAction* checkTime = nullptr;
    QAction* minimize = nullptr;
    QAction* startMinimized = nullptr;
    QMenu* textColourMenu = nullptr;
    std::vector<QAction*> textColours;
    QMenu* frameMenu = nullptr;
    std::vector<QAction*> frames;  // by frame style
    QMenu* sizeMenu = nullptr;
    std::vector<QAction*> sizes;  // as kClockSizes
    QMenu* languageMenu = nullptr;
    std::vector<QAction*> languages;  // in the order of kLanguages
    QAction* about = nullptr;
    QAction* close = nullptr;
};

// Every item but "My places", added to `popup`, captioned in the installed
// language; `myPlaces` goes after the regions.
ClockMenuItems AddClockMenuItems(QMenu& popup, QMenu& myPlaces);

// Gives every item its caption in the installed language again: the zone
// items their captions from before the first refresh of their times, the
// update entry its hidden caption.
void TranslateClockMenuItems(const ClockMenuItems& items);

// Shows the caption as written: '&' stays a character, not a keyboard mnemonic.
void SetCaption(QAction* item, const QString& caption);

// An item is checkable only while checked: the style draws an empty box on an
// unchecked checkable item, and the menu shows only the mark. Qt clears a
// checked item's mark when it is chosen; the marks are set again before the
// menu is next seen.
void SetCheckMark(QAction* item, bool checked);

}  // namespace horvane
