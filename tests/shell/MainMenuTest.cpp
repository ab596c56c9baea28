/*
 * Builds the main menu on a bare menu bar and checks its order, separators and captions, then
 * checks the module table against it. No database or main window is needed. Menu items and module
 * entries are tied together by the items' object names, while window factories are found by an
 * entry's key. The title globals have to be set and derived before the menu is built, because the
 * captions are taken from them.
 */
#include "foundation/SessionCaptions.h"
#include "shell/MainMenu.h"
#include "shell/ModuleTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// Gives object names rather than captions, with "-" for a separator, so one list comparison covers
// both the order and the grouping.
QStringList entriesOf(const QMenu* menu)
{
    QStringList names;
    for (const QAction* action : menu->actions())
        names << (action->isSeparator() ? "-" : action->objectName());
    return names;
}

TEST(MainMenu, TopLevelOrderKeepsTheWindowListNinth)
{
    QMenuBar bar;
    const MainMenu menu = BuildMainMenu(&bar);
    QStringList names, captions;
    for (const QAction* action : bar.actions()) {
        names << action->menu()->objectName();
        captions << action->text();
    }
    EXPECT_EQ(names, QStringList({"N23", "N30", "N58", "N66", "N39", "N22", "SYSMENU", "N9", "N7"}));
    EXPECT_EQ(captions[6], "系统管理");
    EXPECT_EQ(captions[7], "帮助[F1]");
    // Index 4 is N39: hidden, but still counted, which is why the window list stays at index 8.
    EXPECT_FALSE(bar.actions()[4]->isVisible());
    EXPECT_EQ(menu.windowList, bar.actions()[8]->menu());
}

TEST(MainMenu, SeparatorsStandBetweenItemsExceptTheJoinedPairs)
{
    QMenuBar bar;
    const MainMenu menu = BuildMainMenu(&bar);
    EXPECT_EQ(entriesOf(menu.menus["SYSMENU"]), QStringList({"USERMENU", "CHANGEPASSWORDMENU", "-", "N3", "N54", "-",
                                                             "N6", "-", "N19", "-", "N57", "-", "EXITMENU"}));
    EXPECT_EQ(entriesOf(menu.menus["N9"]), QStringList({"F11", "N2"}));
    EXPECT_EQ(entriesOf(menu.menus["N30"]), QStringList({"N31", "-", "N43", "-", "N37"}));
    // F11 is the item's object name; the key that triggers it is F1.
    EXPECT_EQ(menu.item("F11")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST(MainMenu, ModuleTitlesNameTheirItemsAndPrograms)
{
    GDemandTitle = "报修";
    GFamilyTitle = "住户";
    // Derives the longer names from the short titles: 报修 gives 报修管理 and 报修统计, 住户 gives 住户查询.
    DeriveModuleTitleNames();
    QMenuBar bar;
    const MainMenu menu = BuildMainMenu(&bar);
    EXPECT_EQ(menu.item("N59")->text(), "报修管理");
    EXPECT_EQ(menu.item("N63")->text(), "报修统计");
    EXPECT_EQ(menu.item("N74")->text(), "住户查询");
    EXPECT_EQ(FindModuleByMenuItem("N59")->program(), "报修管理");
    EXPECT_EQ(FindModuleByMenuItem("N74")->program(), GFamilyQueryTitle);
}

TEST(ModuleTable, EveryModuleItemIsInTheMenuOnce)
{
    QMenuBar bar;
    const MainMenu menu = BuildMainMenu(&bar);
    QSet<QString> keys;
    for (const ModuleEntry& entry : ModuleEntries()) {
        // Each entry must have its menu item, and the set catches a key used twice, which would
        // make two entries share one factory.
        EXPECT_NE(menu.item(entry.menuItem), nullptr) << entry.menuItem.toStdString();
        EXPECT_FALSE(keys.contains(entry.key)) << entry.key.toStdString();
        keys.insert(entry.key);
    }
    EXPECT_EQ(FindModuleByMenuItem("N29")->kind, ModuleOpenKind::Modal);
    EXPECT_EQ(FindModuleByMenuItem("USERMENU")->kind, ModuleOpenKind::SystemUsersOnly);
    // N3 is in the system menu but opens no module window, so the lookup gives null and callers
    // must check for it.
    EXPECT_EQ(FindModuleByMenuItem("N3"), nullptr);
    EXPECT_EQ(NoProgramRightText("物业资料录入编辑"), "您没有在程序\"物业资料录入编辑\"中的权限");
}

TEST(ModuleTable, FactoriesAreRegisteredByKey)
{
    EXPECT_FALSE(ModuleWindowFactory("RoomForm"));
    RegisterModuleWindow("RoomForm", [](QWidget* owner) { return new QWidget(owner); });
    ASSERT_TRUE(ModuleWindowFactory("RoomForm"));
    // Made without an owner, so the unique_ptr alone deletes the window.
    std::unique_ptr<QWidget> window(ModuleWindowFactory("RoomForm")(nullptr));
    EXPECT_NE(window, nullptr);
    // The registry is shared by the whole test program, so the entry is taken out again.
    UnregisterModuleWindow("RoomForm");
    EXPECT_FALSE(ModuleWindowFactory("RoomForm"));
}

}  // namespace
