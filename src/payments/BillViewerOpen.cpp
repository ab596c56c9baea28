/*
 * Reads the user's rights for the bill program and runs the bill viewer modally over the caller's
 * room and bill datasets.
 */
#include "payments/BillViewerOpen.h"

#include "foundation/SessionUser.h"
#include "framework/KXBaseForm.h"
#include "framework/KXChild.h"
#include "payments/ShowClientPayMoneyDetailForm.h"

TRightsRecord BillProgramRights(const TKXBaseForm& form)
{
    TRightsRecord rights;
    // Without a KXChild the rights go back just as constructed.
    if (form.KXChild)
        form.KXChild->GetRights("物业收费管理", "物业收费单据录入编辑", rights, GCurrentUserId);
    return rights;
}

void ShowBillViewer(QWidget* owner, TDataSet* room, TDataSet* bill, const TRightsRecord& rights)
{
    TShowClientPayMoneyDetailForm viewer(owner);
    viewer.RoomSource = room;
    viewer.BillSource = bill;
    viewer.Rights = rights;
    viewer.ShowModal();
}
