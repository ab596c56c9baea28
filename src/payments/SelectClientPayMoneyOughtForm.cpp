/*
 * Narrows the shared bill-line list to a single receivable, taking the key from OughtSource and
 * the address in the title from RoomSource.
 */
#include "payments/SelectClientPayMoneyOughtForm.h"

#include "foundation/SqlHelpers.h"
#include "foundation/SessionWorkstation.h"
#include "payments/PayColumns.h"

#include <QPushButton>

TSelectClientPayMoneyOughtForm::TSelectClientPayMoneyOughtForm(QWidget* owner)
    : TBillLineListForm(owner, "SelectClientPayMoneyOughtForm", "SelectClientPayMoneyOught")
{
    // Both buttons come from the base form and are hidden for this list.
    Button_Print->hide();
    Button_Exp->hide();
}

TFieldsDataArray TSelectClientPayMoneyOughtForm::Columns() const { return BillLineListColumns(false, false); }

QString TSelectClientPayMoneyOughtForm::Title() const
{
    return TextOf(RoomSource, "ROOM_ADD") + TextOf(RoomSource, "ROOM_ID") + " " + TextOf(OughtSource, "CLIENT_NAME") +
           " " + TextOf(OughtSource, "CHARGE_ITEM_NAME");
}

PayStatement TSelectClientPayMoneyOughtForm::Statement() const
{
    // The receivable's key is condition enough, so neither room nor item is added; the user's find
    // filter still applies.
    return SubjectLinesStatement("A.CHARGE_OUGHT_ID = ?", {TextOf(OughtSource, "CHARGE_OUGHT_ID")}, FindFilter,
                                 FindValues, SqlDialect::of(kMainDatabaseName));
}
