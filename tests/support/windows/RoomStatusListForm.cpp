/*
 * Sets up a list window over one table: the query with its insert, update and delete statements,
 * and a grid that shares the query's field descriptions. Showing the window opens the query; add
 * and edit run the base step first and then a modal editor on the same query. Find closes the
 * query, changes its statement and opens it again.
 */
#include "support/windows/RoomStatusListForm.h"

#include "component/grid/KXNDBGrid.h"
#include "foundation/ModalRunner.h"
#include "framework/KXQuery.h"
#include "support/windows/RoomStatusEditForm.h"

#include <QInputDialog>
#include <QVBoxLayout>

TRoomStatusListForm::TRoomStatusListForm(QWidget* owner) : TKXDForm(owner)
{
    setObjectName("RoomStatusForm");
    setWindowTitle("物业状态颜色录入编辑窗口");
    GroupName = kRoomStatusGroup;
    ProgramName = kRoomStatusProgram;
    Query->SetTableName("KX_ROOM_STATUS_TABLE");
    Query->setSql("SELECT * FROM KX_ROOM_STATUS_TABLE ORDER BY ROOM_STATUS_ID");
    UpdateSQL1.insertSql = "INSERT INTO KX_ROOM_STATUS_TABLE (ROOM_STATUS_ID, ROOM_STATUS, STATUS_TYPE, NOTE) "
                           "VALUES (:ROOM_STATUS_ID, :ROOM_STATUS, :STATUS_TYPE, :NOTE)";
    // SET takes the new values while WHERE compares with the :OLD_ parameters, so a row whose id
    // or name is being changed is still looked up by its former ones.
    UpdateSQL1.modifySql = "UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS_ID = :ROOM_STATUS_ID, "
                           "ROOM_STATUS = :ROOM_STATUS, STATUS_TYPE = :STATUS_TYPE, NOTE = :NOTE "
                           "WHERE ROOM_STATUS_ID = :OLD_ROOM_STATUS_ID AND ROOM_STATUS = :OLD_ROOM_STATUS";
    UpdateSQL1.deleteSql = "DELETE FROM KX_ROOM_STATUS_TABLE "
                           "WHERE ROOM_STATUS_ID = :OLD_ROOM_STATUS_ID AND ROOM_STATUS = :OLD_ROOM_STATUS";
    // The query and the grid hold the same list through one shared pointer, so both go by the same
    // captions and required marks.
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    for (auto [name, caption, required] : {std::tuple{"ROOM_STATUS_ID", "状态编号", true},
                                           std::tuple{"ROOM_STATUS", "状态名称", true},
                                           std::tuple{"STATUS_TYPE", "状态类型", false},
                                           std::tuple{"NOTE", "备注", false}}) {
        TFieldsData d;
        d.FieldName = name;
        d.Caption = caption;
        d.FieldType = "C";
        d.Required = required;
        fields->push_back(d);
    }
    Query->SetFieldsData(fields);
    DBGrid1 = new TKXNDBGrid(Panel1);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->SetDataSet(Query);
    DBGrid1->SetFieldsData(fields);
    Query->DBNGride = DBGrid1;
    auto* layout = new QVBoxLayout(Panel1);
    layout->addWidget(DBGrid1);
}

void TRoomStatusListForm::FormShow()
{
    TKXDForm::FormShow();
    Query->OpenData();
}

void TRoomStatusListForm::button_addClick()
{
    TKXDForm::button_addClick();
    ShowEditWindow();
}

void TRoomStatusListForm::button_editClick()
{
    TKXDForm::button_editClick();
    // Editing is looked at only after the base click has run; when it is not set, no window opens.
    if (Editing)
        ShowEditWindow();
}

void TRoomStatusListForm::ShowEditWindow()
{
    TRoomStatusEditForm editor(this);
    // The editor works on the list's own query and must have it, and the rights, before it is
    // shown. It lives on the stack, so it is gone once ShowModal returns.
    editor.SourceQuery = Query;
    editor.Rights = Rights;
    editor.ShowModal();
}

void TRoomStatusListForm::button_findClick()
{
    QInputDialog ask(this);
    ask.setObjectName("FindDialog");
    ask.setLabelText("状态名称");
    // Cancelling leaves the list as it is, while accepting an empty text lists all statuses again.
    if (RunModal(ask) == QDialog::Accepted)
        Reopen(ask.textValue());
}

void TRoomStatusListForm::Reopen(const QString& nameText)
{
    Query->CloseData();
    if (nameText.isEmpty()) {
        Query->setSql("SELECT * FROM KX_ROOM_STATUS_TABLE ORDER BY ROOM_STATUS_ID");
        // The full list has no placeholder, so the pattern of an earlier find is dropped along
        // with its statement.
        Query->clearParams();
    } else {
        Query->setSql("SELECT * FROM KX_ROOM_STATUS_TABLE WHERE ROOM_STATUS LIKE ? ORDER BY ROOM_STATUS_ID");
        // The text is bound with a wildcard on both sides, so "ab" becomes "%ab%" and matches
        // anywhere in the name.
        Query->setPositionalParams({"%" + nameText + "%"});
    }
    Query->OpenData();
}
