#pragma once
// The modal record edit window: it edits the current record of its creator's query (SourceQuery),
// with add, edit, delete, save, cancel, print, OK, close and the record-move buttons. It refuses to
// close while that record is being added or edited.

#include "framework/KXPopDialog.h"

class TKXDataSource;
class TKXQuery;

class TKXBasePopEditShowForm : public TKXPopDialog {
    Q_OBJECT
public:
    explicit TKXBasePopEditShowForm(QWidget* owner = nullptr);

    TKXQuery* SourceQuery = nullptr;  // set by the creator before showing
    TKXDataSource* DS;
    bool Adding = false;

    QPushButton* Button_add;
    QPushButton* button_edit;
    QPushButton* button_delete;
    QPushButton* button_save;
    QPushButton* button_cancel;
    QPushButton* Button_Print;
    QPushButton* button_Ok;
    QPushButton* button_close;
    QPushButton* button1_first;
    QPushButton* button1_prior;
    QPushButton* button1_next;
    QPushButton* button1_last;

    void FormShow() override;
    bool FormCloseQuery() override;
    void FormActivate() override;

    virtual void Button_addClick();
    virtual void button_editClick();
    virtual void button_deleteClick();
    virtual void button_saveClick();
    virtual void button_cancelClick();
    virtual void Button_PrintClick() {}
    virtual void button_OkClick();
    virtual void button_closeClick();
    virtual void button1_firstClick();
    virtual void button1_priorClick();
    virtual void button1_nextClick();
    virtual void button1_lastClick();
};
