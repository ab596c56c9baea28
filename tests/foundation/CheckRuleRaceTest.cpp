// Every duplicate test a window registers, raced: another workstation's save of the same values
// (a peer process, so that it runs between two SQLite processes too) has taken the test's lock and
// written its row, not yet committed, as this clerk saves. The save waits for it, then finds the
// row and is refused with the window's own message; one row is stored. Each row of the table takes
// its rules from the window or the function the window registers them with.
#include "cashbook/IntoOutMoneyAccountForm.h"
#include "cashbook/MoneyNumbering.h"
#include "charges/ChargeItemRecords.h"
#include "charges/RoomChargeItemRecords.h"
#include "charges/SelectChargeItemPriceEditForm.h"
#include "charges/TotalMeterRecords.h"
#include "component/dialog/DecimalForm.h"
#include "component/find/KXFindForm.h"
#include "component/kind/DesignedColumns.h"
#include "component/kind/KindListSetup.h"
#include "component/pick/SelectEditForm.h"
#include "edifices/EdificeKind.h"
#include "employees/DeptRecords.h"
#include "employees/EmployeeKind.h"
#include "foundation/Errors.h"
#include "foundation/SessionStart.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "payments/BillRecords.h"
#include "receivables/ReceivableRecords.h"
#include "rooms/EditRoomStatusForm.h"
#include "rooms/RoomKind.h"
#include "shell/UserFormFields.h"
#include "support/CheckRace.h"
#include "support/DialogScript.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Rules = std::function<TCheckDataArray()>;

// Adapts a function that returns its rules by value. The function is called when the race runs,
// not when the table of races is built.
Rules registered(std::vector<TCheckData> (*checks)())
{
    return [checks] { return std::make_shared<std::vector<TCheckData>>(checks()); };
}

// The rules a setter gives a query of its window.
Rules givenBy(const std::function<void(TKXQuery&)>& setter)
{
    // Each call builds a fresh query, lets the setter fill it and copies the rules into an array
    // of the caller's own. The setter must have given check data, as the pointer is followed at
    // once.
    return [setter] {
        QWidget owner;
        auto* query = new TKXQuery(&owner);
        setter(*query);
        return std::make_shared<std::vector<TCheckData>>(*query->CheckData());
    };
}

// The rules a window gives its own query, some of them only once it is shown.
template <typename Window>
Rules ofWindow(const std::function<void(Window&)>& setUp = {})
{
    // The window exists just for this call, so its rules are copied out before it goes.
    return [setUp] {
        Window window;
        // setUp may be left out, and calling an empty std::function would throw.
        if (setUp)
            setUp(window);
        // Showing the window is left to those whose query has no rules after construction and
        // setUp, which keeps the other windows from opening at all.
        if (!window.Query->CheckData()) {
            // A list window asks what to find as it opens: everything.
            ScopedModalScript finds;
            // The answer has to be in place before show(), since a modal dialog holds up the code
            // that opened it until someone closes it.
            finds.then(Acting<TKXFindForm>([](TKXFindForm& find) { Click(find, "AllDataButton"); }));
            window.show();
            QApplication::processEvents();
        }
        const TCheckDataArray& rules = window.Query->CheckData();
        // A window that still has no rules yields an empty list, which the test reports through
        // its ASSERT, rather than a null pointer it would follow.
        return std::make_shared<std::vector<TCheckData>>(rules ? *rules : std::vector<TCheckData>{});
    };
}

// The kind is passed as a function and called when the race runs. Apart from the duplicate-number
// message the columns stay at their defaults, so the rules come from the kind and that one text.
Rules ofKind(const KindSpec& (*kind)(), const QString& numberMessage)
{
    return givenBy([kind, numberMessage](TKXQuery& query) {
        ColumnSet columns;
        columns.duplicateNumberMessage = numberMessage;
        GiveKindChecks(kind(), columns, query);
    });
}

// checkWhere is a piece of SQL that starts with AND and narrows the rows the number is compared
// with. The row for mode 1 leaves it empty and races two different money types; the row for mode 2
// names one type, and both of its records belong to it.
Rules money(int mode, const QString& checkWhere)
{
    return [mode, checkWhere] {
        return std::make_shared<std::vector<TCheckData>>(MoneyRecordChecks(mode, {checkWhere, {}, {}}));
    };
}

// One race. columns, mine and theirs go together by position and must have equal lengths. The two
// records should clash in the tested value alone: for the user number both are U7 but the names
// differ, as a second message would fail the test.
struct CheckRace {
    const char* name;
    Rules rules;
    const char* table;
    QStringList columns;
    QStringList mine;    // as this workstation types them
    // These are put between quotes in the peer's SQL as they stand, so a value must not contain a
    // single quote. They may be spelled unlike mine: the price step stores 10.000000 against a
    // typed 10.
    QStringList theirs;  // as the other stores them
    const char* message;
    // It must match both records of the race and nothing an earlier race stored in the same table,
    // because the races share one database and their rows stay. That is why the cash-book rows
    // each use numbers of their own.
    const char* sameWhere;  // the rows that must stay one
    bool keyed;             // a key of the database backs the test as well
};

const std::vector<CheckRace>& races()
{
    // Built once, on the first call. The entries hold functions rather than finished rules, so
    // building the list opens no window and needs no session; that waits until the test calls
    // rules().
    static const std::vector<CheckRace> all = {
        {"bill number", registered(BillHeadChecks), "KX_CLIENT_PAY_MASTER_TABLE",
         {"CLIENT_PAY_ID", "PAY_RECORD_ID", "ROOM_RECORD_ID"}, {"0001", "B1", "R1"}, {"0001", "B2", "R2"}, "单据编号重复",
         "CLIENT_PAY_ID = '0001'", true},
        {"bill line key", registered(BillLineChecks), "KX_CLIENT_PAY_DETAIL_TABLE",
         {"PAY_RECORD_ID", "DETAIL_RECORD_ID", "CHARGE_ITEM_NAME", "CHARGE_TYPE_ID"}, {"B1", "1", "水费", "01"},
         {"B1", "1", "电费", "01"}, "纪录编号重复", "DETAIL_RECORD_ID = 1", true},
        {"receivable of a room, month and item", registered(ReceivableChecks), "KX_CLIENT_OUGHT_MONEY_TABLE",
         {"ROOM_RECORD_ID", "CHARGE_MONTH", "CHARGE_ITEM_NAME", "CHARGE_OUGHT_ID", "CHARGE_TYPE_ID"},
         {"R1", "2024年07月", "物业费", "O1", "01"}, {"R1", "2024年07月", "物业费", "O2", "01"},
         "收费项目重复,该费用年月该物业已有该收费项目记录", "ROOM_RECORD_ID = 'R1'", true},
        {"charge item name", givenBy(SetChargeItemRules), "KX_CHARGE_ITEM_TABLE",
         {"CHARGE_ITEM_NAME", "CHARGE_ITEM_RECORD_ID", "CHARGE_TYPE_ID"}, {"水费", "I1", "01"}, {"水费", "I2", "01"},
         "收费项目重复,已有该收费项目记录", "CHARGE_ITEM_NAME = '水费'", true},
        {"total meter of a project and item", givenBy(SetTotalMeterRules), "KX_TOTAL_METER_TABLE",
         {"CHARGE_ITEM_NAME", "ROOM_TYPE_ID", "CHARGE_TYPE_ID"}, {"水费", "G001001", "01"}, {"水费", "G001001", "01"},
         "收费项目重复,已有该收费项目记录", "ROOM_TYPE_ID = 'G001001'", true},
        {"total meter's month", givenBy(SetMonthReadingRules), "KX_MONTH_TOTAL_METER_TABLE",
         {"CHARGE_MONTH", "ROOM_TYPE_ID", "CHARGE_ITEM_NAME", "CHARGE_TYPE_ID"}, {"2024年07月", "G001001", "水费", "01"},
         {"2024年07月", "G001001", "水费", "01"}, "收费项目重复,该费用年月该物业已有该收费项目记录",
         "ROOM_TYPE_ID = 'G001001'", true},
        {"room's charge item", givenBy(SetRoomChargeItemRules), "KX_ROOM_CHARGE_ITEM_TABLE",
         {"CHARGE_ITEM_NAME", "ROOM_RECORD_ID", "CHARGE_TYPE_ID"}, {"水费", "R1", "01"}, {"水费", "R1", "01"},
         "收费项目重复,该物业已有该收费项目记录", "ROOM_RECORD_ID = 'R1'", true},
        {"price step", ofWindow<TSelectChargeItemPriceEditForm>(), "KX_CHARGE_ITEM_PRICE_TABLE",
         {"START_DATA", "CHARGE_ITEM_RECORD_ID"}, {"10", "I1"}, {"10.000000", "I1"}, "数据重复,重新输入\"用量大于\"数据",
         "CHARGE_ITEM_RECORD_ID = 'I1'", true},
        {"room status name", ofWindow<TEditRoomStatusForm>(), "KX_ROOM_STATUS_TABLE", {"ROOM_STATUS", "ROOM_STATUS_ID"},
         {"测试状态", "SX1"}, {"测试状态", "SX2"}, "已有该名称的房屋状态,房屋状态名称重复", "ROOM_STATUS = '测试状态'",
         true},
        {"room status key", ofWindow<TEditRoomStatusForm>(), "KX_ROOM_STATUS_TABLE", {"ROOM_STATUS_ID", "ROOM_STATUS"},
         {"SX3", "测试甲"}, {"SX3", "测试乙"}, "纪录编号重复", "ROOM_STATUS_ID = 'SX3'", false},
        {"department key", [] { return DeptRecordChecks(nullptr); }, "SYS_COMPANY_TABLE",
         {"COMPANY_ID", "PRIOR_ID", "ORDER_ID", "COMPANY_NAME"}, {"001", "G001", "1", "甲"}, {"001", "G001", "2", "乙"},
         "纪录编号重复", "COMPANY_ID = '001'", true},
        {"user number", UserListChecks, "SYS_USER_TABLE", {"USE_ID", "USE_NAME", "USE_PASSWORD"}, {"U7", "甲", "x"},
         {"U7", "乙", "x"}, "用户编号重复", "USE_ID = 'U7'", true},
        {"user name", UserListChecks, "SYS_USER_TABLE", {"USE_NAME", "USE_ID", "USE_PASSWORD"}, {"丙", "U8", "x"},
         {"丙", "U9", "x"}, "用户名称重复", "USE_NAME = '丙'", true},
        {"project right", [] { return ProjectRightChecks(nullptr); }, "SYS_USER_REGION_RIGHT_TABLE",
         {"USE_ID", "ROOM_TYPE_ID"}, {"U1", "G001001"}, {"U1", "G001001"}, "该物业项目已有该用户权限记录,记录重复",
         "USE_ID = 'U1'", true},
        {"cash-book number among all records", money(1, {}), "KX_INTO_OUT_MONEY_TABLE",
         {"MONEY_ID", "MONEY_RECORD_ID", "MONEY_TYPE_ID"}, {"202401000001", "M1", "001001"},
         {"202401000001", "M2", "001002"}, "纪录编号重复", "MONEY_ID = '202401000001'", true},
        {"cash-book number within a type", money(2, " AND MONEY_TYPE_ID = '001001'"), "KX_INTO_OUT_MONEY_TABLE",
         {"MONEY_ID", "MONEY_RECORD_ID", "MONEY_TYPE_ID"}, {"202401000002", "M3", "001001"},
         {"202401000002", "M4", "001001"}, "纪录编号重复", "MONEY_ID = '202401000002'", true},
        {"cash-book inner number", money(1, {}), "KX_INTO_OUT_MONEY_TABLE",
         {"MONEY_RECORD_ID", "MONEY_ID", "MONEY_TYPE_ID"}, {"M5", "202401000005", "001001"},
         {"M5", "202401000006", "001001"}, "内部编号重复", "MONEY_RECORD_ID = 'M5'", true},
        {"cash-book ledger month", ofWindow<TIntoOutMoneyAccountForm>(), "KX_MONEY_MONTH_TABLE",
         {"MONEY_MONTH", "MONEY_TYPE_ID", "STATUS"}, {"2024年07月", "001001", "未审核"}, {"2024年07月", "001001", "未审核"},
         "有该台账年月、收支类别记录,台账记录重复", "MONEY_TYPE_ID = '001001'", true},
        {"decimal places of a window", ofWindow<TDecimalForm>(), "KX_DECIMAL_TABLE", {"FORM_NAME"}, {"窗口甲"},
         {"窗口甲"}, "费用名称重复", "FORM_NAME = '窗口甲'", true},
        {"pay mode", ofWindow<TSelectEditForm>([](TSelectEditForm& form) {
             // The form is told its column, label and table here, and ofWindow runs this step
             // before it looks for rules.
             form.SetupCodeTable("CLIENT_PAY_MODEL", "付款方式", "KX_CLIENT_PAY_MODEL_TABLE");
         }),
         "KX_CLIENT_PAY_MODEL_TABLE", {"CLIENT_PAY_MODEL"}, {"支票"}, {"支票"}, "付款方式重复",
         "CLIENT_PAY_MODEL = '支票'", true},
        // The room's file number has no key: the test's lock alone keeps it one.
        {"room's file number", ofKind(RoomKind, "档案编号重复"), "KX_ROOM_TABLE", {"ROOM_ID", "ROOM_RECORD_ID", "ROOM_TYPE_ID"},
         {"A-101", "R1", "G001001"}, {"A-101", "R2", "G001001"}, "档案编号重复", "ROOM_ID = 'A-101'", false},
        {"room key", ofKind(RoomKind, {}), "KX_ROOM_TABLE", {"ROOM_RECORD_ID", "ROOM_ID", "ROOM_TYPE_ID"},
         {"R3", "A-103", "G001001"}, {"R3", "A-104", "G001001"}, "纪录编号重复", "ROOM_RECORD_ID = 'R3'", true},
        {"employee number", ofKind(EmployeeKind, "员工编号重复"), "KX_EMPLOYEE_TABLE",
         {"EMPLOYEE_ID", "EMPLOYEE_RECORD_ID", "COMPANY_ID", "EMPLOYEE_NAME"}, {"007", "E1", "C1", "甲"},
         {"007", "E2", "C1", "乙"}, "员工编号重复", "EMPLOYEE_ID = '007'", true},
        {"edifice name in its project", ofKind(EdificeKind, "楼宇名称重复"), "KX_EDIFICE_TABLE",
         {"EDIFICE_NAME", "ROOM_TYPE_ID", "EDIFICE_RECORD_ID"}, {"一号楼", "G001001", "L1"}, {"一号楼", "G001001", "L2"},
         "楼宇名称重复", "EDIFICE_NAME = '一号楼'", true},
    };
    return all;
}

// Names each placeholder after its column, so {"USE_ID", "ROOM_TYPE_ID"} becomes ":USE_ID,
// :ROOM_TYPE_ID" and a value is matched by field name, not by position.
QString marks(const QStringList& columns)
{
    QStringList out;
    for (const QString& c : columns)
        out << ":" + c;
    return out.join(", ");
}

class CheckRuleRaceTest : public SchemaDatabaseTest {
protected:
    // The session globals outlive a test, so they are set afresh here and again in TearDown, where
    // this is done before the base class takes its part down.
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InitSessionGlobals();
    }
    void TearDown() override
    {
        InitSessionGlobals();
        SchemaDatabaseTest::TearDown();
    }
    // Collects the message boxes, so a refusal can be checked by its text without a user to close
    // it.
    ScopedPresenter boxes;
};

TEST_P(CheckRuleRaceTest, TheSecondOfTwoWorkstationsSavingOneValueWaitsAndIsRefused)
{
    for (const CheckRace& race : races()) {
        SCOPED_TRACE(race.name);
        // Without this the texts of earlier races would be compared with this one's single
        // message.
        boxes->boxes.clear();
        const TCheckDataArray rules = race.rules();
        // With no rules the save would not be refused by the window and the race would prove
        // nothing. A failure here ends the whole test, so the races after it do not run.
        ASSERT_FALSE(rules->empty());
        QWidget window;
        auto* q = new TKXQuery(&window);
        q->connectionName = kMainDatabaseName;
        q->SqlType = urSql_Server;
        q->SetTableName(race.table);
        // The condition is never true: the query learns the table's columns but loads no rows.
        q->setSql(QString("SELECT * FROM %1 WHERE 1 = 0").arg(race.table));
        TUpdateSql statements;
        statements.insertSql =
            QString("INSERT INTO %1 (%2) VALUES (%3)").arg(race.table, race.columns.join(", "), marks(race.columns));
        // The query is handed a pointer, so statements must live until the save is over.
        q->updateObject = &statements;
        q->SetCheckData(rules);
        q->OpenData();
        q->AddRecord();
        // The other workstation's save takes the locks its own values name.
        for (qsizetype i = 0; i < race.columns.size(); ++i)
            q->fieldByName(race.columns[i]).setAsString(race.theirs[i]);
        // The names are worked out from the values now in the record, which is why the other's
        // values go in first and are then replaced by this clerk's. For the price step they come
        // from 10.000000 while the save is made with 10, so both spellings have to lead to the
        // same lock.
        const QStringList locks = q->CheckLockNames();
        for (qsizetype i = 0; i < race.columns.size(); ++i)
            q->fieldByName(race.columns[i]).setAsString(race.mine[i]);

        // The peer runs plain SQL without bound values, so even numbers are written as quoted text
        // and the database converts them to the column's type.
        QStringList values;
        for (const QString& v : race.theirs)
            values << "'" + v + "'";
        // Has to come before SaveRecord: the peer must already hold the locks and its uncommitted
        // row when this save begins, or the save would find nothing to wait for.
        const std::unique_ptr<SqlPeer> other = OtherWorkstationSaves(
            database(), locks,
            {QString("INSERT INTO %1 (%2) VALUES (%3)").arg(race.table, race.columns.join(", "), values.join(", "))});
        EXPECT_THROW(q->SaveRecord(), EAbort);
        // Ends the peer's part and checks that its own save went through; its output is shown if
        // not. The rows are counted after this, when its transaction is finished.
        EXPECT_TRUE(other->finish()) << other->output().toStdString();
        EXPECT_TRUE(q->isEditing()) << "the refused record stays on screen";
        // The whole list is compared, so a second box, such as a database error after the window's
        // message, fails as well.
        EXPECT_EQ(boxes->texts(), QStringList{race.message});
        // The one row is the peer's. A count of 2 would mean that both saves got in, and 0 that
        // the peer's row was lost.
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                                   QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(race.table, race.sameWhere))
                      .toInt(),
                  1);
        // The refused record is still being edited, so it is dropped before the query and its
        // window go out of scope.
        q->CancelRecord();
    }
}

TENEMO_ON_EVERY_ENGINE(CheckRuleRaceTest);

}  // namespace
