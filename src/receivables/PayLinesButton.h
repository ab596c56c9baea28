#pragma once
// "收费明细" of the receivable windows: the bill lines that paid the current receivable, with the
// button disabled while they show (also when they fail).

#include "framework/RightsRecord.h"

class QPushButton;
class QWidget;
class TDataSet;

// Nothing on a closed or empty list, or while it is being edited.
void ShowReceivablePayLines(QPushButton* button, QWidget* owner, TDataSet* room, TDataSet* ought,
                            const TRightsRecord& rights);
