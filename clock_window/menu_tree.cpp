/*
 * Builds the popup's tree of named items and finds items again by name and index. BuildMenuTree
 * gives every item `owner` as its QObject parent, attaches it to its parent item and records it in
 * a MenuTree field. Find searches those fields: first the single items, then the arrays, then each
 * region's zone rows. The items of an array share one name and are told apart by index 0..n-1.
 * Region and zone captions come from the zone catalogue, and the other captions are fixed English
 * texts.
 */
#include "clock_window/menu_tree.h"

#include <QStringList>

#include "platform/utf8_text.h"
#include "zones/zone_catalogue.h"

namespace horvane {

namespace {

// The root popup passes a null parent, so only `owner` holds it.
MenuItem* Item(QObject* owner, MenuItem* parent, const QString& name, const QString& caption,
               bool submenu = false, int index = 0) {
    auto* item = new MenuItem(name, index, caption, submenu, owner);
    if (parent) parent->Add(item);
    return item;
}

// Each caption becomes one item named `name` with its position as index, so item i carries caption
// i.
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
        // An array is recognised by its first item's name, since all its items share that name. An
        // empty array never matches, and an index outside the array gives null.
        if (array.Count() == 0 || array(0)->Name() != name) return nullptr;
        return index >= 0 && index < array.Count() ? array(index) : nullptr;
    };
    for (MenuItem* item : {popup, newVersion, displayedTime, checkTime, minimize, startMinimized, textColourMenu,
                           frameMenu, languageMenu, about, close}) {
        // Single items match only at index 0.
        if (item && item->Name() == name && index == 0) return item;
    }
    for (const MenuArray* array : {&displayModes, &regions, &textColours, &frames, &languages}) {
        if (MenuItem* item = inArray(*array)) return item;
    }
    for (const MenuArray& array : zoneRows) {
        if (MenuItem* item = inArray(array)) return item;
    }
    return nullptr;
}

MenuTree BuildMenuTree(QObject* owner) {
    MenuTree t;
    t.popup = Item(owner, nullptr, "popup", "Popup", true);
    // The root and the update item start hidden.
    t.popup->SetVisible(false);
    t.newVersion = Item(owner, t.popup, "newVersion", "Update available");
    t.newVersion->SetVisible(false);
    t.displayedTime = Item(owner, t.popup, "displayedTime", "Displayed time", true);
    t.displayModes = Array(owner, t.displayedTime, "displayModes", {"UTC time", "Local 12 hour", "Local 24 hour"});
    QStringList regionCaptions;
    for (const ZoneRegion& r : ZoneRegions()) regionCaptions << FromUtf8(r.caption);
    t.regions = Array(owner, t.displayedTime, "regions", regionCaptions, true);
    // Both loops must walk ZoneRegions() in the same order, so each zone row hangs under its own
    // region's item.
    int i = 0;
    for (const ZoneRegion& r : ZoneRegions()) {
        QStringList captions;
        for (const Zone& zone : r.zones) captions << FromUtf8(zone.designCaption);
        t.zoneRows.push_back(Array(owner, t.regions(i++), FromUtf8(r.itemArrayName), captions));
    }
    t.checkTime = Item(owner, t.popup, "checkTime", "Synchronize time");
    t.minimize = Item(owner, t.popup, "minimize", "Minimize");
    t.startMinimized = Item(owner, t.popup, "startMinimized", "Start minimized");
    t.textColourMenu = Item(owner, t.popup, "textColourMenu", "Text color", true);
    // Fourteen captions, in the same order and number as TextColourFor's table.
    t.textColours = Array(owner, t.textColourMenu, "textColours",
                          {"Blue", "Light Blue", "Green", "Light Green", "Cyan", "Light Cyan", "Red",
                           "Light Red", "Magenta", "Light Magenta", "Yellow", "Light Yellow", "White",
                           "Light White"});
    t.frameMenu = Item(owner, t.popup, "frameMenu", "Frame", true);
    // Seven captions in the order of the FrameStyle enumerators.
    t.frames = Array(owner, t.frameMenu, "frames",
                       {"Light wood", "Medium wood", "Dark wood", "Silver", "Gold", "Original",
                        "Transparent"});
    t.languageMenu = Item(owner, t.popup, "languageMenu", "Language", true);
    t.languages = Array(owner, t.languageMenu, "languages", {"English", "Spanish", "French", "German", "Dutch"});
    t.about = Item(owner, t.popup, "about", "About Horvane");
    t.close = Item(owner, t.popup, "close", "Close");
    return t;
}

}  // namespace horvane
