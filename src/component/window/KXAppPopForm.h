#pragma once
// The modal pop-up list: its own query and grid, with add, edit, delete, save, cancel, find,
// print, OK and close. Pickers confirm the chosen row with OK (F3). Its rights are those its
// creator hands in, or those of its group and program when both are set: none by default.

#include "framework/KXPopDialog.h"
#include "framework/dataset/UpdateSql.h"

class TKXDataSource;
class TKXNDBGrid;
class TKXQuery;

class TKXAppPopForm : public TKXPopDialog {
    Q_OBJECT
public:
    explicit TKXAppPopForm(QWidget* owner = nullptr);

    TKXQuery* Query;
    TKXDataSource* DS;
    TUpdateSql UpdateSQL1;
    TKXNDBGrid* DBGrid;

    QPushButton* button_add;
    QPushButton* button_edit;
    QPushButton* button_delete;
    QPushButton* button_save;
    QPushButton* button_cancel;
    QPushButton* button_find;
    QPushButton* Button_Print;
    QPushButton* button_Ok;
    QPushButton* button_close;

    // The pop-up list's own preparation: the list leaves out today's date and the connection.
    void PrepareQuery(TKXQuery& query) const { TKXBaseForm::PrepareQuery(query, false); }
    using TKXBaseForm::PrepareDataSource;

    void FormCreate() override;
    void FormShow() override;
    bool FormCloseQuery() override;

    virtual void button_addClick();
    virtual void button_editClick();
    virtual void button_deleteClick();
    virtual void button_saveClick();
    virtual void button_cancelClick();
    virtual void button_findClick() {}
    virtual void Button_PrintClick() {}
    virtual void button_OkClick();
    virtual void button_closeClick();
    virtual void DBGridDblClick() {}
};
