#pragma once
// The clock window's whole menu: the hidden top item `popup`, whose tree
// serves as the popup menu, with every item, array and caption the window
// has when it is created.

#include <QObject>
#include <QString>

#include <vector>

#include "platform/menu_item.h"

namespace horvane {

struct MenuTree {
    MenuItem* popup = nullptr;
    MenuItem* newVersion = nullptr;
    MenuItem* displayedTime = nullptr;
    MenuArray displayModes;
    MenuArray regions;
    std::vector<MenuArray> zoneRows;  // index = region index (mnuAfg .. mnuSA)
    MenuItem* checkTime = nullptr;
    MenuItem* minimize = nullptr;
    MenuItem* startMinimized = nullptr;
    MenuItem* textColourMenu = nullptr;
    MenuArray textColours;
    MenuItem* frameMenu = nullptr;
    MenuArray frames;
    MenuItem* languageMenu = nullptr;
    MenuArray languages;
    MenuItem* about = nullptr;
    MenuItem* close = nullptr;

    // The item of that name (and index, for arrays), or nullptr.
    MenuItem* Find(const QString& name, int index = 0) const;
};

// Region items and zone items come from the zone catalogue.
MenuTree BuildMenuTree(QObject* owner);

}  // namespace horvane
