/*
 * Builds the one description from which the shared record-kind code learns the cash book's tables,
 * key, owner type, field pool, default design and windows. The pool lists the columns a design may
 * use, and defaultDesign picks from it the starting layout. ownColumns adds the balance and type
 * name as list columns, while listExpressions supplies the SQL that fills them, so the two must
 * agree on field names. MoneyKind hands out the finished description.
 */
#include "cashbook/MoneyKind.h"

#include "cashbook/MoneyAudit.h"

#include "component/kind/KindColumnVariants.h"
#include "component/kind/KindColumns.h"
#include "foundation/Dialect.h"
#include "framework/FieldDescriptions.h"

namespace {

PoolEntry amountEntry(const QString& column, const QString& entryText)
{
    // Starts from the first numbered number field for its common settings, then puts the real
    // column and caption in place of the numbered ones.
    PoolEntry e = NumberPoolEntry("MONEY", 1);
    e.column = column;
    e.entryText = entryText;
    // The amounts keep the input way the user chose.
    e.modeOnChoose = ChooseMode::Free;
    return e;
}

PoolEntry staffEntry(const QString& column, const QString& entryText, UserFieldRole role)
{
    PoolEntry e;
    e.column = column;
    e.entryText = entryText;
    e.role = role;
    e.fieldType = "String";
    e.fieldWidth = 20;
    e.displayWidth = 20;
    e.findType = "DT";
    e.modeOnChoose = ChooseMode::LockedPicked;
    e.sqlBytes = 20;
    return e;
}

// The amounts in digit boxes when money is shown so; the balance of the record itself after the
// expense, and the type's name after the design.
void ownColumns(ColumnVariant variant, ColumnPlan& plan)
{
    const bool ownColumns = variant != ColumnVariant::Statistics;
    // The callback captures the flag by value because it runs after this function has returned. It
    // expects the column just made for the design row to be the last one in set.fields.
    plan.afterRow = [ownColumns](ColumnSet& set, const UserFieldDefinition& row) {
        if (row.fieldName == "MONEY_INTO_NUMBER" || row.fieldName == "MONEY_OUT_NUMBER")
            ApplyFinancialFormat(set.fields->back(), kMoneyDigitBoxes, kMoneyDigitBoxWidth);
        // The balance hangs on the expense row, so it lands directly after that column wherever
        // the design puts it. The statistics variant gets the digit boxes above but no balance.
        if (row.fieldName != "MONEY_OUT_NUMBER" || !ownColumns)
            return;
        TFieldsData sum = KindColumn(kMoneySumField, "资金余额", "N", "T");
        sum.Footer = "@Sum";
        sum.DisplayWidth = row.displayWidth;
        ApplyFinancialFormat(sum, kMoneyDigitBoxes, kMoneyDigitBoxWidth);
        // Computed by the list's select, not stored: found through its expression.
        sum.FindKind.clear();
        // Added to the grid fields and the print fields together, so the balance can be printed as
        // well as listed.
        set.fields->push_back(sum);
        set.printFields.push_back(PrintFieldOf(sum));
    };
    if (!ownColumns)
        return;
    TFieldsData typeName = KindColumn(kMoneyTypeNameField, "收支类别", "C", {});
    // Prepended, so the type's name comes before any other trailing column.
    plan.trailing.prepend(ColumnEntry{typeName});
}

KindSpec makeMoneyKind()
{
    KindSpec kind;
    kind.prefix = "MONEY";
    kind.recordTable = "KX_INTO_OUT_MONEY_TABLE";
    kind.keyColumns = {"MONEY_RECORD_ID"};
    kind.generatedKey = "MONEY_RECORD_ID";
    // The key is the server clock alone; a clash draws the next free second.
    kind.keyPrefix.clear();
    kind.owner = {.kind = OwnerKind::MoneyType,
                  .column = "MONEY_TYPE_ID",
                  .headingRule = "type path",
                  .missingMessage = "必须选择帐款类别",
                  .heldTable = "KX_MONEY_INTO_OUT_TYPE_TABLE"};
    kind.hasStatus = true;
    // An audit posts the record's amounts into its type's month ledger, or takes them out again.
    kind.audit = [](TKXQuery& records, const QString& chosen) {
        // Only a written audit counts as success; every other result is reported as false.
        return AuditMoneyRecord(records, chosen, "错误的帐款类别") == MoneyAuditResult::Written;
    };
    kind.editorAuditsOnOk = true;
    kind.definitionTable = "SYS_MONEY_FIELD_TABLE";
    kind.valueListCount = 7;
    kind.slotCount = 21;
    kind.fixedSlots = {{.slot = 1, .column = "MONEY_ID", .storedOrder = 1, .role = FixedRole::NumberBox,
                        .control = "KXDBEdit_MONEY_ID"},
                       {.slot = 21, .column = "MONEY_TEXT_NOTE", .storedOrder = 21, .role = FixedRole::Note,
                        .control = "KXDBEdit_MONEY_TEXT_NOTE"}};
    // The default design has to carry all three of these; its rows 2, 5 and 6 do.
    kind.requiredColumns = {"MONEY_DATE", "MONEY_INTO_NUMBER", "MONEY_OUT_NUMBER"};
    for (int n = 1; n <= 7; ++n) {
        // Texts 1 to 5 hold 50 characters, 6 and 7 hold 160. For n = 6 the field is 160 wide but
        // displayed at 80. The designer hint below tells the user the same lengths, so change them
        // together.
        PoolEntry text = TextPoolEntry(kind.prefix, n, n <= 5 ? 50 : 160);
        if (n > 5) {
            text.fieldWidth = 160;
            text.displayWidth = 80;
        }
        kind.pool << text;
    }
    for (int n = 1; n <= 2; ++n)
        kind.pool << DatePoolEntry(kind.prefix, n);
    for (int n = 1; n <= 3; ++n)
        kind.pool << NumberPoolEntry(kind.prefix, n);
    // Borrows the settings of the first numbered date field; the new column name keeps it apart
    // from that field, which is already in the pool.
    PoolEntry date = DatePoolEntry(kind.prefix, 1);
    date.column = "MONEY_DATE";
    date.entryText = "帐款日期字段";
    kind.pool << RecordNumberPoolEntry("MONEY_ID", 16) << date << amountEntry("MONEY_INTO_NUMBER", "收入字段")
              << amountEntry("MONEY_OUT_NUMBER", "支出字段")
              << staffEntry("MONEY_DEPT_NAME", "部门字段", UserFieldRole::DeptPicker)
              << staffEntry("MONEY_EMPLOYEE_NAME", "人员字段", UserFieldRole::EmployeePicker)
              << NotePoolEntry("MONEY_TEXT_NOTE", 160);
    // The leading numbers leave 4 and 8 to 20 unused out of the 21 slots. Rows 1 and 21 must name
    // the same columns as fixedSlots.
    kind.defaultDesign = {
        DesignRow(1, "MONEY_ID", "记录编号", "String", "T", 20, 13),
        DesignRow(2, "MONEY_DATE", "账款日期", "Date", "D", 0, 10),
        DesignRow(3, "MONEY_TEXT_FIELD1", "摘要", "String", "DT", 50, 30),
        DesignRow(5, "MONEY_INTO_NUMBER", "资金收入", "Float", "T", 0, 10),
        DesignRow(6, "MONEY_OUT_NUMBER", "资金支出", "Float", "T", 0, 10),
        DesignRow(7, "MONEY_EMPLOYEE_NAME", "经办人员", "String", "DT", 20, 20),
        DesignRow(21, "MONEY_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    kind.designer = {.caption = "单位收支字段设置窗口",
                     .size = {809, 230},
                     .hint = "备注字段、字符字段6 和字符字段7 可以输入160英文字符,其他字符字段可以输入50个英文字符",
                     .hintAt = {153, 138}};
    kind.title = "收支";
    kind.editorCaption = "单位收支资料录入编辑窗口";
    kind.messages.emptyListEdit = "没有收支资料";
    kind.windows = {{.formClass = "TMoneyIntoOutForm",
                     .layoutTable = "SYS_MONEY_INTO_OUT_TABLE",
                     .formName = "MoneyIntoOutForm",
                     .printIndex = "MoneyIntoOutForm",
                     .printTable = "SYS_PRINT_MONEY_TABLE",
                     .defaultOrder = "A.MONEY_DATE,A.MONEY_ID"}};
    kind.designLayoutTables = {"SYS_MONEY_INTO_OUT_TABLE", "SYS_MONEY_INTO_OUT_QUERY_TABLE",
                               "SYS_SHOW_INTO_OUT_MONEY_TABLE", "SYS_INTO_OUT_ACCOUNT_TABLE"};
    kind.ownColumns = ownColumns;
    kind.listExpressions = [](const SqlDialect& dialect) {
        // NULL amounts count as 0. ROUND clears binary remainders where amounts are floating
        // point: 0.3 - 0.1 can come out as 0.19999999999999998 and is listed as 0.2. The type's
        // name is read by a subselect, so a record whose type is not found is still listed, with a
        // NULL name, where an inner join would drop it.
        return QStringList{
            "ROUND(" + dialect.ifNull("A.MONEY_INTO_NUMBER", "0") + " - " + dialect.ifNull("A.MONEY_OUT_NUMBER", "0") +
                ", 2) AS " + kMoneySumField,
            QString("(SELECT T.MONEY_TYPE_NAME FROM KX_MONEY_INTO_OUT_TYPE_TABLE T WHERE T.MONEY_TYPE_ID = "
                    "A.MONEY_TYPE_ID) AS ") +
                kMoneyTypeNameField};
    };
    return kind;
}

}  // namespace

const KindSpec& MoneyKind()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const KindSpec kind = makeMoneyKind();
    return kind;
}
