#include "clock_window/clock_menu.h"

#include <QStringList>

#include "platform/utf8_text.h"
#include "zones/zone_catalogue.h"

namespace horvane {

namespace {

QAction* AddItem(QMenu* menu, const QString& caption) {
    QAction* item = menu->addAction(QString());
    SetCaption(item, caption);
    return item;
}

std::vector<QAction*> AddItems(QMenu* menu, const QStringList& captions) {
    std::vector<QAction*> items;
    for (const QString& caption : captions) items.push_back(AddItem(menu, caption));
    return items;
}

QMenu* AddSubmenu(QMenu* menu, const QString& caption) {
    QMenu* submenu = menu->addMenu(QString());
    SetCaption(submenu->menuAction(), caption);
    return submenu;
}

}  // namespace

void SetCaption(QAction* item, const QString& caption) {
    QString text = caption;
    text.replace('&', QLatin1String("&&"));
    item->setText(text);
}

void SetCheckMark(QAction* item, bool checked) {
    item->setCheckable(checked);
    item->setChecked(checked);
}

QAction* ClockMenu::itemFor(CaptionSlot slot) const {
    using S = CaptionSlot;
    switch (slot) {
        case S::OkNoticeLine1:
        case S::OkNoticeLine2:
        case S::FailNoticeLine1:
        case S::FailNoticeLine2:
            return nullptr;
        case S::CheckTime:
            return checkTime;
        case S::Minimize:
            return minimize;
        case S::LanguageMenu:
            return languageMenu->menuAction();
        case S::LanguageEnglish:
            return languages.at(0);
        case S::LanguageSpanish:
            return languages.at(1);
        case S::LanguageGerman:
            return languages.at(2);
        case S::LanguageFrench:
            return languages.at(3);
        case S::LanguageDutch:
            return languages.at(4);
        case S::Close:
            return close;
        case S::About:
            return about;
        case S::DisplayedTime:
            return displayedTime->menuAction();
        case S::DisplayUtc:
            return displayModes.at(0);
        case S::DisplayLocal12:
            return displayModes.at(1);
        case S::DisplayLocal24:
            return displayModes.at(2);
        case S::StartMinimized:
            return startMinimized;
        case S::FrameMenu:
            return frameMenu->menuAction();
        case S::FrameLightWood:
            return frames.at(0);
        case S::FrameMediumWood:
            return frames.at(1);
        case S::FrameDarkWood:
            return frames.at(2);
        case S::FrameSilver:
            return frames.at(3);
        case S::FrameGold:
            return frames.at(4);
        case S::FrameOriginal:
            return frames.at(5);
    }
    return nullptr;
}

ClockMenu BuildClockMenu() {
    ClockMenu m;
    m.popup = std::make_unique<QMenu>();
    QMenu* popup = m.popup.get();
    // Only items given a tooltip of their own show one ("Synchronize time").
    popup->setToolTipsVisible(true);
    m.newVersion = AddItem(popup, "Update available");
    m.newVersion->setVisible(false);
    m.displayedTime = AddSubmenu(popup, "Displayed time");
    m.displayModes = AddItems(m.displayedTime, {"UTC time", "Local 12 hour", "Local 24 hour"});
    for (const ZoneRegion& region : ZoneRegions()) {
        RegionMenu regionMenu;
        regionMenu.menu = AddSubmenu(m.displayedTime, FromUtf8(region.caption));
        for (const Zone& zone : region.zones) {
            regionMenu.zones.push_back(AddItem(regionMenu.menu, FromUtf8(zone.designCaption)));
        }
        m.regions.push_back(std::move(regionMenu));
    }
    m.checkTime = AddItem(popup, "Synchronize time");
    m.minimize = AddItem(popup, "Minimize");
    m.startMinimized = AddItem(popup, "Start minimized");
    m.textColourMenu = AddSubmenu(popup, "Text color");
    m.textColours =
        AddItems(m.textColourMenu, {"Blue", "Light Blue", "Green", "Light Green", "Cyan",
                                    "Light Cyan", "Red", "Light Red", "Magenta", "Light Magenta",
                                    "Yellow", "Light Yellow", "White", "Light White"});
    m.frameMenu = AddSubmenu(popup, "Frame");
    m.frames = AddItems(m.frameMenu, {"Light wood", "Medium wood", "Dark wood", "Silver", "Gold",
                                      "Original", "Transparent"});
    m.sizeMenu = AddSubmenu(popup, "Size");
    m.sizes = AddItems(m.sizeMenu, {"Small", "Normal", "Large", "Huge"});
    m.languageMenu = AddSubmenu(popup, "Language");
    // Language 2 is German and 3 French: every language applied relabels these two.
    m.languages = AddItems(m.languageMenu, {"English", "Spanish", "French", "German", "Dutch"});
    m.about = AddItem(popup, "About Horvane");
    m.close = AddItem(popup, "Close");
    return m;
}

}  // namespace horvane
