#pragma once
// The modal bill window: a bill head and its lines. F3 starts a new bill (its head is kept in the
// cached updates until the bill is saved), F5 adds a line, F7 deletes a line or the whole bill,
// and cancelling a new bill without lines drops its head and returns to the bill shown before.
// The descendant hands in both queries; the creator hands in the rights (none by default).

#include "framework/KXPopDialog.h"
#include "framework/dataset/DataSet.h"

class TKXDataSource;
class TKXNDBGrid;
class TKXQuery;

class TKXAppPopBillForm : public TKXPopDialog {
    Q_OBJECT
public:
    explicit TKXAppPopBillForm(QWidget* owner = nullptr);

    TKXQuery* MasterQuery = nullptr;  // the bill heads
    TKXQuery* DetailQuery = nullptr;  // the lines of the current head
    TKXDataSource* DSMaster;
    TKXDataSource* DSDetail;
    TKXNDBGrid* DBGrid;  // the lines

    QString BillName;  // words for the bill and its line in messages
    QString LineName;
    bool NewBillPending = false;  // a new head has no saved line yet
    bool BillDeleted = false;     // the last delete removed the whole bill

    QPushButton* button_add;
    QPushButton* button_edit;
    QPushButton* button_delete;
    QPushButton* button_save;
    QPushButton* button_cancel;
    QPushButton* Button_Print;
    QPushButton* button_Ok;
    QPushButton* Button_New;
    QPushButton* button_close;
    QPushButton* button1_first;
    QPushButton* button1_prior;
    QPushButton* button1_next;
    QPushButton* button1_last;

    void FormCreate() override;
    void FormShow() override;

    virtual void Button_NewClick();
    virtual void button_addClick();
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
    virtual void DBGridDblClick() {}

protected:
    // Stops silently unless both queries are open.
    void RequireBothOpen() const;
    // The line being edited holds something besides what the program filled in itself (its insert
    // values and stamps).
    bool LineHasText() const;
    // Saves the line being edited; a new head still waiting in the cache is stored before it, so
    // that no line is ever stored without its head.
    void SaveLine();

private:
    void LinkButtons(TKXDataSource& source);
    TBookmark m_headMark;
    TBookmark m_lineMark;
};
