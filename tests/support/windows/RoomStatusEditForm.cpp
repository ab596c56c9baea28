/*
 * Builds the edit window in one loop over parallel arrays, binding each edit to a column of the
 * data source DS and giving it a captioned row in the form layout.
 */
#include "support/windows/RoomStatusEditForm.h"

#include "component/edit/KXDBEdit.h"
#include "framework/KXDataSource.h"

#include <QFormLayout>

TRoomStatusEditForm::TRoomStatusEditForm(QWidget* owner) : TKXBasePopEditShowForm(owner)
{
    setObjectName("RoomStatusEditForm");
    setWindowTitle("物业状态颜色录入编辑");
    auto* layout = new QFormLayout(ClientArea);
    // The three arrays go by the same index, so a new column needs an entry in each of them and a
    // higher loop bound.
    TKXDBEdit** edits[] = {&KXDBEdit1, &KXDBEdit2, &KXDBEdit3, &KXDBEdit4};
    const char* fields[] = {"ROOM_STATUS_ID", "ROOM_STATUS", "STATUS_TYPE", "NOTE"};
    const char* captions[] = {"状态编号", "状态名称", "状态类型", "备注"};
    for (int i = 0; i < 4; ++i) {
        auto* edit = new TKXDBEdit(ClientArea);
        edit->setObjectName(QString("KXDBEdit%1").arg(i + 1));
        edit->SetDataSource(DS);
        edit->SetDataField(fields[i]);
        layout->addRow(QString::fromUtf8(captions[i]), edit);
        *edits[i] = edit;
    }
}
