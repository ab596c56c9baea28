#pragma once
// The modal pop-up with its own query: a small record window (room status colours, notes) with
// add, edit, delete, save, cancel, find, print, OK and close. Its rights are looked up when its
// group and program are set, else they are the ones its creator handed in: none by default.

#include "framework/KXPopDialog.h"
#include "framework/dataset/UpdateSql.h"

class TKXDataSource;
class TKXQuery;

class TKXBasePopForm : public TKXPopDialog {
    Q_OBJECT
public:
    explicit TKXBasePopForm(QWidget* owner = nullptr);

    TKXQuery* Query;
    TKXDataSource* DS;
    TUpdateSql UpdateSQL1;
    bool Adding = false;

    QPushButton* Button_add;
    QPushButton* button_edit;
    QPushButton* button_delete;
    QPushButton* button_save;
    QPushButton* button_cancel;
    QPushButton* button_find;
    QPushButton* Button_Print;
    QPushButton* button_Ok;
    QPushButton* button_close;

    void FormCreate() override;
    void FormShow() override;

    virtual void Button_addClick();
    virtual void button_editClick();
    virtual void button_deleteClick();
    virtual void button_saveClick();
    virtual void button_cancelClick();
    virtual void button_findClick() {}
    virtual void Button_PrintClick() {}
    virtual void button_OkClick();
    virtual void button_closeClick();
};
