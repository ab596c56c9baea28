/*
 * Presets the one-room window as a viewer; the flags are read only at showing and later, so
 * setting them after the base constructor suffices.
 */
#include "receivables/SelectClientOughtChargeItemForm.h"

TSelectClientOughtChargeItemForm::TSelectClientOughtChargeItemForm(QWidget* owner)
    : TSelectClientOughtChargeItemEditForm(owner)
{
    setObjectName("SelectClientOughtChargeItemForm");
    setWindowTitle("物业应收费用明细显示窗口");
    ReadOnly = true;
    MatchClientName = true;
}
