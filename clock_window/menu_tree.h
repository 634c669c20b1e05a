#pragma once
// The clock window's whole menu: the hidden top item `mnuPop`, whose tree
// serves as the popup menu, with every item, array and caption the window
// has when it is created.

#include <QObject>
#include <QString>

#include <vector>

#include "platform/menu_item.h"

namespace horvane {

struct MenuTree {
    MenuItem* mnuPop = nullptr;
    MenuItem* mnuDnLoad = nullptr;
    MenuItem* mnuDisplay = nullptr;
    MenuArray mnuTime;
    MenuArray mnuCtry;
    std::vector<MenuArray> zoneArrays;  // index = region index (mnuAfg .. mnuSA)
    MenuItem* mnuUpdate = nullptr;
    MenuItem* mnuMin = nullptr;
    MenuItem* mnuMinimize = nullptr;
    MenuItem* mnuText = nullptr;
    MenuArray mnuTxtColor;
    MenuItem* mnuFrm = nullptr;
    MenuArray mnuFrame;
    MenuItem* mnuLanguage = nullptr;
    MenuArray mnuLang;
    MenuItem* mnuAbout = nullptr;
    MenuItem* mnuExit = nullptr;

    // The item of that name (and index, for arrays), or nullptr.
    MenuItem* Find(const QString& name, int index = 0) const;
};

// Region items and zone items come from the zone catalogue.
MenuTree BuildMenuTree(QObject* owner);

}  // namespace horvane
