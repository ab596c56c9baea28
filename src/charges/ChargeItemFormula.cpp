/*
 * Sets and shows the pricing formula of a charge item. SetChargeItemFormula works on the current
 * row of an open dataset and passes what each choice yields to WriteChargeItemFormula, the one
 * place here that saves it. The show functions start from an item name instead and read the
 * catalogue row afresh. Both paths turn the stored CALCULATE_EXP into text with CalculateExpText
 * before they take the charge code, loss code or loss part from it.
 */
#include "charges/ChargeItemFormula.h"

#include "charges/ChargeFormulaTexts.h"
#include "charges/ChargeItemRecords.h"
#include "charges/FormulaChoiceDialog.h"
#include "charges/SelectChargeItemCalculateExpForm.h"
#include "charges/SelectChargeItemPriceEditForm.h"
#include "component/pick/ChoiceDialogs.h"
#include "foundation/ChargeFormula.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SqlHelpers.h"
#include "foundation/WidgetOff.h"
#include "framework/ErrorReport.h"
#include "framework/KXQuery.h"

#include <QPushButton>
#include <QSqlQuery>

bool WriteChargeItemFormula(TKXQuery& items, const QString& formula)
{
    items.EditRecord();
    // The formula text is stored as a number. toLongLong gives 0 for text that is no whole number,
    // and 0 is also what the delete choice stores.
    items.fieldByName("CALCULATE_EXP").setValue(formula.toLongLong());
    try {
        items.SaveRecord();
    } catch (...) {
        // The save may have left the edit state before it threw, so the edit is cancelled only if
        // still open. The error itself goes on to the caller.
        if (items.isEditing())
            items.CancelRecord();
        throw;
    }
    // A save can also come back without an exception and leave the row in edit. That counts as not
    // stored, and cancelling keeps the row from staying half edited.
    if (items.isEditing()) {
        items.CancelRecord();
        return false;
    }
    return true;
}

void SetChargeItemFormula(QWidget* window, TKXQuery& items, const TRightsRecord& rights)
{
    if (!items.GetActive() || items.isEmpty()) {
        ShowInfoBox("没有收费项目记录,不能显示计算公式");
        return;
    }
    // Read before a dialog opens: choice 1 preselects its codes from this text, and choice 3 takes
    // over its loss part.
    const QString current = CalculateExpText(items.fieldByName("CALCULATE_EXP").value());
    switch (ChooseOfThreeWithDefault(1, "选择计算公式", "删除计算公式", "编辑按用量分段定价记录", "操作选择窗口")) {
    case 1: {
        TDefineSelectFieldForm dialog(window);
        dialog.SetCurrentCodes(ChargeCodeOf(current), LossCodeOf(current));
        if (RunModal(dialog) == QDialog::Accepted)
            WriteChargeItemFormula(items, FormulaOfChoice(dialog.ChargeCode, dialog.LossCode));
        return;
    }
    case 2:
        WriteChargeItemFormula(items, "0");
        return;
    case 3: {
        TSelectChargeItemPriceEditForm bands(window);
        bands.ChargeItemRecordId = items.fieldByName("CHARGE_ITEM_RECORD_ID").asString();
        bands.ItemName = items.fieldByName("CHARGE_ITEM_NAME").asString();
        bands.ItemExplain = items.fieldByName("CHARGE_EXPLAIN").asString();
        bands.ItemPrice = items.fieldByName("CHARGE_PRICE").asString();
        bands.ItemMinNumber = items.fieldByName("CHARGE_MIN_NUMBER").asString();
        bands.LossPart = LossPartOf(current);
        bands.Rights = rights;
        bands.ShowModal();
        // The stored bands decide, not how the window was closed: with at least one band the item
        // gets the band formula, with 0 its formula stays as it is. The loss part is read back
        // from the window, so a change made there is stored too.
        if (ChargeItemBandCount(bands.ChargeItemRecordId) > 0)
            WriteChargeItemFormula(items, BandFormula(bands.LossPart));
        return;
    }
    default:
        return;
    }
}

void ShowChargeItemFormula(QWidget* window, const QString& itemName)
{
    QSqlQuery item = ExecBound(kMainDatabaseName,
                               "SELECT CHARGE_ITEM_RECORD_ID, CHARGE_EXPLAIN, CHARGE_PRICE, CHARGE_MIN_NUMBER, "
                               "CALCULATE_EXP FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = ?",
                               {itemName});
    // Columns are read by their position in the SELECT, 0 for the record id to 4 for the formula,
    // so reordering that list means changing the indexes here and below.
    const QString formula = item.next() ? CalculateExpText(item.value(4)) : QString();
    if (!HasChargeFormula(formula)) {
        ShowInfoBox("该物业收费项目没有计算公式");
        return;
    }
    if (ChargeCodeOf(formula) == kChargeByBands) {
        TSelectChargeItemPriceEditForm bands(window);
        bands.ChargeItemRecordId = item.value(0).toString();
        bands.ItemName = itemName;
        bands.ItemExplain = item.value(1).toString();
        bands.ItemPrice = item.value(2).toString();
        bands.ItemMinNumber = item.value(3).toString();
        bands.LossPart = LossPartOf(formula);
        bands.ShowModal();
        return;
    }
    TSelectChargeItemCalculateExpForm viewer(window);
    viewer.SetCalculateExp(formula);
    RunModal(viewer);
}

void ShowFormulaOfRow(QWidget* window, QPushButton* button, TDataSet* rows)
{
    if (!rows || !rows->isActive() || rows->isEmpty())
        return;
    const TWidgetOff off(button);
    ShowChargeItemFormula(window, rows->fieldByName("CHARGE_ITEM_NAME").asString());
}
