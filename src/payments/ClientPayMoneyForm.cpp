/*
 * Lists the bills and starts what is done to them: editing, deleting, status changes, batches and
 * printing. FormCreate reads the bill options and FormShow prepares the head query, which the
 * editor, the status change and the printing then share; so opening, checking, batching and
 * printing turn back while it is being edited. The batches work over a copy of the listed keys and
 * statuses taken first, and name at the end the bills they had to leave. One employee picker, made
 * on first use, serves the find dialog, the editor and the status change.
 */
#include "payments/ClientPayMoneyForm.h"

#include "charges/SelectChargeItemEditForm.h"
#include "charges/SetNoteForm.h"
#include "component/dialog/BatchRun.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/find/FindPicks.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignedColumns.h"
#include "component/kind/KindListQuery.h"
#include "component/kind/SortChoice.h"
#include "component/pick/ChoiceDialogs.h"
#include "component/pick/StaffPickers.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/TextValuePicker.h"
#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillRecords.h"
#include "payments/BillStatus.h"
#include "payments/SelectClientPayMoneyDetailForm.h"
#include "report/SelectPrintTableForm.h"
#include "rooms/SelectRegionRoomForm.h"
#include "rooms/ShowRoomForm.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The order DefaultOrder gives the list. Unlike the three orders in sortChoices it leaves out
// A.CLIENT_NAME.
constexpr const char* kCancelledOrder = "B.ROOM_ORDER, B.ROOM_ID, A.CLIENT_PAY_DATE, A.CLIENT_PAY_ID";

ColumnSet sortChoices()
{
    // Captions and orders are matched by position: "交费日期", the second caption, stands for the
    // order that begins with A.CLIENT_PAY_DATE. An entry added to one list needs its partner at
    // the same place in the other.
    ColumnSet set;
    set.sortCaptions = {"物业位置", "交费日期", "单据编号"};
    set.sortOrders = {"B.ROOM_ORDER, B.ROOM_ID, A.CLIENT_NAME, A.CLIENT_PAY_DATE, A.CLIENT_PAY_ID",
                      "A.CLIENT_PAY_DATE, B.ROOM_ORDER, B.ROOM_ID, A.CLIENT_NAME, A.CLIENT_PAY_ID",
                      "A.CLIENT_PAY_ID, A.CLIENT_PAY_DATE, B.ROOM_ORDER, B.ROOM_ID, A.CLIENT_NAME"};
    return set;
}

// The listed bills' keys and statuses, taken before a batch changes the list.
struct ListedBill {
    BillKey key;
    QString status;
    QString number;
};

QList<ListedBill> listedBills(TKXQuery& query)
{
    QList<ListedBill> rows;
    // Cells are read by row number and field name, so the copy is taken without stepping the
    // query's current row here.
    const auto at = [&](int row, const char* field) { return query.cellValue(row, query.fieldIndex(field)).toString(); };
    for (int row = 0; row < query.recordCount(); ++row)
        rows.push_back({{at(row, "PAY_RECORD_ID"), at(row, "ROOM_RECORD_ID")}, at(row, "STATUS"), at(row, "CLIENT_PAY_ID")});
    return rows;
}

// A bill a batch left as stored, named by its number in the list said at the batch's end.
void noteFailure(BatchReport& report, const ListedBill& bill, const QString& reason)
{
    report.failures << bill.number.trimmed() + "\n" + reason;
}

}  // namespace

TClientPayMoneyForm::TClientPayMoneyForm(QWidget* owner)
    : TChargeListForm(owner, kClientPayMoneyFormKey, "SYS_CLIENT_PAY_TABLE", "审核收款")
{
    setWindowTitle("物业收费单据录入编辑窗口");
    GroupName = "物业收费管理";
    ProgramName = "物业收费单据录入编辑";
    button_set = AddToolButton("button_set", "设置", true, button_check);
    connect(button_set, &QToolButton::clicked, this, [this] {
        RunGuarded([this] {
            TSetNoteForm settings(this);
            RunModal(settings);
        });
    });
    UpdateSQL1 = BillHeadStatements();
    FindFormDialog->Caption = "物业收费单据";
    DBGrid1->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        PaintBillRow(*Query, cell, canvas, state & QStyle::State_Selected);
    };
    // A double click opens the bill for viewing only. While the editor is up it does nothing, so a
    // second editor is not put over the same query.
    connect(DBGrid1->view(), &QAbstractItemView::doubleClicked, this, [this] {
        RunGuarded([this] {
            if (!m_editorOpen)
                OpenEditor(TSelectClientPayMoneyDetailForm::ShowOnly);
        });
    });
}

TClientPayMoneyForm::~TClientPayMoneyForm() = default;

void TClientPayMoneyForm::FormCreate()
{
    TChargeListForm::FormCreate();
    Options = ReadBillOptions();
    // The options are also stored where code outside this window reads them: the cash desk takes
    // allowArrears from CurrentBillOptions when it checks a settlement.
    CurrentBillOptions() = Options;
    SetListFields(BillHeadColumns());
    FindFormDialog->PopupWindow = [this](QString& value, QString& id, QString& fieldName) {
        if (fieldName.compare("CLIENT_PAY_MODEL", Qt::CaseInsensitive) == 0) {
            PickPayModel(value, id);
        } else if (fieldName.compare("EMPLOYEE_NAME_PAY", Qt::CaseInsensitive) == 0) {
            // The picker is created on first need and kept in the member whose address the editor
            // and the status request receive, so whichever asks first fills it for the others. If
            // none could be created, the find field is left as it was.
            if (!EmployeePicker)
                EmployeePicker = CreateEmployeePicker();
            if (EmployeePicker)
                PickEmployeeForFind(EmployeeFindPicker(*EmployeePicker), value, id);
        }
    };
}

void TClientPayMoneyForm::FormShow()
{
    TProjectListForm::FormShow();
    // The new head's creator, dates and number prefix are those of the working date now.
    SetUpBillHeads(*Query, Options);
    Query->updateObject = &UpdateSQL1;
    // The same condition is tested again in button_checkClick; the two must change together.
    button_check->setEnabled(Rights.Verify || Rights.Edit);
    button_set->setVisible(GIsSystemUser);
}

QString TClientPayMoneyForm::ListSelect(const SqlDialect& dialect) const { return BillHeadSelect(dialect); }
ColumnSet TClientPayMoneyForm::SortChoices() const { return sortChoices(); }
QString TClientPayMoneyForm::DefaultOrder() const { return kCancelledOrder; }

void TClientPayMoneyForm::OpenEditor(int mode)
{
    // With no project in the tree nothing opens. Adding and editing say why, while a double click,
    // which asks for ShowOnly, ends without a message.
    if (!TreeHasProjects(*KXTreeView)) {
        if (mode != TSelectClientPayMoneyDetailForm::ShowOnly)
            ShowInfoBox(kNoProjectsText);
        return;
    }
    if (!Query->GetActive() || Query->isEditing())
        return;
    // A new bill has no stored row to compare, so only viewing and editing look at the stored
    // status first.
    if (mode != TSelectClientPayMoneyDetailForm::NewBill && !ListedBillStands(mode == TSelectClientPayMoneyDetailForm::EditBill))
        return;
    Query->updateObject = &UpdateSQL1;
    TSelectClientPayMoneyDetailForm editor;
    // The editor works directly on this window's query, not on a copy, and takes the rights,
    // options and rounding as they are at this moment.
    editor.MasterQuery = Query;
    editor.Rights = Rights;
    editor.Options = Options;
    editor.DecimalNumber = Decimals.decimals;
    editor.SetAbandon = Decimals.roundMode;
    editor.RoomPicker = Rooms();
    editor.ChargeItemPicker = ChargeItems();
    editor.EmployeePicker = &EmployeePicker;
    editor.Mode = mode;
    m_editorOpen = true;
    ForceFocus(&editor);
    try {
        editor.ShowModal();
    } catch (...) {
        // The flag is cleared on the failing path too; left set, it would stop double clicks from
        // opening a bill for as long as the window lives.
        m_editorOpen = false;
        throw;
    }
    m_editorOpen = false;
}

bool TClientPayMoneyForm::ListedBillStands(bool toEdit)
{
    // An empty list has no bill that could have changed, so the check passes and the editor may
    // open.
    if (Query->isEmpty())
        return true;
    const BillKey bill{Query->fieldByName("PAY_RECORD_ID").asString(), Query->fieldByName("ROOM_RECORD_ID").asString()};
    const QString stored = StoredBillStatus(Query->connectionName, bill);
    // An empty stored status is taken to mean that the bill's row is gone.
    if (stored.isEmpty()) {
        ShowInfoBox("该单据已被其它用户删除");
        Query->deleteAsStored();
        return false;
    }
    // Only a difference from the list matters here: a bill stored just as listed passes, whatever
    // its status is.
    if (stored == Query->fieldByName("STATUS").asString())
        return true;
    // Another workstation moved it on: the list shows it as stored, and only an unaudited bill is
    // edited.
    ShowStoredHead(*Query);
    // For example, a bill listed as "未审核" but stored as "待收款" is first refreshed in the list; a
    // double click then still shows it, while the edit button is refused with the new status in
    // the message.
    if (toEdit && stored != kBillUnaudited) {
        ShowInfoBox("该单据的状态已经被其他用户修改成 " + stored + "，不能编辑该单据");
        return false;
    }
    return true;
}

void TClientPayMoneyForm::button_addClick()
{
    RequireAddRight();
    button_add->setEnabled(false);
    RunGuarded([this] { OpenEditor(TSelectClientPayMoneyDetailForm::NewBill); });
    // The button goes back to what the add right allows, not simply to on.
    button_add->setEnabled(Rights.Add);
}

void TClientPayMoneyForm::button_editClick()
{
    RequireAddRight();
    button_edit->setEnabled(false);
    RunGuarded([this] { OpenEditor(TSelectClientPayMoneyDetailForm::EditBill); });
    button_edit->setEnabled(Rights.Add);
}

void TClientPayMoneyForm::button_deleteClick()
{
    RequireAddRight();
    RequireEditQueryOpen();
    DeleteCurrentBill(*Query);
}

void TClientPayMoneyForm::button_checkClick()
{
    // The rights are tested before the query, so a user with neither right is stopped by EAbort
    // even when the list is empty.
    if (!Rights.Verify && !Rights.Edit)
        throw EAbort();
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    // The request refers to the live query, so the status change acts on the row that is current
    // now. The owner becomes the parent of the cash desk window if the move leads to a settlement.
    BillSettlementRequest request(*Query);
    request.rounding = {Decimals.decimals, Decimals.roundMode};
    request.roomText = RoomText();
    request.rights = Rights;
    request.owner = this;
    request.employeePicker = &EmployeePicker;
    ChangeBillStatus(request);
    // The repaint is done whatever the answer was, because PaintBillRow draws the rows from the
    // query.
    DBGrid1->view()->viewport()->update();
}

void TClientPayMoneyForm::button_batchClick()
{
    if (Query->isEditing())
        return;
    // An answer other than 1 or 2 starts neither batch.
    const int choice = ChooseOfTwo("批量审核", "批量删除", "操作选择");
    if (choice == 1)
        BatchSetBillStatus();
    else if (choice == 2)
        BatchDeleteBills();
}

void TClientPayMoneyForm::BatchSetBillStatus()
{
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有需要审核的收款记录");
        return;
    }
    const QStringList choices = BatchStatusChoices(Rights);
    if (choices.isEmpty()) {
        ShowInfoBox("有管理权限、审核权限或收款权限的才能进行批审核操作");
        return;
    }
    if (!AskYesNo("不能把状态是 已对账、已付款 的收款记录审核成 未审核 或 待收款,\n\r"
                  "只能把状态是 已对账、 的收款记录审核成 已付款，\n\r是否开始审核"))
        return;
    // BatchMovesBill is handed over as the rule for which listed bills a chosen status would move;
    // the run below applies the same rule.
    const QString chosen = ChooseBatchStatus(choices, *Query, BatchMovesBill);
    if (chosen.isEmpty())
        return;
    const QList<ListedBill> bills = listedBills(*Query);
    // A bill another workstation moved on meanwhile keeps what it stored, and is named at the end.
    BatchReport passedOver;
    RunListedBatch("正在审核.....", crFind, static_cast<int>(bills.size()), [&](int i) {
        // MoveListedBill returns false both for a bill the rule leaves alone and for one whose
        // stored status changed, and BatchMovesBill tells them apart. With "待收款" chosen, a bill
        // listed as "已付款" is passed over silently, while one listed as "未审核" that has since been
        // moved on is named with its stored status.
        const ListedBill& bill = bills[i];
        if (!MoveListedBill(kMainDatabaseName, bill.key, bill.status, chosen, {{}, GroupName, ProgramName}) &&
            BatchMovesBill(bill.status, chosen))
            noteFailure(passedOver, bill, StaleBillStatusText(StoredBillStatus(kMainDatabaseName, bill.key)));
    });
    ShowBatchFailures(passedOver);
}

void TClientPayMoneyForm::BatchDeleteBills()
{
    if (!Rights.Add) {
        ShowInfoBox("有编辑权限才能批量删除收费记录");
        return;
    }
    if (!Query->GetActive() || Query->isEmpty() || !AskYesNo("只有状态是 未审核 的收款记录才可以被删除，是否开始删除"))
        return;
    const QList<ListedBill> bills = listedBills(*Query);
    // A bill another user moved on or deleted meanwhile is kept as stored; the run goes on and
    // names them all at its end.
    BatchReport refused;
    RunListedBatch("正在删除.....", crDelete, static_cast<int>(bills.size()), [&](int i) {
        // Bills listed with another status are skipped without a note, since the question above
        // has already said so. The others are checked again by DeleteBillRefusal, whose text, when
        // not empty, becomes the reason in the final list.
        if (bills[i].status != kBillUnaudited)
            return;
        const QString refusal =
            DeleteBillRefusal(kMainDatabaseName, bills[i].key, {"ADD_RIGHT", GroupName, ProgramName});
        if (!refusal.isEmpty())
            noteFailure(refused, bills[i], refusal);
    });
    ShowBatchFailures(refused);
}

void TClientPayMoneyForm::button_printClick()
{
    if (!Rights.Print || Query->isEditing())
        return;
    TSelectPrintTableForm dialog(this);
    dialog.setWindowTitle("设置物业收费单据(主从报表模版)");
    dialog.GPRINT_INDEX = kClientPayMoneyFormKey;
    dialog.GPRINT_KIND = 1;
    dialog.GFIELDS_M = BillHeadPrintFields();
    dialog.DataSets = {{"M", Query}};
    dialog.Store = {"SYS_PRINT_EMPLOYEE_TABLE", {}};
    dialog.CanEditTemplates = Rights.Add;
    dialog.KXExcel->DataSet = Query;
    dialog.KXExcel->ReportName = "物业收费单据";
    dialog.GEXCEL_ID = true;
    // The money columns whose grid footer totals go into the Excel sheet.
    static const QStringList summed{"CLIENT_PAY_MONEY", "CLIENT_PRIOR_SURPLUS", "CLIENT_SUM_PAY_MONEY",
                                    "CLIENT_REAL_PAY_MONEY", "CLIENT_CURRENTLY_SURPLUS"};
    // Each field adds one entry to GEXCEL_FIELDS and one to GEXCEL_SUMS, so both lists keep the
    // same length and order. A column outside the summed list gets an empty text; without it,
    // later totals would slip under the wrong columns.
    for (const TPrintFields& field : dialog.GFIELDS_M) {
        dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
        dialog.GEXCEL_SUMS.push_back(
            {summed.contains(field.FieldName) ? GetGridFooterValue(*DBGrid1, field.FieldName) : QString(), {}});
    }
    dialog.Button_Excel->setEnabled(true);
    RunModal(dialog);
}
