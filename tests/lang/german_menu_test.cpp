// The clock's menu built from the catalogue in German, the way the clock
// window builds it. With HORVANE_MENU_SHOT set to a file name the test also
// saves a picture of the menu and its submenus there, for a person to read.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <memory>

#include "lang/interface_language.h"
#include "lang/interface_texts.h"
#include "zones/zone_catalogue.h"

namespace horvane {
namespace {

// Lays out the menu like the window does: the display submenu (three modes, then one submenu per
// region), then the plain items and the colour, frame and language submenus. At the top level,
// index 0 is the display submenu, 4 colours, 5 frames and 6 languages.
std::unique_ptr<QMenu> CatalogueMenu() {
    auto popup = std::make_unique<QMenu>();
    QMenu* displayed = popup->addMenu(MenuText(MenuItem::DisplayedTime));
    for (const QString& mode : DisplayModeNames()) displayed->addAction(mode);
    for (const ZoneRegion& region : ZoneRegions()) {
        QMenu* regionMenu = displayed->addMenu(ZoneText(region.caption));
        for (const Zone& zone : region.zones) regionMenu->addAction(ZoneText(zone.designCaption));
    }
    popup->addAction(MenuText(MenuItem::CheckTime));
    popup->addAction(MenuText(MenuItem::Minimize));
    popup->addAction(MenuText(MenuItem::StartMinimized));
    QMenu* colours = popup->addMenu(MenuText(MenuItem::TextColourMenu));
    for (const QString& colour : TextColourNames()) colours->addAction(colour);
    QMenu* frames = popup->addMenu(MenuText(MenuItem::FrameMenu));
    for (const QString& frame : FrameNames()) frames->addAction(frame);
    QMenu* languages = popup->addMenu(MenuText(MenuItem::LanguageMenu));
    for (const Language language : kLanguages) languages->addAction(LanguageName(language));
    popup->addAction(MenuText(MenuItem::About));
    popup->addAction(MenuText(MenuItem::Close));
    return popup;
}

QStringList Captions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions()) captions.append(action->text());
    return captions;
}

QMenu* Submenu(const QMenu& menu, int index) {
    // QAction::menu is null for a plain item, so index must point at a submenu.
    return menu.actions().at(index)->menu();
}

// The menu and its submenus side by side, each as the screen would show it.
void SaveShot(const std::vector<QMenu*>& menus, const QString& fileName) {
    std::vector<QPixmap> shots;
    // The sheet's width is each grab plus an 8-pixel gap; its height is the tallest grab.
    int width = 0;
    int height = 0;
    for (QMenu* menu : menus) {
        // adjustSize lays out a menu that was never shown, so grab gets its real size.
        menu->adjustSize();
        shots.push_back(menu->grab());
        width += shots.back().width() + 8;
        height = std::max(height, shots.back().height());
    }
    QPixmap sheet(width, height);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int left = 0;
    for (const QPixmap& shot : shots) {
        painter.drawPixmap(left, 0, shot);
        left += shot.width() + 8;
    }
    painter.end();
    ASSERT_TRUE(sheet.save(fileName));
}

TEST(GermanMenu, ReadsGermanThroughout) {
    InterfaceLanguage interfaceLanguage;
    // German must be in use before the menu is built, since the texts are read while it is built.
    ASSERT_TRUE(interfaceLanguage.use(Language::German));
    const std::unique_ptr<QMenu> menu = CatalogueMenu();

    EXPECT_EQ(Captions(*menu),
              QStringList({"Zeitanzeige", "Zeit synchronisieren", "Minimieren", "Minimiert starten",
                           "Textfarbe", "Rahmen", "Sprache", QString::fromUtf8("Über Horvane"),
                           QString::fromUtf8("Schließen")}));
    const QStringList display = Captions(*Submenu(*menu, 0));
    EXPECT_EQ(display.mid(0, 3),
              QStringList({"UTC-Zeit", "Ortszeit 12 Stunden", "Ortszeit 24 Stunden"}));
    // Region names follow the three display modes in the same submenu.
    EXPECT_TRUE(display.contains("Neuseeland"));
    EXPECT_TRUE(display.contains(QString::fromUtf8("Südamerika")));
    EXPECT_EQ(Captions(*Submenu(*menu, 4)).last(), QString::fromUtf8("Reinweiß"));
    EXPECT_EQ(Captions(*Submenu(*menu, 5)),
              QStringList({"Helles Holz", "Mittleres Holz", "Dunkles Holz", "Silber", "Gold",
                           "Original", "Transparent"}));
    EXPECT_EQ(Captions(*Submenu(*menu, 6)),
              QStringList({"Englisch", "Spanisch", "Deutsch", QString::fromUtf8("Französisch"),
                           QString::fromUtf8("Niederländisch")}));

    const QString shot = qEnvironmentVariable("HORVANE_MENU_SHOT");
    if (!shot.isEmpty()) {
        QMenu* displayMenu = Submenu(*menu, 0);
        // Indices in the display submenu count the three modes first, so 8 and 18 are the sixth
        // and sixteenth region submenus.
        SaveShot({menu.get(), displayMenu, Submenu(*displayMenu, 8), Submenu(*displayMenu, 18),
                  Submenu(*menu, 4), Submenu(*menu, 5), Submenu(*menu, 6)},
                 shot);
    }
}

}  // namespace
}  // namespace horvane
