#include "clock_window/menu_tree.h"

#include <QStringList>

#include "platform/utf8_text.h"
#include "zones/zone_catalogue.h"

namespace horvane {

namespace {

MenuItem* Item(QObject* owner, MenuItem* parent, const QString& name, const QString& caption,
               bool submenu = false, int index = 0) {
    auto* item = new MenuItem(name, index, caption, submenu, owner);
    if (parent) parent->Add(item);
    return item;
}

MenuArray Array(QObject* owner, MenuItem* parent, const QString& name, const QStringList& captions,
                bool submenus = false) {
    std::vector<MenuItem*> items;
    for (int i = 0; i < captions.size(); ++i) {
        items.push_back(Item(owner, parent, name, captions[i], submenus, i));
    }
    return MenuArray(std::move(items));
}

}  // namespace

MenuItem* MenuTree::Find(const QString& name, int index) const {
    const auto inArray = [&](const MenuArray& array) -> MenuItem* {
        if (array.Count() == 0 || array(0)->Name() != name) return nullptr;
        return index >= 0 && index < array.Count() ? array(index) : nullptr;
    };
    for (MenuItem* item : {mnuPop, mnuDnLoad, mnuDisplay, mnuUpdate, mnuMin, mnuMinimize, mnuText,
                           mnuFrm, mnuLanguage, mnuAbout, mnuExit}) {
        if (item && item->Name() == name && index == 0) return item;
    }
    for (const MenuArray* array : {&mnuTime, &mnuCtry, &mnuTxtColor, &mnuFrame, &mnuLang}) {
        if (MenuItem* item = inArray(*array)) return item;
    }
    for (const MenuArray& array : zoneArrays) {
        if (MenuItem* item = inArray(array)) return item;
    }
    return nullptr;
}

MenuTree BuildMenuTree(QObject* owner) {
    MenuTree t;
    t.mnuPop = Item(owner, nullptr, "mnuPop", "Popup", true);
    t.mnuPop->SetVisible(false);
    t.mnuDnLoad = Item(owner, t.mnuPop, "mnuDnLoad", "Update available");
    t.mnuDnLoad->SetVisible(false);
    t.mnuDisplay = Item(owner, t.mnuPop, "mnuDisplay", "Displayed time", true);
    t.mnuTime = Array(owner, t.mnuDisplay, "mnuTime", {"UTC time", "Local 12 hour", "Local 24 hour"});
    QStringList regionCaptions;
    for (const ZoneRegion& r : ZoneRegions()) regionCaptions << FromUtf8(r.caption);
    t.mnuCtry = Array(owner, t.mnuDisplay, "mnuCtry", regionCaptions, true);
    int i = 0;
    for (const ZoneRegion& r : ZoneRegions()) {
        QStringList captions;
        for (const Zone& zone : r.zones) captions << FromUtf8(zone.designCaption);
        t.zoneArrays.push_back(Array(owner, t.mnuCtry(i++), FromUtf8(r.itemArrayName), captions));
    }
    t.mnuUpdate = Item(owner, t.mnuPop, "mnuUpdate", "Synchronize time");
    t.mnuMin = Item(owner, t.mnuPop, "mnuMin", "Minimize");
    t.mnuMinimize = Item(owner, t.mnuPop, "mnuMinimize", "Start minimized");
    t.mnuText = Item(owner, t.mnuPop, "mnuText", "Text color", true);
    t.mnuTxtColor = Array(owner, t.mnuText, "mnuTxtColor",
                          {"Blue", "Light Blue", "Green", "Light Green", "Cyan", "Light Cyan", "Red",
                           "Light Red", "Magenta", "Light Magenta", "Yellow", "Light Yellow", "White",
                           "Light White"});
    t.mnuFrm = Item(owner, t.mnuPop, "mnuFrm", "Frame", true);
    t.mnuFrame = Array(owner, t.mnuFrm, "mnuFrame",
                       {"Light wood", "Medium wood", "Dark wood", "Silver", "Gold", "Original",
                        "Transparent"});
    t.mnuLanguage = Item(owner, t.mnuPop, "mnuLanguage", "Language", true);
    t.mnuLang = Array(owner, t.mnuLanguage, "mnuLang", {"English", "Spanish", "French", "German", "Dutch"});
    t.mnuAbout = Item(owner, t.mnuPop, "mnuAbout", "About Horvane");
    t.mnuExit = Item(owner, t.mnuPop, "mnuExit", "Close");
    return t;
}

}  // namespace horvane
