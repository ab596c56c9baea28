/*
 * Edits the name and order number of a property project without touching the database. Each
 * showing applies the session's colours and input method and puts the focus on the name. The save
 * button closes the dialog with OK only after both entries pass their checks, so the caller can
 * read the edits back then.
 */
#include "rooms/SetRoomTypeForm.h"

#include "component/edit/GbkByteLimit.h"
#include "component/edit/TypedEntry.h"
#include "component/edit/ApplyImeToForm.h"
#include "component/dialog/DialogLayout.h"
#include "component/edit/KXEdit.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionUser.h"
#include "foundation/MessageBoxes.h"
#include "framework/FormControls.h"
#include "shell/DialogKeys.h"

#include <QFormLayout>
#include <QPushButton>

TSetRoomTypeForm::TSetRoomTypeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetRoomTypeForm");
    setWindowTitle("物业项目编辑窗口");
    KXEdit2 = new TKXEdit(this);
    KXEdit2->setObjectName("KXEdit2");
    // The limit comes from the column's width and counts GBK bytes, in which a Chinese character
    // takes two: a width of 50 would hold 25 of them.
    LimitGbkBytes(KXEdit2, KnownColumn("KX_ROOM_TYPE_TABLE", "ROOM_TYPE_NAME").width);
    KXEdit1 = new TKXEdit(this);
    KXEdit1->setObjectName("KXEdit1");
    KXEdit1->SetEditType(etInteger);
    // Two characters, a sign included, bound the number to -9 through 99.
    KXEdit1->SetMaxLength(2);
    Button_ok = DialogButton(this, "Button_ok", "保存", [this] { Button_okClick(); });
    Button_Close = DialogButton(this, "Button_Close", "关闭", [this] { reject(); });
    auto* content = new QFormLayout;
    content->addRow("物业项目", KXEdit2);
    content->addRow("排列序号", KXEdit1);
    LayOutDialog(this, content, {Button_ok, Button_Close});
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(KXEdit2, KXEdit1);
    setTabOrder(KXEdit1, Button_ok);
    InstallDialogKeys(this, {KXEdit2, KXEdit1}, Button_ok, Button_Close);
}

void TSetRoomTypeForm::showEvent(QShowEvent* event)
{
    // The base class handles the event first; the session settings are then applied anew at each
    // showing.
    QDialog::showEvent(event);
    FormShow();
}

void TSetRoomTypeForm::FormShow()
{
    ForceFocus(this);
    for (TKXEdit* edit : {KXEdit2, KXEdit1})
        edit->setControlColours(ColourFromTColor(GEditColor), ColourFromTColor(GFocusColor));
    ApplyImeToForm(this, GImeName);
    KXEdit2->setFocus();
}

void TSetRoomTypeForm::Button_okClick()
{
    // Blanks alone count as missing. Each failed check returns with the dialog still open and the
    // focus on the edit concerned.
    if (KXEdit2->text().trimmed().isEmpty()) {
        ShowInfoBox("必须输入物业项目");
        KXEdit2->setFocus();
        return;
    }
    if (KXEdit1->text().trimmed().isEmpty()) {
        ShowInfoBox("必须有排列序号");
        KXEdit1->setFocus();
        return;
    }
    // Both entries are handed over before accepted() is asked, so one answer covers the two.
    TTypedEntry typed;
    typed.text(KXEdit2, "物业项目", KnownColumn("KX_ROOM_TYPE_TABLE", "ROOM_TYPE_NAME"));
    // The box takes a sign, which alone is no number.
    typed.whole(KXEdit1, "排列序号");
    if (!typed.accepted())
        return;
    accept();
}
