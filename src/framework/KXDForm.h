#pragma once
// The module list window: one query, its data source and write statements, and the tool buttons
// acting on the query, enabled by the user's rights for the window's program.

#include "framework/KXAppForm.h"
#include "framework/dataset/UpdateSql.h"

class TKXDataSource;
class TKXQuery;

class TKXDForm : public TKXAppForm {
    Q_OBJECT
public:
    explicit TKXDForm(QWidget* owner = nullptr);

    TKXQuery* Query;
    TKXDataSource* DS;
    TUpdateSql UpdateSQL1;
    QWidget* Panel1;  // the client area below the tool bar

    // The query the record buttons act on, and the one the move buttons move in; both Query until
    // a window with several datasets points them elsewhere.
    TKXQuery* EditQuery;
    TKXQuery* NavQuery;
    bool Adding = false;
    bool Editing = false;

    void FormCreate() override;
    void FormShow() override;

    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_saveClick() override;
    void button_cancelClick() override;
    void button_checkClick() override;
    void button_FirstClick() override;
    void Button_PriorClick() override;
    void Button_NextClick() override;
    void button_LastClick() override;

protected:
    // Stops silently (the abort) unless the edit query is open.
    void RequireEditQueryOpen() const;
    // A module window fills the main window's client area, once that area is known.
    void FitToMainClientArea();
};
