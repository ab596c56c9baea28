#pragma once
// The modal read-only viewer: its own query and data source, every control in the browse look,
// no rights. It has a hidden OK button (F3) and close (F12); the record-move handlers serve the
// viewers that add move buttons.

#include "framework/KXPopDialog.h"

class TKXDataSource;
class TKXQuery;

class TKXAppPopShowForm : public TKXPopDialog {
    Q_OBJECT
public:
    explicit TKXAppPopShowForm(QWidget* owner = nullptr);

    TKXQuery* Query;
    TKXDataSource* DS;
    TKXQuery* NavQuery;  // the dataset the move handlers move in

    QPushButton* Button_ok;
    QPushButton* button_close;

    void FormCreate() override;

    virtual void Button_okClick();
    virtual void button_closeClick();
    virtual void button1_firstClick();
    virtual void button1_priorClick();
    virtual void button1_nextClick();
    virtual void button1_lastClick();
};
