/*
 * Builds the menu bar from a static table and records its menus and actions under their table
 * names, so that other code reaches them by name rather than by position. BuildMainMenu applies
 * the module titles once itself; ApplyModuleTitleCaptions can be called again whenever the title
 * globals change.
 */
#include "shell/MainMenu.h"

#include "foundation/SessionCaptions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

struct ItemSpec {
    const char* name;
    const char* caption;
};

struct MenuSpec {
    const char* name;
    const char* caption;
    std::vector<ItemSpec> items;
    // Pairs of neighbours that stand without a separator between them, by the first one's name.
    QSet<QString> joinedToNext;
};

const std::vector<MenuSpec>& menuSpecs()
{
    // Items of all menus share one hash, so an item name may occur only once in the whole table; a
    // repeated one would replace the earlier action there. The main window looks up its handlers
    // and tool-bar targets by these names, so a renamed item must be renamed there too.
    static const std::vector<MenuSpec> specs = {
        {"N23",
         "物业收费管理",
         {{"N27", "物业资料录入编辑"},
          {"N13", "物业固定计量仪表抄表"},
          {"N17", "物业收费单据录入编辑"},
          {"N102", "物业收费单据统计查询"},
          {"N46", "物业收费明细统计查询"},
          {"N80", "物业收费单据台账管理"},
          {"N52", "物业状态图表显示"},
          {"N55", "物业数据统计报表"}},
         {}},
        {"N30",
         "物业应收费用管理",
         {{"N31", "物业应收费用录入编辑"}, {"N43", "物业应收费用统计查询"}, {"N37", "物业应收费用台账管理"}},
         {}},
        {"N58",
         "物业日常管理",
         {{"N74", "家庭成员查询"},
          {"N59", "物业报修管理"},
          {"N61", "物业投诉管理"},
          {"N63", "物业报修统计"},
          {"N65", "物业投诉统计"},
          {"N79", "小区保安事件管理"},
          {"N77", "小区停车位管理"},
          {"N83", "维修工程管理"}},
         {}},
        {"N66",
         "单位收支管理",
         {{"N67", "单位收支数据录入编辑"}, {"N69", "单位收支台账录入编辑"}, {"N71", "单位收支数据统计报表"}},
         {}},
        {"N39", "物业旧数据结转管理", {}, {}},
        {"N22",
         "基本数据录入编辑",
         {{"N14", "收费类别资料录入编辑"},
          {"N24", "收费项目资料录入编辑"},
          {"N29", "物业状态颜色录入编辑"},
          {"N51", "金额小数位数修改编辑"},
          {"N72", "单位收支类别录入编辑"},
          {"N26", "单位部门资料录入编辑"},
          {"N11", "单位员工资料录入编辑"}},
         {}},
        {"SYSMENU",
         "系统管理",
         {{"USERMENU", "用户管理"},
          {"CHANGEPASSWORDMENU", "用户口令修改"},
          {"N3", "数据备份管理"},
          {"N54", "数据恢复管理"},
          {"N6", "过时数据删除"},
          {"N19", "编号方式设置修改"},
          {"N57", "数据库连接参数设置"},
          {"EXITMENU", "退出[T]"}},
         {"USERMENU", "N3"}},
        {"N9", "帮助[F1]", {{"F11", "帮助"}, {"N2", "关于"}}, {"F11"}},
        {"N7", " ", {}, {}},
    };
    return specs;
}

}  // namespace

MainMenu BuildMainMenu(QMenuBar* bar)
{
    MainMenu menu;
    for (const MenuSpec& spec : menuSpecs()) {
        QMenu* sub = bar->addMenu(QString::fromUtf8(spec.caption));
        sub->setObjectName(spec.name);
        sub->menuAction()->setObjectName(QString(spec.name) + "Action");
        menu.menus.insert(spec.name, sub);
        for (size_t i = 0; i < spec.items.size(); ++i) {
            const ItemSpec& item = spec.items[i];
            // A separator precedes each item but the first unless its predecessor is in
            // joinedToNext. In SYSMENU that keeps USERMENU with CHANGEPASSWORDMENU and N3 with
            // N54, while N54 and N6 are parted.
            if (i > 0 && !spec.joinedToNext.contains(spec.items[i - 1].name))
                sub->addSeparator();
            QAction* action = sub->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(item.name);
            menu.items.insert(item.name, action);
        }
    }
    // Kept only so that the window list stays the ninth menu.
    menu.menus.value("N39")->menuAction()->setVisible(false);
    // value() returns null for a name that is not in the table, and the result is used at once, so
    // N39 and N7 must both stay there even though they have no items.
    menu.windowList = menu.menus.value("N7");
    menu.windowList->menuAction()->setVisible(false);
    menu.item("F11")->setShortcut(Qt::Key_F1);
    ApplyModuleTitleCaptions(menu);
    return menu;
}

void ApplyModuleTitleCaptions(const MainMenu& menu)
{
    // The texts are put together from the globals at each call and replace those of the table:
    // with GDemandTitle at 物业报修, N59 reads 物业报修管理 and N63 reads 物业报修统计.
    const std::pair<const char*, QString> captions[] = {
        {"N74", GFamilyTitle + "查询"},        {"N59", GDemandTitle + "管理"},     {"N61", GTruckTitle + "管理"},
        {"N63", GDemandTitle + "统计"},        {"N65", GTruckTitle + "统计"},      {"N79", GSecurityTitle + "管理"},
        {"N77", GParkingSpaceTitle + "管理"}, {"N83", GProjectTitle + "管理"},
    };
    for (const auto& [name, caption] : captions)
        if (QAction* action = menu.item(name))
            action->setText(caption);
}
