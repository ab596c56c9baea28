/*
 * Lists the month ledger, one row per month and type, filtered by the type tree and the find
 * dialog, and starts the work on those rows. Adding, editing and the editor's own deletes run on
 * this list's Query, so the list and the editor share one current row and one edit state.
 * RefreshList builds the select, while the constructor builds the write statements from one column
 * list. Single audits and deletes go through shared ledger functions; the batch versions walk the
 * list row by row, auditing each row by itself but deleting within one transaction.
 */
#include "cashbook/IntoOutMoneyAccountForm.h"

#include "cashbook/BatchProgress.h"
#include "cashbook/EditIntoOutMoneyAccountForm.h"
#include "cashbook/MoneyKind.h"
#include "cashbook/MoneyLedgerAudit.h"
#include "cashbook/MoneyLedgerRows.h"
#include "cashbook/SelectMoneyMonthForm.h"
#include "cashbook/SelectShowIntoOutMoneyForm.h"
#include "cashbook/SetAccountDateForm.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/ModuleListWindow.h"
#include "foundation/SqlHelpers.h"
#include "component/pick/ChoiceDialogs.h"
#include "component/pick/SelectMoneyTypeRootForm.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/CodedTreeRecords.h"
#include "foundation/CodedTree.h"
#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/MoneyLedger.h"
#include "foundation/SessionUser.h"
#include "foundation/UserStanding.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "framework/StampedInsertRules.h"
#include "report/SelectPrintTableForm.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr const char* kTable = "KX_MONEY_MONTH_TABLE";

// Describes the columns once for the query, the grid, the find dialog and the printout, so a
// column added here reaches all four.
TFieldsDataArray ledgerFields()
{
    std::vector<TFieldsData> fields;
    // The returned pointer goes into the vector and is valid only until the next add, which may
    // move the elements. Callers use it at once and don't keep it.
    const auto add = [&](const char* name, const char* caption, const char* type, const char* find, bool required,
                         const char* footer = "") {
        TFieldsData d = DescribedField(name, caption, type, required);
        d.FindKind = find;
        // A and B are the table aliases in RefreshList's select: A for the month row, B for its
        // type. Find conditions built from these fields need the same letters.
        d.Alias = "A";
        d.Footer = footer;
        fields.push_back(d);
        return &fields.back();
    };
    add("STATUS", "状态", "C", "B", false, "合计:")->SecondName = "已审核;未审核";
    add("MONEY_MONTH", "台账年月", "C", "T", true, "@Count");
    add("MONEY_TYPE_NAME", "收支类别", "C", "", true);
    // The type's name is stored in the type table, so it is searched under B and not under A.
    fields.back().Alias = "B";
    add("MONEY_START_DATE", "起始日期", "D", "D", true);
    add("MONEY_END_DATE", "终止日期", "D", "D", true);
    for (const auto& [name, caption] : {std::pair{"PRIOR_MONEY", "前月结转"}, std::pair{"INTO_MONEY", "本月进账"},
                                        std::pair{"OUT_MONEY", "本月支出"}, std::pair{"TODAY_MONEY", "本月结存"}})
        ApplyFinancialFormat(*add(name, caption, "N", "T", true, "@Sum"), 12, kMoneyDigitBoxWidth);
    add("NOTE", "备注", "C", "T", false);
    add("VERIFY_NAME", "审核人员", "C", "T", false);
    add("VERIFY_DATE", "审核日期", "D", "D", false);
    add("CREATE_NAME", "建档人员", "C", "T", false);
    add("CREATE_DATE", "建档日期", "D", "D", false);
    add("EDIT_NAME", "修改人员", "C", "T", false);
    add("EDIT_DATE", "修改日期", "D", "D", false);
    // Kept in the list for code that needs the type's key, but hidden, which also keeps it out of
    // the printout.
    add("MONEY_TYPE_ID", "MONEY_TYPE_ID", "C", "", false)->Visible = false;
    return std::make_shared<std::vector<TFieldsData>>(fields);
}

}  // namespace

TPrintFieldsArray IntoOutMoneyAccountPrintFields()
{
    TPrintFieldsArray fields;
    // Held here: a range over *ledgerFields() would outlive the list it points into.
    const TFieldsDataArray described = ledgerFields();
    // Only visible columns are printed. The D names the data set they are read from, which
    // button_printClick supplies.
    for (const TFieldsData& field : *described)
        if (field.Visible)
            fields.push_back({field.FieldName, field.Caption, "D", true, true});
    return fields;
}

TIntoOutMoneyAccountForm::TIntoOutMoneyAccountForm(QWidget* owner)
    : TMoneyTreeListForm({kIntoOutMoneyAccountFormKey, "单位收支台账录入编辑窗口", "单位收支台账录入编辑", "单位收支台帐",
                          "SYS_INTO_OUT_ACCOUNT_TABLE", "SpeedButton1", true},
                         owner)
{
    SpeedButton1 = RowsButton;
    // The base window's save button is used here to open the batch choice, since rows are saved in
    // the editor.
    button_save->setText("批处理");
    button_cancel->hide();
    // Enabled with the add right, whatever the list's state.
    DS->ButtonSave = nullptr;
    KXThread = new TKXThread(this);
    KXThread->setObjectName("KXThread");
    Button_Other->setText("设 置");
    button_check->setText("审核");
    button_check->show();
    OnRowDoubleClick(*DBGrid1, [this](int row) {
        // The editor opens on the row clicked.
        if (Query->GetActive() && !Query->isEditing())
            Query->moveTo(row);
        RunGuarded([this] { DBGrid1DblClick(); });
    });

    Query->SetTableName(kTable);
    Query->KEY_FIELD_NAME = "MONEY_MONTH";
    const QString columns = "MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, PRIOR_MONEY, "
                            "INTO_MONEY, OUT_MONEY, TODAY_MONEY, NOTE, CREATE_NAME, CREATE_DATE, EDIT_NAME, EDIT_DATE, "
                            "VERIFY_NAME, VERIFY_DATE";
    QStringList values;
    QStringList sets;
    // Produces the two halves of the statements: ":NOTE" for the insert's values and "NOTE =
    // :NOTE" for the update, for each column of the list above. A column missing from that list
    // would never be written.
    for (const QString& column : columns.split(", ")) {
        values << ":" + column;
        sets << column + " = :" + column;
    }
    // The key uses the values as read, so a row whose month or type was changed is still found.
    // With the old status in it, a row whose status was changed meanwhile no longer matches and
    // isn't overwritten or deleted.
    const QString key = "MONEY_MONTH = :OLD_MONEY_MONTH AND MONEY_TYPE_ID = :OLD_MONEY_TYPE_ID AND STATUS = :OLD_STATUS";
    UpdateSQL1.insertSql = QString("INSERT INTO %1 (%2) VALUES (%3)").arg(kTable, columns, values.join(", "));
    UpdateSQL1.modifySql = QString("UPDATE %1 SET %2 WHERE %3").arg(kTable, sets.join(", "), key);
    UpdateSQL1.deleteSql = QString("DELETE FROM %1 WHERE %2").arg(kTable, key);
    // A month row stands under its type: the type's delete waits for it and then finds it.
    UpdateSQL1.owners = {DeclaredOwnerHold(kTable, "KX_MONEY_INTO_OUT_TYPE_TABLE",
                                           "该台账所属的收支类别已被其它用户删除，不能保存")};
}

// Defined here, where the included headers give the full types of the two pickers; the unique_ptr
// members need them to destroy what they hold.
TIntoOutMoneyAccountForm::~TIntoOutMoneyAccountForm() = default;

void TIntoOutMoneyAccountForm::FormCreate()
{
    TMoneyTreeListForm::FormCreate();
    const TFieldsDataArray fields = ledgerFields();
    Query->SetFieldsData(fields);
    DBGrid1->SetFieldsData(fields);
    DBGrid1->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        PaintUncheckedRow(*Query, cell, canvas, state);
    };
    FindFormDialog->SetFieldsData(fields);
    // Month and type together must be unique: two types may both have a row for March, but one
    // type can't have two.
    Query->SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{
        MustNotExistRule(kTable, {"MONEY_MONTH", "MONEY_TYPE_ID"}, "有该台账年月、收支类别记录,台账记录重复")}));
    Query->ActiveStatus = true;
    Query->SetStatusEditValue("未审核");
}

void TIntoOutMoneyAccountForm::FormShow()
{
    // Called on TKXDForm directly, so a FormShow of the class in between doesn't run; the steps
    // below set up this window instead.
    TKXDForm::FormShow();
    Button_Other->setVisible(GIsSystemUser);
    button_save->setEnabled(Rights.Add);
    // Each new row starts unaudited, together with the usual stamp fields.
    std::vector<TInsertData> rules{FixedInsertRule("STATUS", "未审核")};
    SetInsertRulesWithStamps(*Query, rules);
    // Compares the column with the literal text MONEY_TYPE_ID, not with itself. The list therefore
    // opens without rows unless a type really has that key, and it fills once the user finds or
    // picks a type.
    FirstFind("A.MONEY_TYPE_ID ='MONEY_TYPE_ID'");
}

void TIntoOutMoneyAccountForm::button_findClick()
{
    if (Query->isEditing() || !RunFind())
        return;
    // Forgetting the last type gets past the shortcut in RefreshList, which would otherwise see an
    // open list of the same type and ignore the new condition.
    LastTypeId.clear();
    RefreshList();
}

void TIntoOutMoneyAccountForm::RefreshList()
{
    // An open list of the same type isn't read again, and a list being edited is not replaced
    // under the editor.
    if (Query->isEditing() || (Query->GetActive() && LastTypeId == TypeId))
        return;
    LastTypeId = TypeId;
    QString sql = "SELECT B.ORDER_ID, B.MONEY_TYPE_NAME, A.* FROM KX_MONEY_MONTH_TABLE A, KX_MONEY_INTO_OUT_TYPE_TABLE B "
                  "WHERE A.MONEY_TYPE_ID = B.MONEY_TYPE_ID";
    // The condition is joined in as SQL text, so its columns have to carry the aliases A or B.
    if (!FindCondition.isEmpty())
        sql += " AND " + FindCondition;
    SqlParams values;
    // The chosen type holds whatever the find says.
    if (TypeId != kTreeRootId) {
        // The root stands for all types and adds no filter; any other node limits the list to its
        // own key.
        sql += " AND A.MONEY_TYPE_ID = ?";
        values << TypeId;
    }
    Query->CloseData();
    Query->setSql(sql + " ORDER BY A.MONEY_MONTH, B.ORDER_ID");
    Query->setPositionalParams(values);
    Query->OpenData();
}

void TIntoOutMoneyAccountForm::OpenEditor(bool add)
{
    // Editing needs a current row, while adding also works on an empty list, provided the query is
    // open.
    if (Query->isEditing() || !Query->GetActive() || (!add && Query->isEmpty()))
        return;
    // Both pickers are made at the first use and kept, so they outlast the single editor. The type
    // picker keeps the rights it was made with.
    if (!m_monthPicker)
        m_monthPicker = std::make_unique<TSelectMoneyMonthForm>();
    if (!m_typePicker)
        m_typePicker = std::make_unique<TSelectMoneyTypeRootForm>(MaySeeAllProjects(Rights.Currency));
    TEditIntoOutMoneyAccountForm editor;
    // The editor gets the list's own query, not a copy, so what it saves is in the list when it
    // closes.
    editor.SourceQuery = Query;
    editor.Rights = Rights;
    editor.AddOnShow = add;
    editor.MonthPicker = m_monthPicker.get();
    editor.TypePicker = m_typePicker.get();
    button_add->setEnabled(false);
    ForceFocus(&editor);
    try {
        editor.ShowModal();
    } catch (...) {
        // The button is enabled again by the add right, not simply switched on, and the exception
        // then goes on to the caller. The same line after the block serves the normal way out.
        button_add->setEnabled(Rights.Add);
        throw;
    }
    button_add->setEnabled(Rights.Add);
}

void TIntoOutMoneyAccountForm::button_addClick()
{
    // Checked here for the button. A double click goes to OpenEditor directly and skips this test.
    RequireAddRight();
    OpenEditor(true);
}

void TIntoOutMoneyAccountForm::button_editClick()
{
    RequireAddRight();
    OpenEditor(false);
}

// Opens the row whatever the rights, as every list does; the editor offers only what they allow.
void TIntoOutMoneyAccountForm::DBGrid1DblClick() { OpenEditor(false); }

void TIntoOutMoneyAccountForm::button_deleteClick()
{
    RequireAddRight();
    // The ledger function works on the current row, so the query must be open for it.
    RequireEditQueryOpen();
    DeleteListedLedgerRow(*Query);
}

void TIntoOutMoneyAccountForm::button_checkClick()
{
    RequireEditQueryOpen();
    AuditLedgerRow(*Query, Rights.Verify);
}

void TIntoOutMoneyAccountForm::Button_OtherClick() { RunSetAccountDate(this); }

void TIntoOutMoneyAccountForm::SpeedButton1Click()
{
    // The detail window is built from the current row, so it needs an open list with a row that
    // isn't being changed.
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    if (Query->fieldByName("MONEY_TYPE_ID").asString().isEmpty()) {
        ShowInfoBox("错误的收支类别");
        return;
    }
    SpeedButton1->setEnabled(false);
    // Enables the button again on each way out, exceptions included. It is declared before the
    // records window and so destroyed after it, which keeps the button disabled until that window
    // is gone.
    struct EnableAtEnd {
        QPushButton* button;
        ~EnableAtEnd() { button->setEnabled(true); }
    } enableAtEnd{SpeedButton1};
    TSelectShowIntoOutMoneyForm records;
    records.setWindowTitle("单位收支明细记录窗口");
    // The ledger row supplies the condition for the detail records, and the header shows the type
    // and the dates of that same row.
    records.Condition = LedgerRecordsCondition(*Query);
    records.HeaderText = Query->fieldByName("MONEY_TYPE_NAME").asString() + "  " +
                         StoredDate(Query->fieldByName("MONEY_START_DATE").value()).toString("yyyy-MM-dd") + "<--->" +
                         StoredDate(Query->fieldByName("MONEY_END_DATE").value()).toString("yyyy-MM-dd");
    records.Rights = Rights;
    ForceFocus(&records);
    records.ShowModal();
}

void TIntoOutMoneyAccountForm::button_printClick()
{
    if (!Rights.Print || !Query->GetActive() || Query->isEmpty())
        return;
    TSelectPrintTableForm dialog(this);
    dialog.setWindowTitle("设置单位收支台账(报表模版)");
    dialog.GPRINT_INDEX = kIntoOutMoneyAccountFormKey;
    dialog.GPRINT_KIND = 1;
    dialog.GFIELDS_M = IntoOutMoneyAccountPrintFields();
    // The Excel export takes the same columns and captions as the printout.
    for (const TPrintFields& field : dialog.GFIELDS_M)
        dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
    // Its print fields name the list as the detail data set.
    dialog.DataSets = {{"M", Query}, {"D", Query}};
    dialog.Store = {"SYS_PRINT_MONEY_MONTH_TABLE", {}};
    dialog.CanEditTemplates = Rights.Add;
    dialog.KXExcel->DataSet = Query;
    dialog.KXExcel->ReportName = "单位收支台账";
    dialog.GEXCEL_ID = true;
    dialog.Button_Excel->setEnabled(true);
    RunModal(dialog);
}

void TIntoOutMoneyAccountForm::button_saveClick()
{
    // The callbacks run only after the user has chosen, and each checks its own right: audit for
    // the first, add for the second.
    ChooseListBatch(*Query, [this] { BatchAudit(); }, [this] { BatchDelete(); });
}

void TIntoOutMoneyAccountForm::BatchAudit()
{
    if (!Rights.Verify) {
        ShowInfoBox("有审核权限才能审核单位收支台账");
        return;
    }
    if (Query->isEmpty()) {
        ShowInfoBox("没有需要审核的单位收支台账");
        return;
    }
    const QString chosen = ChooseBatchStatus({"未审核", "已审核"}, *Query);
    // An empty answer means no status was chosen, and no row has been touched yet.
    if (chosen.isEmpty())
        return;
    const int total = Query->recordCount();
    const BatchProgress progress(*KXThread, "正在审核.....", crFind, true, total);
    for (int i = 0; i < total; ++i) {
        // Tested between rows, so a row is never left halfway. Rows already written keep their new
        // status, since no transaction spans the whole loop.
        if (KXThread->Cancelled())
            return;
        KXThread->SetBar1Position(i + 1);
        // The row has to be current for the tests below, which go from cheap to costly: the status
        // in the list, then the stored one, then the write. With 已审核 chosen, a row already listed
        // as 已审核 is passed over without asking the database.
        Query->moveTo(i);
        // A row another user set meanwhile is passed over; any other refusal ends the batch.
        if (Query->fieldByName("STATUS").asString() != chosen && StoredLedgerStatus(*Query) != chosen &&
            !WriteListedLedgerStatus(*Query, chosen))
            return;
        // Sent for skipped rows too, so the number is the position in the list and not a count of
        // changes.
        emit batchRowDone(i + 1);
    }
}

void TIntoOutMoneyAccountForm::BatchDelete()
{
    RequireAddRight();
    if (Query->isEmpty() || !AskYesNo("只有状态是 未审核 的单位收支台账才可以被删除，是否开始删除"))
        return;
    const int total = Query->recordCount();
    const BatchProgress progress(*KXThread, "正在删除.....", crDelete, false, total);
    // Holds the keys of the rows really deleted; the list is cut down by them only after the
    // commit.
    QList<std::pair<QString, QString>> deleted;
    {
        // All or none: each row only while it is unaudited and no audited record lies in its range,
        // asked under its type's ledger lock.
        UserWriteTransaction transaction(Query->connectionName);
        // The types' locks in one order, so that two batches never wait on each other.
        QStringList types;
        // Reads the type cells by index without moving the current row, because all locks must be
        // taken before the first row is handled.
        for (int i = 0; i < total; ++i)
            types << Query->cellValue(i, Query->fieldIndex("MONEY_TYPE_ID")).toString();
        types.removeDuplicates();
        types.sort();
        for (const QString& type : types)
            transaction.lockName(MoneyLedgerLockName(type));
        for (int i = 0; i < total; ++i) {
            KXThread->SetBar1Position(i + 1);
            Query->moveTo(i);
            // Uses the status shown in the list as a first filter; DeleteLedgerRow then has its
            // own say on the rows that remain.
            if (Query->fieldByName("STATUS").asString() != "未审核")
                continue;
            const LedgerRowKey row = LedgerRowKeyOf(*Query);
            // An empty answer means the row was deleted. Any other answer leaves that row
            // standing, and the batch goes on to the next without a message.
            if (DeleteLedgerRow(Query->connectionName, row).isEmpty())
                deleted << std::pair{row.typeId, row.month};
        }
        transaction.commit();
    }
    // Runs after the commit, so the list doesn't lose rows the database still has. Month and type
    // are compared together, because the same month occurs under several types.
    DropDeletedRows(*Query, [&] {
        const LedgerRowKey row = LedgerRowKeyOf(*Query);
        return deleted.contains(std::pair{row.typeId, row.month});
    });
}
