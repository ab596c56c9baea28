#pragma once
// The bill viewer as the payment lists open it for their current row: `room` gives the bill's
// room, `bill` the bill's PAY_RECORD_ID and is stepped by the viewer.

#include "framework/RightsRecord.h"

class QWidget;
class TDataSet;
class TKXBaseForm;

// The user's rights for the bill program ("物业收费单据录入编辑"), which the viewers print under.
TRightsRecord BillProgramRights(const TKXBaseForm& form);

void ShowBillViewer(QWidget* owner, TDataSet* room, TDataSet* bill, const TRightsRecord& rights);
