/*
 * Lists receivables joined to their rooms and starts the commands on them. The list, the editor
 * and the pay-lines button share the one Query, so a row in edit keeps the editor, the audit, the
 * batches and the print from starting. Single-row commands work on the current row of Query, while
 * batch audit and batch delete copy the listed rows first and then address stored records by key.
 * Batch generation runs in its own dialog, and the month and item it hands back become the new
 * find condition of the list.
 */
#include "receivables/ClientOughtMoneyForm.h"

#include "charges/ChargeFindPicks.h"
#include "charges/SelectChargeItemCalculateExpForm.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "component/dialog/SetStatusForm.h"
#include "foundation/NamedWidget.h"
#include "foundation/SqlHelpers.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignedColumns.h"
#include "component/kind/KindListQuery.h"
#include "component/kind/SortChoice.h"
#include "component/pick/ChoiceDialogs.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/ChargeFormula.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/Errors.h"
#include "foundation/KeyText.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "receivables/ChargedPeriod.h"
#include "receivables/EditChargeBatchForm.h"
#include "receivables/EditClientOughtMoneyForm.h"
#include "receivables/ReceivableColumns.h"
#include "receivables/PayLinesButton.h"
#include "rooms/ProjectListPanel.h"
#include "receivables/ReceivableRecords.h"
#include "report/ListPrintDialog.h"
#include "rooms/SelectRegionRoomForm.h"
#include "rooms/ShowRoomForm.h"

#include <QDate>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returned by DefaultOrder. It sorts by room, month and item, without the client name and start
// date that the selectable orders carry.
constexpr const char* kCancelledOrder = "B.ROOM_ORDER, B.ROOM_ID, A.CHARGE_MONTH, A.CHARGE_ITEM_NAME";

ColumnSet sortChoices()
{
    ColumnSet set;
    // Captions and orders are paired by position: the second caption, 费用年月, stands for the order
    // that begins with A.CHARGE_MONTH. An entry added to one list needs its partner at the same
    // place in the other.
    set.sortCaptions = {"物业位置", "费用年月", "起始日期"};
    set.sortOrders = {"B.ROOM_ORDER, B.ROOM_ID, A.CLIENT_NAME, A.CHARGE_MONTH, A.CHARGE_ITEM_NAME, A.CHARGE_START_DATE",
                      "A.CHARGE_MONTH, B.ROOM_ORDER, B.ROOM_ID, A.CLIENT_NAME, A.CHARGE_ITEM_NAME, A.CHARGE_START_DATE",
                      "A.CHARGE_START_DATE, A.CHARGE_MONTH, B.ROOM_ORDER, B.ROOM_ID, A.CLIENT_NAME, A.CHARGE_ITEM_NAME"};
    return set;
}

}  // namespace

TClientOughtMoneyForm::TClientOughtMoneyForm(QWidget* owner)
    : TChargeListForm(owner, kClientOughtMoneyFormKey, "SYS_CLIENT_OUGHT_TABLE", "审核")
{
    setWindowTitle("物业应收费用录入编辑窗口");
    GroupName = "物业应收费用管理";
    ProgramName = "物业应收费用录入编辑";
    Query->SetTableName(kReceivableTable);
    Query->KEY_FIELD_NAME = "CHARGE_OUGHT_ID";
    Query->SetStatusEditValue("未审核");
    Query->ActiveStatus = true;
    UpdateSQL1 = ReceivableStatements();

    FindFormDialog->Caption = "物业应收费用";
    DBGrid1->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        PaintReceivableRow(*Query, cell, canvas, state & QStyle::State_Selected);
    };
    // A double click runs the edit command itself, so its RequireAddRight check applies here as
    // well.
    connect(DBGrid1->view(), &QAbstractItemView::doubleClicked, this,
            [this] { RunGuarded([this] { button_editClick(); }); });
    Button_Pay = named(new QPushButton("收费明细", Panel1), "Button_Pay");
    Button_Exp = named(new QPushButton("计算公式显示", Panel1), "Button_Exp");
    AddButton(Button_Pay);
    AddButton(Button_Exp);
    // The list is both the room source and the receivable of its bill lines.
    connect(Button_Pay, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { ShowReceivablePayLines(Button_Pay, this, Query, Query, Rights); }); });
    connect(Button_Exp, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button_ExpClick(); }); });
}

TClientOughtMoneyForm::~TClientOughtMoneyForm() = default;

void TClientOughtMoneyForm::FormCreate()
{
    TChargeListForm::FormCreate();
    SetListFields(ReceivableColumns(true));
    // The pickers are handed over as functions, so the type picker is built by ChargeTypes() when
    // one is called and not merely because the popup is set up.
    FindFormDialog->PopupWindow =
        ChargeFindPopup({[this] { return ChargeItems(); }, [this] { return ChargeTypes(); }}, "A");
    Query->SetCheckData(std::make_shared<std::vector<TCheckData>>(ReceivableChecks()));
}

void TClientOughtMoneyForm::FormShow()
{
    // The qualified call goes straight to TProjectListForm; an override of FormShow in
    // TChargeListForm would not run here.
    TProjectListForm::FormShow();
    button_check->setEnabled(Rights.Verify);
}

QString TClientOughtMoneyForm::ListSelect(const SqlDialect& dialect) const
{
    // The inner join drops a receivable whose room record is gone, while the left join keeps one
    // whose charge type is unknown, with empty type columns. The aliases A and B are used again by
    // the sort orders and, for A, by the find condition, so renaming them here means renaming them
    // there.
    return "SELECT " + ReceivableSelectList(true, dialect) +
           " FROM KX_CLIENT_OUGHT_MONEY_TABLE A JOIN KX_ROOM_TABLE B ON A.ROOM_RECORD_ID = B.ROOM_RECORD_ID "
           "LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = A.CHARGE_TYPE_ID";
}
ColumnSet TClientOughtMoneyForm::SortChoices() const { return sortChoices(); }
QString TClientOughtMoneyForm::DefaultOrder() const { return kCancelledOrder; }

// Builds the picker on first use and keeps it for the life of the form. The caller borrows the
// pointer; the find popup and the editor share this one dialog.
TSelectChargeTypeForm* TClientOughtMoneyForm::ChargeTypes()
{
    if (!ChargeTypePicker)
        ChargeTypePicker = std::make_unique<TSelectChargeTypeForm>();
    return ChargeTypePicker.get();
}

void TClientOughtMoneyForm::OpenEditor(bool add)
{
    if (!TreeHasProjects(*KXTreeView)) {
        ShowInfoBox(kNoProjectsText);
        return;
    }
    // The editor works directly on Query, so a second edit cannot be opened over one in progress.
    if (!Query->GetActive() || Query->isEditing())
        return;
    TEditClientOughtMoneyForm editor;
    editor.SourceQuery = Query;
    editor.Rights = Rights;
    // The pickers and Query are only lent: the editor is a local object shown modally and is gone
    // before this form can release them.
    editor.RoomPicker = Rooms();
    editor.ChargeItemPicker = ChargeItems();
    editor.ChargeTypePicker = ChargeTypes();
    editor.DecimalNumber = Decimals.decimals;
    editor.SetAbandon = Decimals.roundMode;
    // The editor's FormShow acts on this flag after it has set the default values of a new record.
    editor.AddOnShow = add;
    ForceFocus(&editor);
    editor.ShowModal();
}

void TClientOughtMoneyForm::button_addClick()
{
    RequireAddRight();
    OpenEditor(true);
}

void TClientOughtMoneyForm::button_editClick()
{
    RequireAddRight();
    OpenEditor(false);
}

void TClientOughtMoneyForm::button_deleteClick()
{
    RequireAddRight();
    RequireEditQueryOpen();
    DeleteReceivable(*Query, "该记录的状态已经被其他用户修改成 已审核，该应收费用不能删除");
}

void TClientOughtMoneyForm::button_checkClick()
{
    // The right is tested before the base command, so nothing of the audit runs without it.
    if (!Rights.Verify)
        throw EAbort();
    TKXDForm::button_checkClick();
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    const QString chosen = ChooseStatus({"未审核", "已审核"}, Query->fieldByName("STATUS").asString());
    AuditReceivable(*Query, chosen, RoomText());
}

void TClientOughtMoneyForm::button_batchClick()
{
    if (Query->isEditing())
        return;
    const int choice = ChooseOfThree("批量生成应收费用", "批量审核应收费用", "批量删除应收费用", "操作选择");
    // The numbers follow the order of the three captions; another result starts nothing.
    if (choice == 1)
        GenerateBatch();
    else if (choice == 2)
        AuditBatch();
    else if (choice == 3)
        DeleteBatch();
}

namespace {

// The listed rows' keys, read before a batch changes the list.
struct ListedReceivable {
    QString id, room, status, roomText;
};

QList<ListedReceivable> listedRows(TKXQuery& query)
{
    QList<ListedReceivable> rows;
    // Reads a cell by row number and field name instead of going through the current record.
    const auto at = [&](int row, const char* field) { return query.cellValue(row, query.fieldIndex(field)).toString(); };
    // The room text joins address, room number and client for messages: "3栋", "301" and "甲" give
    // "3栋301 甲".
    for (int row = 0; row < query.recordCount(); ++row)
        rows.push_back({at(row, "CHARGE_OUGHT_ID"), at(row, "ROOM_RECORD_ID"), at(row, "STATUS"),
                        at(row, "ROOM_ADD") + at(row, "ROOM_ID") + " " + at(row, "CLIENT_NAME")});
    return rows;
}

}  // namespace

void TClientOughtMoneyForm::AuditBatch()
{
    if (!Rights.Verify) {
        ShowInfoBox("有审核权限才能审核物业应收记录");
        return;
    }
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有需要审核的物业应收记录");
        return;
    }
    const QString chosen = ChooseBatchStatus({"未审核", "已审核"}, *Query);
    // An empty choice ends the command before a row is touched.
    if (chosen.isEmpty())
        return;
    // The copy is taken before the first audit, so the row count and the indexes stay valid even
    // if the list changes during the run.
    const QList<ListedReceivable> rows = listedRows(*Query);
    const UserRight verify{"VERIFY_RIGHT", GroupName, ProgramName};
    // Each row is audited whole, status and period together, on its stored status; a row another
    // user changed meanwhile is passed over.
    RunListedBatch("正在审核.....", crFind, static_cast<int>(rows.size()), [&](int i) {
        const ListedReceivable& row = rows[i];
        // The listed status goes along as the one expected in the database. Rows that already have
        // the chosen status are left alone but still count in the progress: with ten rows listed
        // and four of them already 已审核, choosing 已审核 makes six calls.
        if (row.status != chosen)
            AuditStoredReceivable(kMainDatabaseName, row.id, row.room, row.status, chosen, row.roomText, verify);
    });
}

void TClientOughtMoneyForm::DeleteBatch()
{
    if (!Rights.Add) {
        ShowInfoBox("有编辑权限才能批量删除应收记录");
        return;
    }
    if (!Query->GetActive() || Query->isEmpty() ||
        !AskYesNo("只有状态是 未审核 并且没有收款记录的应收记录才可以被删除，是否开始删除"))
        return;
    const QList<ListedReceivable> rows = listedRows(*Query);
    const UserRight edit{"ADD_RIGHT", GroupName, ProgramName};
    RunListedBatch("正在删除.....", crDelete, static_cast<int>(rows.size()), [&](int i) {
        // The listed status only spares a pointless attempt on audited rows. It may be out of date
        // by now, so it does not replace the check on the stored record.
        if (rows[i].status == "未审核")
            DeleteUnauditedReceivable(kMainDatabaseName, rows[i].id, rows[i].room, edit);
    });
}

void TClientOughtMoneyForm::GenerateBatch()
{
    if (!Rights.Add) {
        ShowInfoBox("您有编辑权限才能批量生成物业应收记录");
        return;
    }
    QTreeWidgetItem* node = KXTreeView->currentItem();
    // The run covers one project, so having no node or the root selected is refused, with a
    // message that depends on what the tree holds.
    if (!node || ProjectId == kTreeRootId) {
        bool anyProject = false;
        // Placeholder children are not projects. The root is tested in the loop condition, so a
        // tree without a root makes no pass and anyProject stays false.
        for (int i = 0; KXTreeView->RootNode() && i < KXTreeView->RootNode()->childCount(); ++i)
            anyProject = anyProject || !TKXTreeView::IsPlaceholder(KXTreeView->RootNode()->child(i));
        // A root that has not been expanded may still have projects that are not loaded, so the
        // user is asked to select one. Only a missing root, or an expanded one without real
        // children, leads to the text that there are no projects.
        ShowInfoBox(anyProject || (KXTreeView->RootNode() && !KXTreeView->RootNode()->isExpanded())
                        ? "必须选择一个物业项目节点"
                        : kNoProjectsText);
        return;
    }
    TEditChargeBatchForm batch(this);
    batch.RoomTypeId = ProjectId;
    batch.RoomTypeName = ProjectName;
    batch.Decimals = Decimals.decimals;
    batch.RoundMode = Decimals.roundMode;
    // Names the same right as the test above, so that the run can check it again inside its
    // transaction.
    batch.WriteRight = {"ADD_RIGHT", GroupName, ProgramName};
    batch.ChargeItemPicker = ChargeItems();
    // After a cancelled or failed run the list keeps its present condition.
    if (RunModal(batch) != QDialog::Accepted)
        return;
    // The run's receivables, also those an older build stored with blanks.
    FindCondition = "(" + TrimmedKeySql("A.CHARGE_MONTH") + " = ? AND " + TrimmedKeySql("A.CHARGE_ITEM_NAME") + " = ?)";
    // The values follow the order of the question marks: month first, then item. They are bound
    // and not pasted into the SQL, so quotes in an item name do no harm.
    FindValues = {batch.RanMonth, batch.RanItem};
    KX3DLabel1->SetCaption("查找条件：费用年月  等于 " + batch.RanMonth + " 并且 收费项目 等于 " + batch.RanItem);
    SortOrder.clear();
    RefreshList(true);
}

void TClientOughtMoneyForm::Button_ExpClick()
{
    if (!Query->GetActive() || Query->isEmpty())
        return;
    Decimal minimum, modulus;
    // No room is given, so the formula is looked up by the item alone. The minimum and modulus
    // come back from the same call and are not needed for display.
    const QString formula = ReadChargeFormula(minimum, modulus, Query->fieldByName("CHARGE_ITEM_NAME").asString(), {});
    if (!HasChargeFormula(formula)) {
        ShowInfoBox("该物业收费项目没有计算公式");
        return;
    }
    // Keeps the button from being pressed again while the formula is shown.
    Button_Exp->setEnabled(false);
    TSelectChargeItemCalculateExpForm viewer(this);
    viewer.SetCalculateExp(formula);
    RunModal(viewer);
    Button_Exp->setEnabled(true);
}

void TClientOughtMoneyForm::button_printClick()
{
    // A row in edit is not printed, because its figures are not saved yet.
    if (!Rights.Print || Query->isEditing())
        return;
    ListPrintRequest request;
    request.owner = this;
    request.caption = "设置物业应收费用(主从报表模版)";
    request.printIndex = kClientOughtMoneyFormKey;
    request.printTable = "SYS_PRINT_EMPLOYEE_TABLE";
    request.list = Query;
    request.fields = ReceivablePrintFields(true);
    request.reportName = "物业应收费用";
    request.canEditTemplates = Rights.Add;
    request.summedFields = kReceivableSummedColumns;
    request.footerGrid = DBGrid1;
    RunListPrintDialog(request);
}
