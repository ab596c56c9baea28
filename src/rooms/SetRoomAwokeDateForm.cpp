/*
 * Lets the user pick which date field of the room design drives the reminder.
 * ChooseRoomReminderField fills the dialog's list, runs it modally and stores the result, while
 * the dialog itself validates nothing. Ending without a choice turns the reminder off.
 */
#include "rooms/SetRoomAwokeDateForm.h"

#include "component/dialog/DialogLayout.h"
#include "component/edit/KXComboBox.h"
#include "component/kind/UserFieldDefinitions.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionOptions.h"
#include "foundation/SysOptions.h"
#include "rooms/RoomKind.h"

#include <QFormLayout>
#include <QPushButton>

TSetRoomAwokeDateForm::TSetRoomAwokeDateForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetRoomAwokeDateForm");
    setWindowTitle("物业日期提醒字段选择设置窗口");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    KXDBComboBox1 = new TKXComboBox(this);
    KXDBComboBox1->setObjectName("KXDBComboBox1");
    KXDBComboBox1->setEditable(false);
    QPalette palette = KXDBComboBox1->palette();
    palette.setColor(QPalette::Base, GEditColor);
    KXDBComboBox1->setPalette(palette);
    // Closing, Esc included, leaves the choice as it stands; the caller reads it either way.
    Button_ok = DialogButton(this, "Button_ok", "确定", [this] { accept(); });
    auto* content = new QFormLayout;
    content->addRow("提醒字段选择", KXDBComboBox1);
    LayOutDialog(this, content, {Button_ok});
    resize(383, 193);
}

void ChooseRoomReminderField()
{
    // Cleared first, so leaving the dialog without a choice ends with no field rather than the
    // earlier one.
    GRoomRemindField.clear();
    QStringList names, fields;
    for (const UserFieldDefinition& row : ReadUserFieldDefinitions(RoomKind()))
        if (row.fieldType == "Date") {
            // The two lists grow together: a name's position is also the position of its column.
            names << row.displayName;
            fields << row.fieldName;
        }
    if (names.isEmpty()) {
        ShowInfoBox("物业资料没有日期字段,不能设置物业日期提醒");
        SaveSysOption(SysOption::RoomDateReminder, "否");
        return;
    }
    TSetRoomAwokeDateForm dialog;
    dialog.KXDBComboBox1->addItems(names + QStringList{QString(), QString()});
    // No entry is preselected, so closing at once reads back as empty text.
    dialog.KXDBComboBox1->setCurrentIndex(-1);
    ForceFocus(&dialog);
    RunModal(dialog);
    // The blank entries are not in fields; the search runs in names alone, and the test for empty
    // text keeps a blank choice from matching an unnamed definition.
    const int chosen = names.indexOf(dialog.KXDBComboBox1->currentText());
    if (chosen >= 0 && !dialog.KXDBComboBox1->currentText().isEmpty())
        GRoomRemindField = fields[chosen];
    if (GRoomRemindField.isEmpty()) {
        SaveSysOption(SysOption::RoomDateReminder, "否");
        return;
    }
    SaveSysOption(SysOption::RoomDateReminder, "是");
    SaveSysOption(SysOption::RoomDateReminderField, GRoomRemindField);
}
