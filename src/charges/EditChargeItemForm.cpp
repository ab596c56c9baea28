/*
 * Edits charge items on the caller's own list, so a move or change here acts on the query behind
 * that list. Most fields are bound to the data source, but the type box, path, formula text and
 * two buttons are not; `RefreshRecordView` fills them from the current row. That is why the
 * overridden buttons run the base action first and refresh afterwards. The opener sets the query,
 * rights, tree node and type picker before showing the form.
 */
#include "charges/EditChargeItemForm.h"

#include "charges/ChargeFormulaTexts.h"
#include "charges/ChargeItemFieldGrid.h"
#include "charges/ChargeItemFormula.h"
#include "charges/ChargeItemRecords.h"
#include "charges/SelectChargeTypeForm.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXDBComboBox.h"
#include "component/edit/KXDBEdit.h"
#include "foundation/ChargeFormula.h"
#include "foundation/CodedTree.h"
#include "foundation/DateHelpers.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

// The names of the type's ancestors below the root and its own, joined by "-".
QString chargeTypeNamePath(const QString& typeId)
{
    QStringList names;
    // A type id has three characters per level, so "001002" looks up "001" and then "001002" and
    // gives the two names joined by "-". The root's id does not follow this pattern; the caller
    // keeps it out.
    for (int length = 3; length <= typeId.size(); length += 3) {
        names << SelectFirstValue(kMainDatabaseName,
                                  "SELECT CHARGE_TYPE_NAME FROM KX_CHARGE_TYPE_TABLE WHERE CHARGE_TYPE_ID = ?",
                                  {typeId.left(length)})
                     .toString();
    }
    return names.join("-");
}

}  // namespace

TEditChargeItemForm::TEditChargeItemForm(QWidget* owner) : TKXBasePopEditShowForm(owner)
{
    setObjectName("EditChargeItemForm");
    setWindowTitle("收费项目录入编辑窗口");
    button_Ok->hide();
    Button_Print->hide();

    PathLabel = new QLabel(ClientArea);
    PathLabel->setObjectName("PathLabel");
    PathLabel->setAlignment(Qt::AlignHCenter);
    KXComboEdit1 = new TKXComboEdit(ClientArea);
    KXComboEdit1->setObjectName("KXComboEdit1");
    KXComboEdit1->setProperty("tag", 2);
    KXComboEdit1->SetReadOnly(true);
    KXComboEdit1->SetGlyphKind(gkEllipsis);
    connect(KXComboEdit1, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { KXComboEdit1ButtonClick(); }); });

    ChargeItemFieldGrid fields(ClientArea, DS, 2);
    fields.place(GChargeTypeCaption, KXComboEdit1);
    KXDBEdit1 = fields.edit("KXDBEdit1", "CHARGE_ITEM_NAME", GChargeItemCaption);
    KXDBComboBox1 = fields.cycleBox("KXDBComboBox1");
    KXDBEdit2 = fields.edit("KXDBEdit2", "CHARGE_PRICE", "收费价格");
    KXDBEdit3 = fields.edit("KXDBEdit3", "CHARGE_EXPLAIN", "收费说明");
    KXDBEdit4 = fields.edit("KXDBEdit4", "CHARGE_MIN_NUMBER", "最小用量");
    KXDBEdit5 = fields.edit("KXDBEdit5", "CHARGE_MODULUS", "分摊系数");
    KXDBEdit6 = fields.edit("KXDBEdit6", "CHARGE_ITEM_ORDER", "序号");
    KXDBEdit7 = fields.edit("KXDBEdit7", "NOTE", "备注");
    Button_formula = fields.formulaButton();
    FormulaLabel = fields.formulaLabel();
    connect(Button_formula, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button_formulaClick(); }); });

    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(PathLabel);
    layout->addLayout(fields.layout);
    layout->addWidget(Button_formula, 0, Qt::AlignLeft);
    layout->addWidget(FormulaLabel);
    // A change between browsing and editing must also reach the unbound controls, above all the
    // two buttons that are enabled in opposite states.
    DS->OnStateChange = [this](QObject*) { RefreshRecordView(); };
}

void TEditChargeItemForm::FormShow()
{
    TKXBasePopEditShowForm::FormShow();
    RefreshRecordView();
    // If both flags are set, adding wins. The start goes through the same methods as the buttons,
    // so the right is checked here too.
    if (AutoAdd)
        RunGuarded([this] { Button_addClick(); });
    else if (AutoEdit)
        RunGuarded([this] { button_editClick(); });
}

void TEditChargeItemForm::RefreshRecordView()
{
    if (!SourceQuery)
        return;
    const bool hasRecord = SourceQuery->GetActive() && !SourceQuery->isEmpty();
    const QString typeId = hasRecord ? SourceQuery->fieldByName("CHARGE_TYPE_ID").asString() : QString();
    // The row's own type comes first. Without one the selected tree node is used, and the root
    // gives an empty path: no type with node "001" shows the name of "001", while no type at the
    // root shows nothing.
    const QString pathOf = typeId.isEmpty() ? (NodeId == kTreeRootId ? QString() : NodeId) : typeId;
    PathLabel->setText(pathOf.isEmpty() ? QString() : chargeTypeNamePath(pathOf));
    KXComboEdit1->setText(hasRecord ? SourceQuery->fieldByName("CHARGE_TYPE_NAME").asString() : QString());
    const QString formula = hasRecord ? CalculateExpText(SourceQuery->fieldByName("CALCULATE_EXP").value()) : QString();
    FormulaLabel->setText(FormulaDisplayLines(formula).join("\n"));
    // Only while browsing, and only for a user who may edit.
    Button_formula->setEnabled(Rights.Add && !SourceQuery->isEditing());
    // The reverse of the formula button: the type belongs to the edited row, so it can be picked
    // only during an edit.
    KXComboEdit1->SetButtonEnabled(SourceQuery->isEditing());
}

void TEditChargeItemForm::Button_addClick()
{
    RequireAddRight();
    GetServerDate();
    RefreshChargeItemStamps(*SourceQuery);
    TKXBasePopEditShowForm::Button_addClick();
    // The type is filled in only if the base call really opened a new row. At the root no type is
    // preset, because the root is not a charge type.
    if (SourceQuery->state() == DataSetState::Insert && !NodeId.isEmpty() && NodeId != kTreeRootId) {
        SourceQuery->fieldByName("CHARGE_TYPE_ID").setAsString(NodeId);
        SourceQuery->fieldByName("CHARGE_TYPE_NAME").setAsString(NodeName);
    }
    RefreshRecordView();
    KXDBEdit1->setFocus();
}

void TEditChargeItemForm::button_editClick()
{
    // Editing, like deleting and setting the formula, asks for the same right as adding.
    RequireAddRight();
    GetServerDate();
    RefreshChargeItemStamps(*SourceQuery);
    TKXBasePopEditShowForm::button_editClick();
    RefreshRecordView();
}

// Checks the use of the item by its name before asking the question, so the user is not asked
// about a delete that is already ruled out. The list's row goes last; a refusal or a "no" leaves
// it in place.
void TEditChargeItemForm::DeleteCurrentItem(TKXQuery& items)
{
    if (!items.GetActive() || items.isEmpty())
        return;
    const QString name = items.fieldByName("CHARGE_ITEM_NAME").asString();
    if (const QString refusal = ChargeItemUseRefusal(name, "删除"); !refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return;
    }
    if (!AskYesNo("请确认是否删除"))
        return;
    // The delete can still refuse here, since other users may have changed the data while the
    // question was open. It goes by record id, not by name.
    if (const QString refusal = DeleteChargeItemRecord(items.fieldByName("CHARGE_ITEM_RECORD_ID").asString());
        !refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return;
    }
    items.deleteAsStored();
}

void TEditChargeItemForm::button_deleteClick()
{
    RequireAddRight();
    DeleteCurrentItem(*SourceQuery);
    RefreshRecordView();
}

void TEditChargeItemForm::button_saveClick()
{
    // The base save is handed over as a callback, so it runs under the control of the item-name
    // helper instead of directly.
    SaveUnderChargeItemNames(*SourceQuery, [this] { TKXBasePopEditShowForm::button_saveClick(); });
    RefreshRecordView();
}

void TEditChargeItemForm::button_cancelClick()
{
    // Cancelling may bring back the old type, so the type box and path have to be read again.
    TKXBasePopEditShowForm::button_cancelClick();
    RefreshRecordView();
}

void TEditChargeItemForm::button1_firstClick()
{
    // The move changes the row under the unbound controls; the refresh brings them to the new row,
    // here as in the other three moves.
    TKXBasePopEditShowForm::button1_firstClick();
    RefreshRecordView();
}

void TEditChargeItemForm::button1_priorClick()
{
    TKXBasePopEditShowForm::button1_priorClick();
    RefreshRecordView();
}

void TEditChargeItemForm::button1_nextClick()
{
    TKXBasePopEditShowForm::button1_nextClick();
    RefreshRecordView();
}

void TEditChargeItemForm::button1_lastClick()
{
    TKXBasePopEditShowForm::button1_lastClick();
    RefreshRecordView();
}

void TEditChargeItemForm::KXComboEdit1ButtonClick()
{
    if (!SourceQuery->isEditing() || !TypePicker)
        return;
    if (RunModal(*TypePicker) != QDialog::Accepted)
        return;
    // The root is no type.
    if (TypePicker->SelectedTypeId == kTreeRootId)
        return;
    // Id and name are written as a pair: the path is built from the id, the type box shows the
    // name.
    SourceQuery->fieldByName("CHARGE_TYPE_ID").setAsString(TypePicker->SelectedTypeId);
    SourceQuery->fieldByName("CHARGE_TYPE_NAME").setAsString(TypePicker->SelectedTypeName);
    RefreshRecordView();
}

void TEditChargeItemForm::Button_formulaClick()
{
    RequireAddRight();
    // The formula is not part of a running edit, so a click during one does nothing.
    if (SourceQuery->isEditing())
        return;
    SetChargeItemFormula(this, *SourceQuery, Rights);
    RefreshRecordView();
}
