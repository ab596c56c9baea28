// The meter-reading window's commands: the tree's project, the two modes, find, add, edit, delete,
// the room card, a total meter's history and print. Its layout is in RoomChargeItemNameLayout.cpp.
#include "charges/RoomChargeItemNameForm.h"

#include "charges/EditRoomChargeItemNameForm.h"
#include "charges/EditTotalMeterForm.h"
#include "charges/PaymentFilters.h"
#include "charges/RoomChargeItemNameFinds.h"
#include "charges/RoomChargeItemRecords.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectEditTotalMeterForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "charges/SelectClientOweMoneyForm.h"
#include "charges/TotalMeterRecords.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/KindListQuery.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Errors.h"
#include "foundation/FormDecimals.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/WidgetOff.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "report/ListPrintDialog.h"
#include "rooms/SelectRoomTypeForm.h"
#include "rooms/ShowRoomForm.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

constexpr const char* kListOrder = "B.ROOM_ORDER, B.ROOM_ID, A.CHARGE_ITEM_ORDER, A.CHARGE_ITEM_NAME";

}  // namespace

void TRoomChargeItemNameForm::FormCreate()
{
    TKXDForm::FormCreate();
    GetFormDecimals("物业收费管理", DecimalNumber, SetAbandon);
    for (TFindFormDialog* find : {FindFormDialog, TotalFindDialog}) {
        find->TakeSessionSettings();
        find->TableName = "ARCHIVE_RECORD_TABLE";  // offers "全部数据"
    }
    KXTreeView->DataBaseName = kMainDatabaseName;
    KXTreeView->RootId = kTreeRootId;
    KXTreeView->RootName = GRoomTypeCaption;
    KXTreeView->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    KXTreeView->OnExpanding = [this](QTreeWidgetItem* node) {
        RunGuarded([this, node] { SetCodedTreeQueries(*KXTreeView, node, kProjectTree, MaySeeAllProjects(Rights.Currency)); });
    };
    KXTreeView->OnChange = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewChange(node); }); };
    KXTreeView->HookEvents();
}

void TRoomChargeItemNameForm::FormShow()
{
    TKXDForm::FormShow();
    m_loading = true;
    KXTreeView->CreateRootNode();
    KXTreeView->setCurrentItem(KXTreeView->RootNode());
    if (!RunFind()) {
        m_roomFindText = "查找条件：不显示资料";
        // The list stays empty until a find is made.
        FindCondition = "A.ROOM_RECORD_ID = 'ROOM_RECORD_ID'";
        FindValues.clear();
    }
    m_loading = false;
    SwitchMode();
}

bool TRoomChargeItemNameForm::RunFind()
{
    const bool meters = TotalMeterMode();
    TFindOutcome found;
    if (!(meters ? TotalFindDialog : FindFormDialog)->ExecuteInto(found))
        return false;
    (meters ? TotalFindCondition : FindCondition) = found.condition;
    (meters ? TotalFindValues : FindValues) = found.values;
    (meters ? m_totalFindText : m_roomFindText) = found.caption;
    KX3DLabel1->SetCaption(found.caption);
    return true;
}

void TRoomChargeItemNameForm::button_findClick()
{
    if (Query->isEditing() || TotalQuery->isEditing() || !RunFind())
        return;
    RefreshList();
}

TSelectChargeItemEditForm& TRoomChargeItemNameForm::ItemPicker()
{
    if (!m_itemPicker)
        m_itemPicker = std::make_unique<TSelectChargeItemEditForm>(this);
    return *m_itemPicker;
}

TSelectChargeTypeForm& TRoomChargeItemNameForm::TypePicker()
{
    // No parent: the window's data source would treat the picker's controls as its own.
    if (!m_typePicker)
        m_typePicker = std::make_unique<TSelectChargeTypeForm>();
    return *m_typePicker;
}

void TRoomChargeItemNameForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    ProjectId = node ? KXTreeView->GetNodeId(node) : QString(kTreeRootId);
    if (!m_loading)
        RefreshList();
}

bool TRoomChargeItemNameForm::TotalMeterMode() const { return RadioTotalMeters->isChecked(); }

SqlCondition TRoomChargeItemNameForm::ProjectFilter() const
{
    QTreeWidgetItem* node = KXTreeView->currentItem();
    return ProjectCondition({ProjectId, node ? TKXTreeView::Level(node) : 0, MaySeeAllProjects(Rights.Currency),
                             GCurrentUserId},
                            "B", SqlDialect::of(kMainDatabaseName));
}

void TRoomChargeItemNameForm::SwitchMode()
{
    if (Query->isEditing() || TotalQuery->isEditing())
        return;
    const bool meters = TotalMeterMode();
    TKXQuery* shown = meters ? TotalQuery : Query;
    DS->SetDataSet(shown);
    shown->KXDS = DS;
    EditQuery = NavQuery = shown;
    DBGrid1->setVisible(!meters);
    DBGrid2->setVisible(meters);
    Button_room->setVisible(!meters);
    Button_pay->setVisible(!meters);
    Button_history->setVisible(meters);
    // Room items are added in the per-room window; total meters here.
    button_add->setEnabled(meters && Rights.Add);
    button_print->setEnabled(Rights.Print);
    KX3DLabel1->SetCaption(meters ? m_totalFindText : m_roomFindText);
    RefreshList();
}

void TRoomChargeItemNameForm::RefreshList()
{
    const SqlCondition project = ProjectFilter();
    if (TotalMeterMode()) {
        if (TotalQuery->isEditing())
            return;
        QStringList conditions;
        SqlParams values;
        if (!TotalFindCondition.isEmpty()) {
            conditions << TotalFindCondition;
            values << TotalFindValues;
        }
        if (!project.isEmpty()) {
            conditions << project.text.trimmed();
            values << project.values;
        }
        OpenTotalMeters(*TotalQuery, conditions.join(" AND "), values);
        return;
    }
    if (Query->isEditing())
        return;
    QStringList conditions;
    SqlParams values;
    if (!FindCondition.isEmpty()) {
        conditions << FindCondition;
        values << FindValues;
    }
    if (!project.isEmpty()) {
        conditions << project.text.trimmed();
        values << project.values;
    }
    OpenRoomItemReadings(*Query, conditions.join(" AND "), values, kListOrder);
}

void TRoomChargeItemNameForm::button_addClick()
{
    RequireAddRight();
    if (TotalMeterMode())
        OpenTotalMeterEditor(true);
}

// The editor's own "新增[F5]" makes a new meter; the window's add only opens it on an empty list.
void TRoomChargeItemNameForm::OpenTotalMeterEditor(bool add)
{
    if (!TotalQuery->GetActive() || TotalQuery->isEditing() || (!add && TotalQuery->isEmpty()))
        return;
    if (!m_projectPicker)
        m_projectPicker = std::make_unique<TSelectRoomTypeForm>(this);
    QToolButton* opener = add ? button_add : button_edit;
    const TWidgetOff off(opener);
    TEditTotalMeterForm editor(this);
    editor.SourceQuery = TotalQuery;
    editor.Rights = Rights;
    editor.ProjectId = ProjectId;
    editor.ChargeItemPicker = &ItemPicker();
    editor.ProjectPicker = m_projectPicker.get();
    editor.ShowModal();
}

void TRoomChargeItemNameForm::button_editClick()
{
    RequireAddRight();
    if (TotalMeterMode()) {
        OpenTotalMeterEditor(false);
        return;
    }
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    const TWidgetOff off(button_edit);
    TEditRoomChargeItemNameForm editor(this);
    editor.SourceQuery = Query;
    editor.Rights = Rights;
    editor.DecimalNumber = DecimalNumber;
    editor.SetAbandon = SetAbandon;
    editor.ShowModal();
}

void TRoomChargeItemNameForm::button_deleteClick()
{
    RequireAddRight();
    TKXQuery* shown = TotalMeterMode() ? TotalQuery : Query;
    if (!shown->GetActive() || shown->isEmpty() || shown->isEditing())
        return;
    shown->DeleteRecord();
}

void TRoomChargeItemNameForm::Button_roomClick()
{
    if (!Query->GetActive() || Query->isEmpty())
        return;
    const TWidgetOff off(Button_room);
    TShowRoomForm card(this);
    card.SourceDataSet = Query;
    card.ShowModal();
}

void TRoomChargeItemNameForm::Button_historyClick()
{
    if (!TotalQuery->GetActive() || TotalQuery->isEmpty() || TotalQuery->isEditing())
        return;
    const TWidgetOff off(Button_history);
    TSelectEditTotalMeterForm history(this);
    history.TotalMeterQuery = TotalQuery;
    history.Rights = Rights;
    history.ShowModal();
}

bool TRoomChargeItemNameForm::PickPaymentDay(QString& shown, SqlCondition& condition, const QString& field)
{
    if (!m_dayDialog)
        m_dayDialog = std::make_unique<TSelectClientOweMoneyForm>(nullptr, TSelectClientOweMoneyForm::Asks::DayOnly);
    if (RunModal(*m_dayDialog) != QDialog::Accepted)
        return false;
    const SqlDialect dialect = SqlDialect::of(kMainDatabaseName);
    shown = RoomItemsFilterText(m_dayDialog->DayText());
    condition = field == kPayField ? PaidRoomItemsFilter(m_dayDialog->Day(), dialect)
                                   : UnpaidRoomItemsFilter(m_dayDialog->Day(), dialect);
    return true;
}

void TRoomChargeItemNameForm::button_printClick()
{
    const bool meters = TotalMeterMode();
    TKXQuery* shown = meters ? TotalQuery : Query;
    if (!Rights.Print || shown->isEditing())
        return;
    ListPrintRequest request;
    request.owner = this;
    request.printTable = "SYS_PRINT_ROOM_TABLE";
    request.list = shown;
    request.canEditTemplates = Rights.Add;
    request.excelColumnLimit = 27;
    if (meters) {
        request.caption = "设置总表走表量(主从报表模版)";
        request.printIndex = "RoomChargeItemNameForm2";
        request.fields = PrintFieldsOf(TotalQuery->FieldsData(), {"CHARGE_TYPE_ID", "ROOM_TYPE_ID"});
        request.reportName = "总表走表量";
        request.summedFields = {"CHARGE_MOVE_DATA"};
        request.footerGrid = DBGrid2;
    } else {
        request.caption = "设置物业收费项目(主从报表模版)";
        request.printIndex = "RoomChargeItemNameForm1";
        request.fields = PrintFieldsOf(Query->FieldsData(), {"CHARGE_TYPE_ID", "ROOM_RECORD_ID", "CHARGE_ITEM_ORDER",
                                                             "CHARGE_MODULUS", "CHARGE_MIN_NUMBER"});
        request.reportName = "物业收费项目";
        request.summedFields = {"CHARGE_MOVE_DATA", "CHARGE_WEAR", "CHARGE_SUM_DATA", "CHARGE_MONEY"};
        request.footerGrid = DBGrid1;
    }
    // The list stays as it is while its rows are printed.
    const TWidgetOff off(meters ? DBGrid2 : DBGrid1);
    RunListPrintDialog(request);
}
