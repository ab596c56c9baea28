/*
 * Lets the user pick a charge item from a list beside a tree of charge types, and add, change or
 * delete items on the spot. Choosing a node opens that type's items in Query; grid, edit boxes and
 * formula label follow its current row. The add, edit, delete and save handlers put rights, stamps
 * and name checks around the base form's steps, then refresh the label and buttons. The window may
 * be kept between showings, so it remembers the node it last listed.
 */
#include "charges/SelectChargeItemEditForm.h"

#include "charges/ChargeFormulaTexts.h"
#include "charges/ChargeItemFieldGrid.h"
#include "charges/ChargeItemRecords.h"
#include "charges/ChargeTypeTree.h"
#include "charges/EditChargeItemForm.h"
#include "charges/FormulaChoiceDialog.h"
#include "component/pick/ChoiceDialogs.h"
#include "component/edit/KXDBComboBox.h"
#include "component/edit/KXDBEdit.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/grid/GridTableView.h"
#include "component/tree/KXTreeView.h"
#include "foundation/ChargeFormula.h"
#include "foundation/CodedTree.h"
#include "foundation/DateHelpers.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QAbstractItemView>
#include <QVBoxLayout>

TSelectChargeItemEditForm::TSelectChargeItemEditForm(QWidget* owner) : TKXAppPopForm(owner)
{
    setObjectName("SelectChargeItemEditForm");
    setWindowTitle("物业收费项目选择窗口");
    setFixedSize(753, 460);
    GroupName = "基本数据录入编辑";
    ProgramName = GChargeItemProgramName;
    for (QPushButton* hidden : {button_find, Button_Print})
        hidden->hide();

    UpdateSQL1 = ChargeItemStatements();
    SetChargeItemRules(*Query);
    // Runs at each post, so a rename of an item in use is refused whichever way the post was
    // started.
    Query->beforePost = [this](TDataSet&) { RefuseRenameInUse(*Query); };
    Query->SetActiveControl("KXDBEdit1");
    NameGridLayout(*DBGrid, kSelectChargeItemLayoutKey, "SYS_CHARGE_ITEM_DBGRID_TABLE");
    DBGrid->SetFieldsData(Query->FieldsData());
    RestoreLayoutOnRightClick(*DBGrid);

    KXTreeView = new TKXTreeView(ClientArea);
    KXTreeView->setObjectName("KXTreeView");
    KXTreeView->setHeaderHidden(true);
    KXTreeView->setMaximumWidth(200);

    ChargeItemFieldGrid fields(ClientArea, DS, 3);
    KXDBEdit1 = fields.edit("KXDBEdit1", "CHARGE_ITEM_NAME", GChargeItemCaption);
    KXDBEdit2 = fields.edit("KXDBEdit2", "CHARGE_PRICE", "收费价格");
    KXDBEdit3 = fields.edit("KXDBEdit3", "CHARGE_EXPLAIN", "收费说明");
    KXDBComboBox1 = fields.cycleBox("KXDBComboBox1");
    KXDBEdit4 = fields.edit("KXDBEdit4", "CHARGE_MIN_NUMBER", "最小用量");
    KXDBEdit5 = fields.edit("KXDBEdit5", "CHARGE_MODULUS", "分摊系数");
    KXDBEdit6 = fields.edit("KXDBEdit6", "NOTE", "备注");
    Button_formula = fields.formulaButton();
    FormulaLabel = fields.formulaLabel();
    connect(Button_formula, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button_formulaClick(); }); });

    // The tree beside the grid, the item's fields and its formula under it.
    auto* column = ClientArea->layout();
    // A widget takes only one layout, so the base form's must go before the new one is made.
    // Deleting a layout leaves its widgets alive, and the grid is placed again below.
    column->removeWidget(DBGrid);
    delete column;
    auto* layout = new QHBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(KXTreeView);
    auto* side = new QVBoxLayout;
    side->addWidget(DBGrid, 1);
    side->addLayout(fields.layout);
    auto* formula = new QHBoxLayout;
    formula->addWidget(Button_formula, 0, Qt::AlignTop);
    formula->addWidget(FormulaLabel, 1);
    side->addLayout(formula);
    layout->addLayout(side, 1);

    // State changes alone would miss a move to another row, so the data change signal below
    // refreshes the view as well.
    DS->OnStateChange = [this](QObject*) { RefreshRecordView(); };
    // A double click on no row at all answers too: there is nothing to take.
    DBGrid->view()->viewport()->installEventFilter(this);
    connect(DS, &TDataSource::sourceDataChanged, this, [this] { RefreshRecordView(); });
}

// The query outlives the window's own members while the children go: it must find no handler here.
TSelectChargeItemEditForm::~TSelectChargeItemEditForm() { disconnect(DS, nullptr, this, nullptr); }

void TSelectChargeItemEditForm::FormShow()
{
    TKXAppPopForm::FormShow();
    // Kept between showings: the tree is made once, the list read again only for another node.
    if (!m_treePrepared) {
        m_treePrepared = true;
        // Set before the tree is filled, so a selection made while filling already opens its list.
        KXTreeView->OnChange = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewChange(node); }); };
        PrepareChargeTypeTree(*KXTreeView);
    }
    // Covers a showing in which the tree reports no change. If the node's list is already open the
    // call does nothing, so a kept window comes back on its old list.
    KXTreeViewChange(KXTreeView->currentItem());
    RefreshRecordView();
}

void TSelectChargeItemEditForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    const QString nodeId = node ? KXTreeView->GetNodeId(node) : QString();
    // During an edit the list must not be reopened under the unsaved row. An active query on the
    // same node is kept too, while a closed one is opened again even for that node.
    if (Query->isEditing() || !node || (Query->GetActive() && nodeId == m_listedNodeId))
        return;
    m_listedNodeId = nodeId;
    OpenChargeItemList(*Query, nodeId);
}

void TSelectChargeItemEditForm::RefreshRecordView()
{
    const bool hasRecord = Query->GetActive() && !Query->isEmpty();
    // With no current row the formula is empty, which clears the label instead of leaving the last
    // item's text.
    const QString formula = hasRecord ? CalculateExpText(Query->fieldByName("CALCULATE_EXP").value()) : QString();
    FormulaLabel->setText(FormulaDisplayLines(formula).join("\n"));
    Button_formula->setEnabled(Query->isEditing());
    // An unsaved row must not be taken as the choice. button_OkClick tests this again, because a
    // double click reaches it without the button.
    button_Ok->setEnabled(!Query->isEditing());
}

void TSelectChargeItemEditForm::button_addClick()
{
    RequireAddRight();
    if (Query->isEditing())
        return;
    // Each new item takes its type from a tree node, so without any type there is nothing to file
    // it under.
    if (SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CHARGE_TYPE_TABLE", {}).toInt() == 0) {
        ShowInfoBox("必须先在“基本数据录入编辑”菜单下打开“收费类别录入编辑”窗口输入收费类别资料");
        return;
    }
    QTreeWidgetItem* node = KXTreeView->currentItem();
    // The root stands for no single type, so it cannot give the new row a type id.
    if (!node || KXTreeView->GetNodeId(node) == kTreeRootId) {
        ShowInfoBox("必须选择一个收费类别节点");
        return;
    }
    // A kept window can stay alive for long, so the date and stamps are taken afresh for each new
    // row, before the base form starts the insert.
    GetServerDate();
    RefreshChargeItemStamps(*Query);
    TKXAppPopForm::button_addClick();
    // The base step may end without starting an insert, and then the type must not be written into
    // an existing row. The name is filled beside the id so that the row shows its type before it
    // is saved.
    if (Query->state() == DataSetState::Insert) {
        Query->fieldByName("CHARGE_TYPE_ID").setAsString(KXTreeView->GetNodeId(node));
        Query->fieldByName("CHARGE_TYPE_NAME").setAsString(KXTreeView->GetNodeName(node));
    }
    RefreshRecordView();
}

void TSelectChargeItemEditForm::button_editClick()
{
    // Changing an item here asks for the same right as adding one, and so does deleting.
    RequireAddRight();
    GetServerDate();
    RefreshChargeItemStamps(*Query);
    TKXAppPopForm::button_editClick();
    RefreshRecordView();
}

void TSelectChargeItemEditForm::button_deleteClick()
{
    RequireAddRight();
    if (Query->isEditing())
        return;
    // Shares the deletion of the charge item editor, so both windows follow the same rules.
    TEditChargeItemForm::DeleteCurrentItem(*Query);
    RefreshRecordView();
}

void TSelectChargeItemEditForm::button_saveClick()
{
    // The base save is handed over as a callback, so that it runs inside the name handling and not
    // after it.
    SaveUnderChargeItemNames(*Query, [this] { TKXAppPopForm::button_saveClick(); });
    RefreshRecordView();
}

void TSelectChargeItemEditForm::button_OkClick()
{
    if (Query->isEditing())
        return;
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("必须选择一个收费项目");
        return;
    }
    // Closes with Query still standing on the chosen row.
    done(QDialog::Accepted);
}

void TSelectChargeItemEditForm::DBGridDblClick() { button_OkClick(); }

bool TSelectChargeItemEditForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only a double click outside the rows is answered here. On an empty list it ends in the
    // message that an item must be chosen.
    if (watched == DBGrid->view()->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        !DBGrid->view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid())
        RunGuarded([this] { DBGridDblClick(); });
    // The event is passed on in either case, so the grid still gets its own double clicks.
    return TKXAppPopForm::eventFilter(watched, event);
}

void TSelectChargeItemEditForm::Button_formulaClick()
{
    if (!Query->isEditing())
        return;
    // The row's present codes are preset in the dialog, so accepting it unchanged keeps the
    // formula.
    const QString current = CalculateExpText(Query->fieldByName("CALCULATE_EXP").value());
    switch (ChooseOfTwoWithDefault(1, "选择计算公式", "删除计算公式", "操作选择窗口")) {
    case 1: {
        TDefineSelectFieldForm dialog(this);
        dialog.SetCurrentCodes(ChargeCodeOf(current), LossCodeOf(current));
        if (RunModal(dialog) == QDialog::Accepted)
            Query->fieldByName("CALCULATE_EXP").setValue(FormulaOfChoice(dialog.ChargeCode, dialog.LossCode).toLongLong());
        break;
    }
    case 2:
        // Deleting the formula stores the number 0, not a null.
        Query->fieldByName("CALCULATE_EXP").setValue(0LL);
        break;
    default:
        break;
    }
    // The label is not bound to the field, so it needs refreshing by hand after a choice.
    RefreshRecordView();
}
