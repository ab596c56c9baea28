#pragma once
// "物业日期提醒字段选择设置窗口": one of the room's date fields drives the due-date reminder; the caller
// fills the list and reads the choice, empty for none.

#include <QDialog>

class QPushButton;
class TKXComboBox;

class TSetRoomAwokeDateForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetRoomAwokeDateForm(QWidget* parent = nullptr);

    TKXComboBox* KXDBComboBox1;
    QPushButton* Button_ok;
};

// The settings command's reminder field: offers the date fields of the room design, stores the
// choice as the options "物业日期提醒" and "物业日期提醒字段" and in GRoomRemindField.
void ChooseRoomReminderField();
