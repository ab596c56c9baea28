#pragma once
// The modal pop-up list: its own query and grid, with add, edit, delete, save, cancel, find,
// print, OK and close. Pickers confirm the chosen row with OK (F3). Its rights are those its
// creator hands in, or those of its group and program when both are set: none by default.

#include "framework/KXRecordPopDialog.h"

class TKXNDBGrid;

class TKXAppPopForm : public TKXRecordPopDialog {
    Q_OBJECT
public:
    explicit TKXAppPopForm(QWidget* owner = nullptr);

    TKXNDBGrid* DBGrid;

    QPushButton* button_add;

    // The pop-up list's own preparation: the list leaves out today's date and the connection.
    void PrepareQuery(TKXQuery& query) const { TKXBaseForm::PrepareQuery(query, false); }
    using TKXBaseForm::PrepareDataSource;

    void FormCreate() override;
    void FormShow() override;
    bool FormCloseQuery() override;

    virtual void button_addClick();
    void button_closeClick() override;
    virtual void DBGridDblClick() {}
};
