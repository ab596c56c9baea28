/*
 * Runs the window that lists income and expense records by type, and lets the user edit, audit,
 * delete, move and print them. The actions work on the one shared Query and its current row, so
 * the batches move that row as they go. Single and batch audits both pass through
 * AuditMoneyRecord, which owns the transaction of each record, while the batch delete holds one
 * transaction over the whole list. Pickers are built on first use and kept for the window's life.
 */
#include "cashbook/MoneyIntoOutForm.h"

#include "cashbook/BatchProgress.h"
#include "cashbook/EditIntoOutMoneyForm.h"
#include "cashbook/MoneyAudit.h"
#include "cashbook/MoneyFindPopup.h"
#include "cashbook/MoneyKind.h"
#include "cashbook/MoneyNumbering.h"
#include "cashbook/SelectMoneyTypeForm.h"
#include "component/dialog/BatchRun.h"
#include "component/dialog/KXThread.h"
#include "component/dialog/SetStatusForm.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/ChoiceDialogs.h"
#include "component/pick/StaffPickers.h"
#include "component/tree/KXTreeView.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionOptions.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "foundation/UserStanding.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "framework/QuietChange.h"
#include "report/SelectPrintTableForm.h"

#include <QMap>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>

namespace {

ModuleListSpec moneyListSpec()
{
    ModuleListSpec spec;
    spec.caption = "单位收支资料管理窗口";
    spec.findCaption = "单位收支数据";
    spec.groupName = "单位收支管理";
    spec.programName = "单位收支数据录入编辑";
    spec.tree = kMoneyTypeTree;
    spec.treeRootName = "收支类别";
    spec.columnsInDesignOrder = true;
    return spec;
}

const QStringList kStatuses{"未审核", "已审核"};

}  // namespace

TMoneyIntoOutForm::TMoneyIntoOutForm(QWidget* owner) : TModuleListWindow(MoneyKind(), moneyListSpec(), owner)
{
    button_save->setText("批处理");
    button_save->show();
    // Enabled with the add right, whatever the list's state.
    DS->ButtonSave = nullptr;
    Button_Move = AddToolButton("Button_Move", "移动", true, button_check);
    connect(Button_Move, &QToolButton::clicked, this, [this] { RunGuarded([this] { Button_MoveClick(); }); });
    KXThread = new TKXThread(this);
    KXThread->setObjectName("KXThread");
}

TMoneyIntoOutForm::~TMoneyIntoOutForm() = default;

// The base class goes first. AutoNumbering read here is handed to the editor and is needed again
// when OpenEditor restores the list's rules.
void TMoneyIntoOutForm::FormCreate()
{
    TModuleListWindow::FormCreate();
    AutoNumbering = IsSysOptionOn("收支编号");
    LoadCategoryNumbering();
    // With ActiveStatus on, edits of the list fall under the status rules; RereadMoneyStatus
    // switches it off for a moment when it only shows stored values.
    Query->ActiveStatus = true;
    Query->SetStatusEditValue("未审核");
}

// The two buttons are set after the base class has run, so that the add right has the last word on
// them.
void TMoneyIntoOutForm::FormShow()
{
    TModuleListWindow::FormShow();
    button_save->setEnabled(Rights.Add);
    Button_Move->setEnabled(Rights.Add);
}

// Returns a reference to the kept picker, shared by the editor and the move button; it stays valid
// until the window is destroyed.
TSelectMoneyTypeForm& TMoneyIntoOutForm::TypePicker()
{
    if (!m_typePicker)
        m_typePicker = std::make_unique<TSelectMoneyTypeForm>();
    return *m_typePicker;
}

TEmployeePicker* TMoneyIntoOutForm::KeptEmployeePicker()
{
    // The module list's own, kept while the window lives.
    if (!EmployeePicker)
        EmployeePicker = CreateEmployeePicker();
    return EmployeePicker.get();
}

TDeptPicker* TMoneyIntoOutForm::DeptPicker()
{
    if (!m_deptPicker)
        m_deptPicker = CreateDeptPicker();
    return m_deptPicker.get();
}

// The pickers are passed as functions, so none is built until its field is asked for. They capture
// this window, so the returned popup must not be called after the window is gone.
TPopupWindowEvent TMoneyIntoOutForm::FindPopup(TFieldsDataArray fields)
{
    return MoneyFindPopup(std::move(fields), [this] { return KeptEmployeePicker(); }, [this] { return DeptPicker(); });
}

// Opens the editor modally on the list's own Query rather than on a copy. That is why an edit in
// progress bars it, and why the list's rules must be given back to Query once the editor closes.
void TMoneyIntoOutForm::OpenEditor(bool add)
{
    if (Query->isEditing() || !Query->GetActive())
        return;
    if (!add && Query->isEmpty()) {
        ShowInfoBox(Kind.messages.emptyListEdit);
        return;
    }
    TEditIntoOutMoneyForm editor;
    editor.SourceQuery = Query;
    editor.Rights = Rights;
    editor.FieldQuery = Definitions;
    editor.AddOnShow = add;
    editor.TypeId = ProjectId;
    editor.TypeName = ProjectName;
    editor.AutoNumbering = AutoNumbering;
    editor.NumberingMode = GMoneyNumberingMode;
    editor.TypePicker = &TypePicker();
    // Called for its effect: it fills EmployeePicker before the editor receives the address of
    // that pointer.
    KeptEmployeePicker();
    editor.EmployeePicker = &EmployeePicker;
    editor.DeptPicker = DeptPicker();
    ForceFocus(&editor);
    editor.ShowModal();
    // The list's own checks and values again.
    GiveMoneyRules(*Query, GMoneyNumberingMode, AutoNumbering, MoneyNumberScope{});
}

// Audits or un-audits the current row. Without a batch report, a refusal is shown at once in a
// box, so the result needs no handling here.
void TMoneyIntoOutForm::AuditCurrent()
{
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    const QString listed = Query->fieldByName("STATUS").asString();
    const QString chosen = ChooseStatus(kStatuses, listed);
    if (chosen.isEmpty() || chosen == listed)
        return;
    AuditMoneyRecord(*Query, chosen, "错误的收支类别");
}

void TMoneyIntoOutForm::button_saveClick()
{
    ChooseListBatch(*Query, [this] { BatchAudit(); }, [this] { BatchDelete(); });
}

void TMoneyIntoOutForm::BatchAudit()
{
    // The batch button is enabled by the add right, so the verify right has to be tested here.
    if (!Rights.Verify) {
        ShowInfoBox("有审核权限才能审核单位收支记录");
        return;
    }
    if (Query->isEmpty()) {
        ShowInfoBox("没有需要审核的单位收支记录");
        return;
    }
    const QString chosen = ChooseBatchStatus(kStatuses, *Query);
    if (chosen.isEmpty())
        return;
    MoneyBatchReport report;
    {
        const int total = Query->recordCount();
        // The progress display lives in this block, so it is closed before the refusals are
        // reported.
        const BatchProgress progress(*KXThread, "正在审核.....", crFind, true, total);
        // Each record is audited in a transaction of its own.
        for (int i = 0; i < total; ++i) {
            // Cancelling takes effect between records; those already audited are committed and
            // stay so.
            if (KXThread->Cancelled())
                break;
            KXThread->SetBar1Position(i + 1);
            Query->moveTo(i);
            // Rows already listed with the chosen status are passed by, yet still count as done
            // below.
            if (Query->fieldByName("STATUS").asString() != chosen) {
                const MoneyAuditResult result = AuditMoneyRecord(*Query, chosen, "错误的收支类别", &report);
                // A failed transaction or user check, or a type without a first-level type, ends
                // the batch. A plain refusal has gone into the report and the loop goes on; after
                // a ledger refusal the user decides.
                if (result == MoneyAuditResult::Failed || result == MoneyAuditResult::NoTopType)
                    break;
                if (result == MoneyAuditResult::LedgerRefused && AskYesNo("是否终止批审核"))
                    break;
            }
            emit batchRecordDone(i + 1);
        }
    }
    showPassedOver(report.passedOver);
}

void TMoneyIntoOutForm::showPassedOver(const QStringList& passedOver)
{
    BatchReport report;
    report.failures = passedOver;
    ShowBatchFailures(report);
}

// Deletes the listed unaudited rows in one transaction, and touches the list only after the
// commit, so an error midway leaves the list as it was. Say A, B and C are listed unaudited, B is
// already gone and C was audited elsewhere: A and B end up in deleted, C in movedOn, and the
// report names C alone.
void TMoneyIntoOutForm::BatchDelete()
{
    RequireAddRight();
    if (Query->isEmpty())
        return;
    if (!AskYesNo("只有状态是 未审核 的单位收支记录才可以被删除，是否开始删除"))
        return;
    const int total = Query->recordCount();
    QStringList deleted;
    // Listed unaudited but stored otherwise: each kept with its stored status, and said.
    QMap<QString, QString> movedOn;
    {
        const BatchProgress progress(*KXThread, "正在删除.....", crDelete, false, total);
        // All or none: each row only while it is still unaudited in the database.
        UserWriteTransaction transaction(kMainDatabaseName, UserRight("ADD_RIGHT", GroupName, ProgramName));
        for (int i = 0; i < total; ++i) {
            KXThread->SetBar1Position(i + 1);
            Query->moveTo(i);
            if (Query->fieldByName("STATUS").asString() != "未审核")
                continue;
            const QString key = Query->fieldByName("MONEY_RECORD_ID").asString();
            // The status in the condition guards against an audit made since the list was read. No
            // row affected means either gone or moved on, which the query below tells apart.
            QSqlQuery removed = ExecBound(
                kMainDatabaseName, "DELETE FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = ? AND STATUS = ?",
                {key, QStringLiteral("未审核")});
            if (removed.numRowsAffected() > 0) {
                deleted << key;
                continue;
            }
            // One deleted elsewhere is gone as asked; one kept, even with no status at all, is
            // named with the status it has (an empty one as the list shows it, blank).
            QSqlQuery stored = ExecBound(
                kMainDatabaseName, "SELECT STATUS FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = ?", {key});
            if (!stored.next())
                deleted << key;
            else
                movedOn[key] = stored.value(0).toString();
        }
        transaction.commit();
    }
    // The list drops what went and shows the rest as stored.
    QStringList passedOver;
    // Reads the key of whichever row is current when called, so both callbacks below follow the
    // walk through the list.
    const auto key = [this] { return Query->fieldByName("MONEY_RECORD_ID").asString(); };
    DropDeletedRows(*Query, [&] { return deleted.contains(key()); },
                    [&] {
                        // A kept row without an entry was listed as audited and needs no word.
                        // Searching by iterator keeps that case apart from an entry whose stored
                        // status is empty.
                        const auto stored = movedOn.constFind(key());
                        if (stored == movedOn.constEnd())
                            return;
                        RereadMoneyStatus(*Query);
                        // Prepending turns the order of the walk around: the row met last is
                        // reported first.
                        passedOver.prepend(Query->fieldByName("MONEY_ID").asString() + "\n" +
                                           QString(Kind.messages.staleDelete).replace("%1", *stored));
                    });
    showPassedOver(passedOver);
}

void TMoneyIntoOutForm::Button_MoveClick()
{
    RequireAddRight();
    if (Query->isEditing() || !Query->GetActive())
        return;
    if (Query->isEmpty()) {
        ShowInfoBox("没有资金收支记录");
        return;
    }
    // An audited record has been posted to the ledger under its first-level type, so a new type
    // would no longer match that posting.
    if (Query->fieldByName("STATUS").asString() == "已审核") {
        ShowInfoBox("状态是\"已审核\"的记录不能移动");
        return;
    }
    TSelectMoneyTypeForm& picker = TypePicker();
    ForceFocus(&picker);
    // Picking the type the record already has counts as no change, and nothing is written.
    if (RunModal(picker) != QDialog::Accepted || picker.SelectedTypeId == Query->fieldByName("MONEY_TYPE_ID").asString())
        return;
    // Id and name change together, so the row never shows the name of its former type.
    SaveQuietChange(*Query, {{"MONEY_TYPE_ID", picker.SelectedTypeId}, {"MONEY_TYPE_NAME", picker.SelectedTypeName}});
}

void TMoneyIntoOutForm::button_printClick()
{
    if (!Rights.Print || Query->isEditing() || !Query->GetActive() || Query->isEmpty())
        return;
    TSelectPrintTableForm dialog(this);
    dialog.setWindowTitle("设置单位收支报表(报表模版)");
    dialog.GPRINT_INDEX = Window().printIndex;
    dialog.GPRINT_KIND = 1;
    dialog.GFIELDS_M = Columns.printFields;
    // Both data set names lead to the same list query.
    dialog.DataSets = {{"M", Query}, {"D", Query}};
    dialog.Store = {Window().printTable, {}};
    dialog.CanEditTemplates = Rights.Add;
    dialog.KXExcel->DataSet = Query;
    dialog.KXExcel->ReportName = "单位收支报表";
    dialog.GEXCEL_ID = true;
    // The Excel export takes its fields from the same columns as the printed report, in the same
    // order.
    for (const TPrintFields& field : Columns.printFields)
        dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
    dialog.Button_Excel->setEnabled(true);
    RunModal(dialog);
}
