#pragma once
// What the two record pop-ups share, the small record window (TKXBasePopForm) and the pop-up list
// (TKXAppPopForm): their own query shown through a data source, and the record buttons from add to
// close under F5 … F12 and OK under F3, enabled by the data source's state.

#include "framework/KXPopDialog.h"
#include "framework/dataset/UpdateSql.h"

#include <functional>

class TKXDataSource;
class TKXQuery;

class TKXRecordPopDialog : public TKXPopDialog {
    Q_OBJECT
public:
    TKXQuery* Query;
    TKXDataSource* DS;
    TUpdateSql UpdateSQL1;

    QPushButton* button_edit = nullptr;
    QPushButton* button_delete = nullptr;
    QPushButton* button_save = nullptr;
    QPushButton* button_cancel = nullptr;
    QPushButton* button_find = nullptr;
    QPushButton* Button_Print = nullptr;
    QPushButton* button_Ok = nullptr;
    QPushButton* button_close = nullptr;

    virtual void button_editClick();
    virtual void button_deleteClick();
    virtual void button_saveClick();
    virtual void button_cancelClick();
    virtual void button_findClick() {}
    virtual void Button_PrintClick() {}
    virtual void button_OkClick();
    virtual void button_closeClick() = 0;

protected:
    // `strict` as the record steps take it (KXPopDialog.h).
    TKXRecordPopDialog(QWidget* owner, bool withSetForm, bool strict);

    // Makes the add button under its name and caption, then the others behind it, and links them
    // to the data source; gives the add button.
    QPushButton* AddRecordButtons(const char* addName, const char* addCaption, std::function<void()> add);

    const bool StrictSteps;
};
