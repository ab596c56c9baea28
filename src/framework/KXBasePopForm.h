#pragma once
// The modal pop-up with its own query: a small record window (room status colours, notes) with
// add, edit, delete, save, cancel, find, print, OK and close. Its rights are looked up when its
// group and program are set, else they are the ones its creator handed in: none by default.

#include "framework/KXRecordPopDialog.h"

class TKXBasePopForm : public TKXRecordPopDialog {
    Q_OBJECT
public:
    explicit TKXBasePopForm(QWidget* owner = nullptr);

    bool Adding = false;

    QPushButton* Button_add;

    void FormCreate() override;
    void FormShow() override;

    virtual void Button_addClick();
    void button_closeClick() override;
};
