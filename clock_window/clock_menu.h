#pragma once
// The clock window's popup menu, built from Qt menus and actions in the order
// the user sees them, with a field for every item the window reads or changes.

#include <QAction>
#include <QMenu>
#include <QString>
#include <memory>
#include <vector>


namespace horvane {

// A region's submenu and its zone items, in catalogue order.
struct RegionMenu {
    QMenu* menu = nullptr;
    std::vector<QAction*> zones;
};

struct ClockMenu {
    std::unique_ptr<QMenu> popup;        // owns every submenu and item below
    QAction* newVersion = nullptr;       // hidden until a newer version is announced
    QMenu* displayedTime = nullptr;      // the display modes, then the regions
    std::vector<QAction*> displayModes;  // UTC, local 12 hour, local 24 hour
    std::vector<RegionMenu> regions;     // region i is ZoneRegions()[i]
    QMenu* myPlaces = nullptr;           // after the regions, added by the window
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

// The menu, its captions in the installed language.
ClockMenu BuildClockMenu();

// Gives every item its caption in the installed language again: the zone
// items their captions from before the first refresh of their times, the
// update entry its hidden caption.
void TranslateClockMenu(ClockMenu& menu);

// Shows the caption as written: '&' stays a character, not a keyboard mnemonic.
void SetCaption(QAction* item, const QString& caption);

// An item is checkable only while checked: the style draws an empty box on an
// unchecked checkable item, and the menu shows only the mark. Qt clears a
// checked item's mark when it is chosen; the handlers, or the popup's
// preparation, set the marks again before the menu is next seen.
void SetCheckMark(QAction* item, bool checked);

}  // namespace horvane
