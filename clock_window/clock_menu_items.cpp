/*
 * Creates the popup's items in the order the user sees them, each with an empty caption, and
 * records them in `ClockMenuItems`. `TranslateClockMenuItems` then captions them by position, so
 * each list's count comes from its own caption list or constant table. It is called once during
 * the build and again on every change of language.
 */
#include "clock_window/clock_menu_items.h"

#include <QStringList>

#include "clock_window/frame_palette.h"
#include "lang/interface_texts.h"
#include "zones/zone_catalogue.h"

namespace horvane {

namespace {

// `count` items, their captions to come.
std::vector<QAction*> AddItems(QMenu* menu, qsizetype count) {
    // Empty captions keep item creation apart from the language; `TranslateClockMenuItems` fills
    // them in.
    std::vector<QAction*> items;
    for (qsizetype i = 0; i < count; ++i) items.push_back(menu->addAction(QString()));
    return items;
}

}  // namespace

void SetCaption(QAction* item, const QString& caption) {
    QString text = caption;
    // Doubling each '&' makes Qt draw it: "Q&A" is set as "Q&&A" and shows as "Q&A".
    text.replace('&', QLatin1String("&&"));
    item->setText(text);
}

void SetCheckMark(QAction* item, bool checked) {
    item->setCheckable(checked);
    item->setChecked(checked);
}

void TranslateClockMenuItems(const ClockMenuItems& m) {
    // Needs at least as many captions as items; any extra captions go unused.
    const auto setAll = [](const std::vector<QAction*>& items, const QStringList& captions) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            SetCaption(items[i], captions.at(static_cast<qsizetype>(i)));
        }
    };
    SetCaption(m.newVersion, MenuText(MenuItem::UpdateAvailable));
    SetCaption(m.displayedTime->menuAction(), MenuText(MenuItem::DisplayedTime));
    setAll(m.displayModes, DisplayModeNames());
    for (std::size_t r = 0; r < m.regions.size(); ++r) {
        // Region `r`'s submenu and items correspond to `ZoneRegions()[r]` and its zones in the
        // same order. Item `z` takes the zone's `designCaption`, which the live time refresh later
        // replaces.
        const ZoneRegion& region = ZoneRegions()[r];
        SetCaption(m.regions[r].menu->menuAction(), ZoneText(region.caption));
        for (std::size_t z = 0; z < m.regions[r].zones.size(); ++z) {
            SetCaption(m.regions[r].zones[z], ZoneText(region.zones[z].designCaption));
        }
    }
    SetCaption(m.checkTime, MenuText(MenuItem::CheckTime));
    SetCaption(m.minimize, MenuText(MenuItem::Minimize));
    SetCaption(m.startMinimized, MenuText(MenuItem::StartMinimized));
    SetCaption(m.textColourMenu->menuAction(), MenuText(MenuItem::TextColourMenu));
    setAll(m.textColours, TextColourNames());
    SetCaption(m.frameMenu->menuAction(), MenuText(MenuItem::FrameMenu));
    setAll(m.frames, FrameNames());
    SetCaption(m.sizeMenu->menuAction(), MenuText(MenuItem::SizeMenu));
    setAll(m.sizes, SizeNames());
    SetCaption(m.languageMenu->menuAction(), MenuText(MenuItem::LanguageMenu));
    for (std::size_t i = 0; i < m.languages.size(); ++i) {
        // Each language item is captioned by the name of the language at the same index in
        // `kLanguages`.
        SetCaption(m.languages[i], LanguageName(kLanguages.at(i)));
    }
    SetCaption(m.about, MenuText(MenuItem::About));
    SetCaption(m.close, MenuText(MenuItem::Close));
}

ClockMenuItems AddClockMenuItems(QMenu& popup, QMenu& myPlaces) {
    ClockMenuItems m;
    m.popup = &popup;
    // Only items given a tooltip of their own show one ("Synchronize time").
    popup.setToolTipsVisible(true);
    // Added first, but hidden until `showUpdate` makes it visible.
    m.newVersion = popup.addAction(QString());
    m.newVersion->setVisible(false);
    m.displayedTime = popup.addMenu(QString());
    // Counting from the same name lists that `TranslateClockMenuItems` reads keeps every item
    // matched with a caption.
    m.displayModes = AddItems(m.displayedTime, DisplayModeNames().size());
    for (const ZoneRegion& region : ZoneRegions()) {
        RegionMenu regionMenu;
        regionMenu.menu = m.displayedTime->addMenu(QString());
        regionMenu.zones = AddItems(regionMenu.menu, static_cast<qsizetype>(region.zones.size()));
        m.regions.push_back(std::move(regionMenu));
    }
    // Added, not created: `myPlaces` is made by the caller.
    m.displayedTime->addMenu(&myPlaces);
    m.myPlaces = &myPlaces;
    m.checkTime = popup.addAction(QString());
    m.minimize = popup.addAction(QString());
    m.startMinimized = popup.addAction(QString());
    m.textColourMenu = popup.addMenu(QString());
    m.textColours = AddItems(m.textColourMenu, TextColourNames().size());
    m.frameMenu = popup.addMenu(QString());
    m.frames = AddItems(m.frameMenu, static_cast<qsizetype>(kFrameStyles.size()));
    m.sizeMenu = popup.addMenu(QString());
    m.sizes = AddItems(m.sizeMenu, SizeNames().size());
    m.languageMenu = popup.addMenu(QString());
    m.languages = AddItems(m.languageMenu, static_cast<qsizetype>(kLanguages.size()));
    m.about = popup.addAction(QString());
    m.close = popup.addAction(QString());
    // Captioned before being returned, so a menu shown straight after the build is never blank.
    TranslateClockMenuItems(m);
    return m;
}

}  // namespace horvane
