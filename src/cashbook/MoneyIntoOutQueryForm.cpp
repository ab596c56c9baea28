/*
 * Shows income, expense and balance for the type chosen in the tree, as one row for the records
 * booked on it directly and one for each direct sub-type with its subtree. FormCreate gives the
 * grid the summary columns but the find dialog the record columns, so FindCondition tests record
 * columns under the alias A, and the subselects here use that alias for the record table. A
 * successful find and RefreshRows both lead to BuildMoneySummary, which rebuilds the query from
 * TypeId and FindCondition. SpeedButton4Click opens the records behind one row under the same
 * condition, and printing hands the open query to the template dialog.
 */
#include "cashbook/MoneyIntoOutQueryForm.h"

#include "cashbook/MoneyFindPopup.h"
#include "cashbook/MoneyKind.h"
#include "cashbook/SelectShowIntoOutMoneyForm.h"
#include "component/find/FindPopup.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/StaffPickers.h"
#include "component/kind/KindColumnVariants.h"
#include "component/kind/KindListQuery.h"
#include "component/kind/UserFieldDefinitions.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXQuery.h"
#include "report/SelectPrintTableForm.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Money at its columns' two places.
constexpr const char* kMoneyPicture = "0.00";

TFieldsData amount(const char* name, const char* caption)
{
    TFieldsData d = DescribedField(name, caption, "N");
    // The footer counts no record twice: the type's own row holds only records booked on the type
    // itself, and the sub-type rows cover separate subtrees.
    d.Footer = "@Sum";
    d.DisplayWidth = 14;
    ApplyFinancialFormat(d, kMoneyDigitBoxes, kMoneyDigitBoxWidth);
    return d;
}

TFieldsDataArray rowFields()
{
    // The three hidden columns still have work to do: ROW_KIND and MONEY_TYPE_ID tell
    // SpeedButton4Click which records to open, and ROW_ORDER keeps the sub-types in their tree
    // order.
    TFieldsData kindOfRow = DescribedField("ROW_KIND", "ROW_KIND", "N");
    kindOfRow.Visible = false;
    TFieldsData order = DescribedField("ROW_ORDER", "ROW_ORDER", "N");
    order.Visible = false;
    TFieldsData id = DescribedField("MONEY_TYPE_ID", "收支类别编号", "C");
    id.Visible = false;
    TFieldsData name = DescribedField(kMoneyTypeNameField, "收支类别", "C");
    name.Footer = "合计";
    name.DisplayWidth = 20;
    return std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        kindOfRow, order, id, name, amount("MONEY_INTO_NUMBER", "进账金额"), amount("MONEY_OUT_NUMBER", "支出金额"),
        amount(kMoneySumField, "资金余额")});
}

// The sums of the records whose type satisfies `typeTest`, under the find condition.
QString sumOf(const QString& expression, const QString& typeTest, const QString& find, const SqlDialect& dialect)
{
    // The subselect names only A, so typeTest can compare it with the T of the surrounding select.
    // SUM over no rows is NULL in SQL, and the outer ifNull turns that into 0.
    return "(SELECT " + dialect.ifNull(dialect.exactSum(expression, 2), "0") + " FROM KX_INTO_OUT_MONEY_TABLE A WHERE " +
           typeTest +
           (find.isEmpty() ? QString() : " AND " + find) + ")";
}

}  // namespace

TMoneyIntoOutQueryForm::TMoneyIntoOutQueryForm(QWidget* owner)
    : TMoneyTreeListForm({kMoneyIntoOutQueryFormKey, "单位收支数据统计报表窗口",
                          // Its own program's rights, not the records window's.
                          "单位收支数据统计报表", "单位收支数据", "SYS_MONEY_INTO_OUT_QUERY_TABLE", "SpeedButton4"},
                         owner)
{
    SpeedButton4 = RowsButton;
    // The rows are computed sums, so there is nothing here to add, change or save.
    for (QToolButton* hidden : {button_add, button_edit, button_delete, button_save, button_cancel, Button_Other})
        hidden->hide();
    // BuildMoneySummary sets its own select, which reads the record and type tables and not this
    // name.
    Query->SetTableName("KX_INTO_OUT_MONEY_SUM_TABLE");
}

// Defined here and not in the header, because the unique_ptr members need the complete picker
// types to delete them, and the header only forward-declares those.
TMoneyIntoOutQueryForm::~TMoneyIntoOutQueryForm() = default;

void TMoneyIntoOutQueryForm::FormCreate()
{
    TMoneyTreeListForm::FormCreate();
    const TFieldsDataArray rows = rowFields();
    Query->SetFieldsData(rows);
    DBGrid1->SetFieldsData(rows);
    // The find dialog searches the records by the design's fields.
    const ColumnSet records = BuildColumns(MoneyKind(), ReadUserFieldDefinitions(MoneyKind()), ColumnVariant::Module,
                                           ReadRoomCaptions(), MoneyKind().windows.value(0));
    FindFormDialog->SetFieldsData(records.fields);
    FindFormDialog->PopupWindow = MoneyFindPopup(
        records.fields,
        [this] {
            // Each picker is made when the popup first asks for it and then reused. The window
            // keeps ownership; the popup gets a plain pointer.
            if (!m_employeePicker)
                m_employeePicker = CreateEmployeePicker();
            return m_employeePicker.get();
        },
        [this] {
            if (!m_deptPicker)
                m_deptPicker = CreateDeptPicker();
            return m_deptPicker.get();
        });
}

void TMoneyIntoOutQueryForm::FormShow()
{
    // Calls TKXDForm's version by name, so anything a class in between adds in its own FormShow
    // does not run for this window.
    TKXDForm::FormShow();
    button_check->hide();
    FirstFind(NoRecordCondition(MoneyKind()));
}

void TMoneyIntoOutQueryForm::button_findClick()
{
    // When RunFind returns false the rows already shown stay as they are.
    if (RunFind())
        BuildMoneySummary();
}

void TMoneyIntoOutQueryForm::BuildMoneySummary()
{
    const SqlDialect dialect = SqlDialect::of(kMainDatabaseName);
    // Each amount is made 0 when NULL before the subtraction. A record with income 100.00 and a
    // NULL expense then adds 100.00 to the balance; without this its difference would be NULL and
    // SUM would skip it.
    const QString in = dialect.ifNull("A.MONEY_INTO_NUMBER", "0");
    const QString out = dialect.ifNull("A.MONEY_OUT_NUMBER", "0");
    const auto sums = [&](const QString& typeTest) {
        return sumOf(in, typeTest, FindCondition, dialect) + " AS MONEY_INTO_NUMBER, " +
               sumOf(out, typeTest, FindCondition, dialect) + " AS MONEY_OUT_NUMBER, " +
               sumOf(in + " - " + out, typeTest, FindCondition, dialect) + " AS " + kMoneySumField;
    };
    // The records booked on the type itself, when there are any; then each direct sub-type with
    // its whole subtree, a sub-type without records at 0.
    const QString direct =
        "SELECT 0 AS ROW_KIND, 0 AS ROW_ORDER, T.MONEY_TYPE_ID, T.MONEY_TYPE_NAME, " + sums("A.MONEY_TYPE_ID = T.MONEY_TYPE_ID") +
        " FROM (SELECT CAST(? AS VARCHAR(16)) AS MONEY_TYPE_ID, CAST(? AS VARCHAR(20)) AS MONEY_TYPE_NAME) T "
        "WHERE EXISTS (SELECT 1 FROM KX_INTO_OUT_MONEY_TABLE A WHERE A.MONEY_TYPE_ID = T.MONEY_TYPE_ID" +
        (FindCondition.isEmpty() ? QString() : " AND " + FindCondition) + ")";
    // A record belongs to a sub-type when its type number starts with the sub-type's number. With
    // T at "01", a record on "0102" is cut to its first two characters, "01", and counts; one on
    // "02" does not.
    const QString children =
        "SELECT 1 AS ROW_KIND, " + dialect.ifNull("T.ORDER_ID", "0") + " AS ROW_ORDER, T.MONEY_TYPE_ID, T.MONEY_TYPE_NAME, " +
        sums(dialect.substring("A.MONEY_TYPE_ID", "1", "LENGTH(T.MONEY_TYPE_ID)") + " = T.MONEY_TYPE_ID") +
        " FROM KX_MONEY_INTO_OUT_TYPE_TABLE T WHERE T.PRIOR_ID = ?";
    // The tree root gets a fixed caption; any other type's name is read afresh from the type
    // table.
    const QString typeName =
        TypeId == kTreeRootId
            ? QString("收支类别")
            : SelectFirstValue(kMainDatabaseName,
                               "SELECT MONEY_TYPE_NAME FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE MONEY_TYPE_ID = ?", {TypeId})
                  .toString();
    Query->CloseData();
    // The sort goes by column position because it applies to the whole union: ROW_KIND puts the
    // type's own row first, then ROW_ORDER, then the type number to settle equal orders.
    Query->setSql(direct + " UNION ALL " + children + " ORDER BY 1, 2, 3");
    // The values follow the placeholders from left to right: number and name in the one-row T of
    // the first select, then PRIOR_ID in the second. FindCondition is pasted in up to seven times
    // and brings no values of its own, so a placeholder inside it would upset this count.
    Query->setPositionalParams({TypeId, typeName, TypeId});
    Query->OpenData();
    // The sums are expressions, which neither engine gives a column's scale (SQLite a whole 0 where
    // nothing was summed): they print at the places of the money columns they sum, whatever the
    // template's cells say.
    for (const char* amount : {"MONEY_INTO_NUMBER", "MONEY_OUT_NUMBER", kMoneySumField})
        if (const int column = Query->fieldIndex(amount); column >= 0)
            Query->fieldDisplay(column).displayFormat = kMoneyPicture;
}

TPrintFieldsArray MoneyIntoOutQueryPrintFields()
{
    TPrintFieldsArray fields;
    // The first element spells out std::pair so that the plain braced ones after it take the same
    // type.
    for (const auto& [field, caption] : {std::pair{kMoneyTypeNameField, "收支类别"}, {"MONEY_INTO_NUMBER", "进账金额"},
                                         {"MONEY_OUT_NUMBER", "支出金额"}, {kMoneySumField, "资金余额"}})
        fields.push_back({field, caption, "D", true, true});
    return fields;
}

void TMoneyIntoOutQueryForm::button_printClick()
{
    if (!Rights.Print || !Query->GetActive())
        return;
    TSelectPrintTableForm dialog(this);
    dialog.setWindowTitle("设置单位收支数据统计报表(报表模版)");
    dialog.GPRINT_INDEX = kMoneyIntoOutQueryFormKey;
    dialog.GPRINT_KIND = 1;
    dialog.GFIELDS_M = MoneyIntoOutQueryPrintFields();
    // The spreadsheet columns are taken from the print fields, so the two lists cannot drift
    // apart.
    for (const TPrintFields& field : dialog.GFIELDS_M)
        dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
    // Both data set names stand for the same query, so header and detail cells of a template read
    // the same rows.
    dialog.DataSets = {{"M", Query}, {"D", Query}};
    dialog.Store = {"SYS_PRINT_MONEY_SUM_TABLE", {}};
    dialog.CanEditTemplates = Rights.Add;
    dialog.KXExcel->DataSet = Query;
    dialog.KXExcel->ReportName = "单位收支数据统计";
    dialog.GEXCEL_ID = true;
    dialog.Button_Excel->setEnabled(true);
    RunModal(dialog);
}

void TMoneyIntoOutQueryForm::SpeedButton4Click()
{
    if (!Query->GetActive() || Query->isEmpty())
        return;
    const QString id = Query->fieldByName("MONEY_TYPE_ID").asString();
    // ROW_KIND 0 is the type's own row and matches its number exactly; a sub-type row takes the
    // whole subtree. This mirrors the two halves of BuildMoneySummary, so the records opened are
    // those the row sums up.
    SqlCondition condition = Query->fieldByName("ROW_KIND").asString().toInt() == 0
                                 ? SqlCondition{"A.MONEY_TYPE_ID = ?", {id}}
                                 : MoneyTypeSubtreeFilter(id, "A");
    // Appended as text only, which leaves condition.values in step with the placeholders.
    if (!FindCondition.isEmpty())
        condition.text = condition.text.trimmed() + " AND " + FindCondition;
    // Off while the records window is open, so a second click cannot open another; the catch block
    // turns it on again before passing the exception on.
    SpeedButton4->setEnabled(false);
    TSelectShowIntoOutMoneyForm records;
    records.Condition = condition;
    records.HeaderText = FindCondition.isEmpty() ? QString() : KX3DLabel1->Caption();
    records.Rights = Rights;
    records.DetailRows = Query;
    ForceFocus(&records);
    try {
        records.ShowModal();
    } catch (...) {
        SpeedButton4->setEnabled(true);
        throw;
    }
    SpeedButton4->setEnabled(true);
}
