/*
 * Holds the fixed table that ties menu items to window keys, program names and ways of opening,
 * beside a registry of window factories that changes at run time. The two meet only through the
 * key: a caller finds the entry by menu item, then asks for the factory under that entry's key.
 * Program names are functions, so a title changed after the table was built is still read as it is
 * now.
 */
#include "shell/ModuleTable.h"

#include "foundation/SessionCaptions.h"

#include <QHash>

namespace {

// Converts the text once and keeps its own copy in the returned function; for names that do not
// change while the program runs.
std::function<QString()> fixed(const char* name)
{
    return [text = QString::fromUtf8(name)] { return text; };
}

// Captures the variable itself and not its text, so each call reads the current title. Pass only
// variables that live as long as the table, such as the session's global captions; a local or
// temporary string would be gone by the time the function is called.
std::function<QString()> global(const QString& variable)
{
    return [&variable] { return variable; };
}

// Created on first use, so a registration made during static initialisation in another source
// finds it ready.
QHash<QString, ModuleFactory>& factories()
{
    static QHash<QString, ModuleFactory> registered;
    return registered;
}

}  // namespace

// Built once and never changed afterwards, so references and pointers to its entries stay valid
// until the program ends. The key must match the one given to RegisterModuleWindow letter for
// letter.
const std::vector<ModuleEntry>& ModuleEntries()
{
    using K = ModuleOpenKind;
    static const std::vector<ModuleEntry> entries = {
        {"N27", "RoomForm", "物业收费管理", global(GRoomProgramName), K::Listed},
        {"N13", "RoomChargeItemNameForm", "物业收费管理", fixed("物业固定计量仪表抄表"), K::Listed},
        {"N17", "ClientPayMoneyForm", "物业收费管理", fixed("物业收费单据录入编辑"), K::Listed},
        {"N102", "SumClientPayMoneyBillForm", "物业收费管理", fixed("物业收费单据统计查询"), K::Listed},
        {"N46", "SumClientPayChargeItemNameForm", "物业收费管理", fixed("物业收费明细统计查询"), K::Listed},
        {"N80", "ClientSumChargeMoneyBillForm", "物业收费管理", fixed("物业收费单据台账管理"), K::Listed},
        {"N52", "RoomPictureForm", "物业收费管理", fixed("物业状态图表显示"), K::Listed},
        {"N55", "RoomSumForm", "物业收费管理", fixed("物业数据统计报表"), K::Listed},
        {"N31", "ClientOughtMoneyForm", "物业应收费用管理", fixed("物业应收费用录入编辑"), K::Listed},
        {"N43", "SumClientOughtMoneyForm", "物业应收费用管理", fixed("物业应收费用统计查询"), K::Listed},
        {"N37", "ClientMoneyAccountForm", "物业应收费用管理", fixed("物业应收费用台账管理"), K::Listed},
        {"N74", "QueryClientFamilyForm", "物业日常管理", global(GFamilyQueryTitle), K::Listed},
        {"N59", "ClientDemandForm", "物业日常管理", global(GDemandManageTitle), K::Listed},
        {"N61", "ClientTruckForm", "物业日常管理", global(GTruckManageTitle), K::Listed},
        {"N63", "ClientDemandQueryForm", "物业日常管理", global(GDemandStatTitle), K::Listed},
        {"N65", "ClientTruckQueryForm", "物业日常管理", global(GTruckStatTitle), K::Listed},
        {"N79", "ClientSecurityForm", "物业日常管理", global(GSecurityManageTitle), K::Listed},
        {"N77", "ClientParkingSpaceForm", "物业日常管理", global(GParkingSpaceManageTitle), K::Listed},
        {"N83", "RoomProjectForm", "物业日常管理", global(GProjectManageTitle), K::Listed},
        {"N67", "MoneyIntoOutForm", "单位收支管理", fixed("单位收支数据录入编辑"), K::Listed},
        {"N69", "IntoOutMoneyAccountForm", "单位收支管理", fixed("单位收支台账录入编辑"), K::Listed},
        {"N71", "MoneyIntoOutQueryForm", "单位收支管理", fixed("单位收支数据统计报表"), K::Listed},
        {"N14", "ChargeTypeForm", "基本数据录入编辑", global(GChargeTypeProgramName), K::Listed},
        {"N24", "ChargeItemForm", "基本数据录入编辑", global(GChargeItemProgramName), K::Listed},
        {"N29", "EditRoomStatusForm", "基本数据录入编辑", fixed("物业状态颜色录入编辑"), K::Modal},
        {"N51", "DecimalForm", "基本数据录入编辑", fixed("金额小数位数修改编辑"), K::Listed},
        {"N72", "MoneyIntoOutTypeForm", "基本数据录入编辑", fixed("单位收支类别录入编辑"), K::Listed},
        {"N26", "DeptForm", "基本数据录入编辑", fixed("单位部门资料录入编辑"), K::Listed},
        {"N11", "EmployeeForm", "基本数据录入编辑", fixed("单位员工资料录入编辑"), K::Listed},
        {"USERMENU", "UserForm", QString(), fixed("用户管理"), K::SystemUsersOnly},
        {"CHANGEPASSWORDMENU", "PasswordChangeForm", QString(), fixed(""), K::EveryUser},
    };
    return entries;
}

// Compares exactly, case included, and gives nullptr for an unknown item. The pointer leads into
// the static table: do not delete it.
const ModuleEntry* FindModuleByMenuItem(const QString& menuItem)
{
    for (const ModuleEntry& entry : ModuleEntries())
        if (entry.menuItem == menuItem)
            return &entry;
    return nullptr;
}

// A second registration under the same key replaces the first.
void RegisterModuleWindow(const QString& key, ModuleFactory factory) { factories().insert(key, std::move(factory)); }

void UnregisterModuleWindow(const QString& key) { factories().remove(key); }

// Returns a copy, so a factory already fetched outlives its removal from the registry. Test it
// before the call: calling an empty std::function throws.
ModuleFactory ModuleWindowFactory(const QString& key) { return factories().value(key); }

QString NoProgramRightText(const QString& program)
{
    return "您没有在程序\"" + program + "\"中的权限";
}
