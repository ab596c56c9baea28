/*
 * Ties the member list to the rooms list for as long as the window exists. The opener sets the
 * room query, print fields and rights; showing makes the room query the master and switches on its
 * status rule, and destruction restores the earlier setting. Attachments and printing then work on
 * the current member and room. Captions are fetched from the kind when needed, since the title can
 * change while the window is open.
 */
#include "households/SelectClientDetailForm.h"

#include "component/grid/KXNDBGrid.h"
#include "component/kind/AttachmentListForm.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"
#include "households/HouseholdKind.h"
#include "report/SelectPrintTableForm.h"

#include <QPushButton>

namespace {

QString textOf(TDataSet& rows, const char* column)
{
    // A column the rooms list lacks counts as empty text, so the heading can be built from lists
    // with different columns.
    return rows.fieldIndex(column) >= 0 ? rows.fieldByName(column).asString() : QString();
}

}  // namespace

TSelectClientDetailForm::TSelectClientDetailForm(QWidget* owner) : TOwnerListWindow(HouseholdKind(), 0, owner)
{
    // Address and room number are joined directly, and a space precedes the client: "A栋", "101"
    // and an empty client give "A栋101 ".
    OwnerHeading = [](TDataSet& rooms) {
        return textOf(rooms, "ROOM_ADD") + textOf(rooms, "ROOM_ID") + " " + textOf(rooms, "CLIENT_NAME");
    };
    // Members have no status to audit.
    Button_Check->hide();
    button_find->setText("相关图片");
    button_find->show();
    ShowTitle();
}

TSelectClientDetailForm::~TSelectClientDetailForm()
{
    // The master is set only in FormShow, so this test shows whether the room's flag was saved. A
    // window destroyed without being shown would otherwise overwrite the flag with the initial
    // false.
    if (RoomQuery && Query->QyMaster == RoomQuery)
        RoomQuery->ActiveStatus = m_roomStatusWasActive;
}

void TSelectClientDetailForm::ShowTitle() { setWindowTitle(HouseholdKind().title + "显示窗口"); }

void TSelectClientDetailForm::FormShow()
{
    // Owner, master and status rule are all in place before the base's FormShow runs, so it
    // already works with the chosen room.
    OwnerDataSet = RoomQuery;
    // The room's final statuses refuse adding, changing and deleting its members.
    Query->QyMaster = RoomQuery;
    if (RoomQuery) {
        // Saved before it is overwritten; the destructor puts this value back.
        m_roomStatusWasActive = RoomQuery->ActiveStatus;
        RoomQuery->ActiveStatus = true;
    }
    TOwnerListWindow::FormShow();
    // Repeated after the base's FormShow so that the button stays hidden whatever state the base
    // leaves it in.
    Button_Check->hide();
    button_Ok->setVisible(GIsSystemUser);
    ShowTitle();
}

void TSelectClientDetailForm::button_OkClick()
{
    TOwnerListWindow::button_OkClick();
    // "修改标题" may have renamed the module.
    ShowTitle();
}

void TSelectClientDetailForm::button_findClick() { OpenAttachments(true); }
void TSelectClientDetailForm::button_FileClick() { OpenAttachments(false); }

void TSelectClientDetailForm::OpenAttachments(bool pictures)
{
    // A member still being edited may not be stored yet, so no attachments are opened for it.
    if (Query->isEditing())
        return;
    const QString title = HouseholdKind().title;
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有" + title + ",不能有" + title + (pictures ? "图片" : "电子文档"));
        return;
    }
    // Adding, changing and deleting follow this window's edit right.
    TAttachmentListForm list(pictures ? HouseholdPictureSpec() : HouseholdDocumentSpec(), HouseholdAttachmentHeader);
    list.OwnerDataSet = Query;
    list.Rights = Rights;
    ForceFocus(&list);
    list.ShowModal();
}

void TSelectClientDetailForm::Button_PrintClick()
{
    // Printing needs the print right, an open list and no edit in progress; otherwise the click
    // does nothing.
    if (!Rights.Print || Query->isEditing() || !Query->GetActive())
        return;
    const QString title = HouseholdKind().title;
    TSelectPrintTableForm dialog(this);
    dialog.setWindowTitle("设置" + title + "报表(主从报表模版)");
    dialog.GPRINT_INDEX = Kind.windows.at(WindowIndex).printIndex;
    dialog.GPRINT_KIND = 2;
    // The members' fields, then the room's.
    TPrintFieldsArray fields;
    // Each field is taken by value, so marking it "D" or "M" leaves the window's own column list
    // unmarked. These letters must match the names in DataSets below, where "M" is the room and
    // "D" the members.
    for (TPrintFields field : Columns.printFields) {
        field.DataSet = "D";
        fields.push_back(field);
    }
    for (TPrintFields field : RoomPrintFields) {
        field.DataSet = "M";
        fields.push_back(field);
    }
    dialog.GFIELDS_M = fields;
    dialog.GFIELDS_MD = fields;
    dialog.DataSets = {{"M", RoomQuery}, {"D", Query}};
    dialog.GMAIN_DATASET = Query;
    // Table and printIndex come from the same window entry; the index keeps these templates apart
    // from the family query's in the shared table.
    dialog.Store = {Kind.windows.at(WindowIndex).printTable, {}};
    dialog.CanEditTemplates = Rights.Add;
    dialog.KXExcel->DataSet = Query;
    dialog.KXExcel->ReportName = title;
    dialog.GEXCEL_ID = true;
    // The heading reads the current room, so it is added only when there is one.
    if (RoomQuery && RoomQuery->GetActive() && !RoomQuery->isEmpty())
        dialog.GEXCEL_TITLES.push_back({OwnerHeading(*RoomQuery), {}});
    // Entries without a field name have no column to export and are left out.
    for (const TPrintFields& field : Columns.printFields) {
        if (!field.FieldName.isEmpty())
            dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
    }
    dialog.Button_Excel->setEnabled(true);
    RunModal(dialog);
}
