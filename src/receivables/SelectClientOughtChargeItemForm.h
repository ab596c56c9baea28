#pragma once
// The receivables behind one row of the receivable statistics, read only: those of the row's room
// and occupant under the statistics' find and project conditions. The move buttons walk through
// the statistics rows.

#include "receivables/SelectClientOughtChargeItemEditForm.h"

class TSelectClientOughtChargeItemForm : public TSelectClientOughtChargeItemEditForm {
    Q_OBJECT
public:
    explicit TSelectClientOughtChargeItemForm(QWidget* owner = nullptr);
};
