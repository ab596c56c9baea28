/*
 * Offers a room's fixed charge items and closes on the one the user stands on. ListRoom opens the
 * list and comes before showing the form; after Accepted the caller reads the current record of
 * Query, so the query must stay open and unmoved until the values are copied.
 */
#include "charges/SelectRoomChargeItemForm.h"

#include "charges/BillLineChoices.h"
#include "charges/RoomChargeItemRecords.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXQuery.h"

#include <QPushButton>

TSelectRoomChargeItemForm::TSelectRoomChargeItemForm(QWidget* owner) : TKXAppPopForm(owner)
{
    setObjectName("SelectRoomChargeItemForm");
    resize(760, 420);
    Query->SetFieldsData(RoomItemChoiceFields());
    DBGrid->SetFieldsData(Query->FieldsData());
    SetUpLinePicker(*this, "SelectRoomChargeItemForm");
    // Items whose next charge is due stand out; on a highlighted cell the text takes the colour.
    DBGrid->OnApplyCellAttr = [](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        // Without a data set or the column, the index is -1 and the cell is left alone.
        const int at = cell.dataSet ? cell.dataSet->fieldIndex("CHARGE_AWAKE_DATE") : -1;
        if (at < 0 || !ChargeReminderDueToday(cell.dataSet->cellValue(cell.row, at)))
            return;
        if (state & QStyle::State_Selected)
            canvas.fontColor = DueReminderColour();
        else
            canvas.brushColor = DueReminderColour();
    };
    // The main Enter key and the keypad's are separate keys in Qt.
    BindKey(Qt::Key_Return, button_Ok);
    BindKey(Qt::Key_Enter, button_Ok);
}

bool TSelectRoomChargeItemForm::ListRoom(const QString& roomRecordId)
{
    OpenRoomItemChoices(*Query, roomRecordId);
    if (!Query->isEmpty())
        return true;
    ShowInfoBox("该物业没有固定的收费项目");
    return false;
}

void TSelectRoomChargeItemForm::button_OkClick()
{
    // On a closed or empty list OK does nothing and the dialog stays open, so Accepted means there
    // is a record to copy. The double click relies on the same test.
    if (Query->GetActive() && !Query->isEmpty())
        done(QDialog::Accepted);
}

void TSelectRoomChargeItemForm::DBGridDblClick() { button_OkClick(); }
