#pragma once
// What the read-only lists of bill lines share (the lines of a room, of a receivable, of a row of
// the bill-line statistics): the subject as the title, the find line, the move buttons stepping
// the opener's subject list, the current line's bill in the bill viewer, its item's formula, and
// the rows of unaudited bills drawn green.

#include "component/window/KXAppPopForm.h"
#include "framework/KXQueryTypes.h"
#include "payments/PayFindPopups.h"
#include "payments/PayStatements.h"

class TDataSet;
class TFindFormDialog;
class TKX3DLabel;

class TBillLineListForm : public TKXAppPopForm {
    Q_OBJECT
public:
    TBillLineListForm(QWidget* owner, const char* name, const QString& layoutName);

    TKX3DLabel* KX3DLabel1;  // the subject
    TKX3DLabel* KX3DLabel2;  // the find condition
    TFindFormDialog* FindFormDialog;
    TPayFindPopups Popups;
    QPushButton* button1_first;
    QPushButton* button1_prior;
    QPushButton* button1_next;
    QPushButton* button1_last;
    QPushButton* button_Pay;  // 收费单据资料
    QPushButton* Button_Exp;  // 计算公式显示
    QString FindFilter;
    QVariantList FindValues;

    void FormShow() override;
    void button_findClick() override;

    void OpenLineQuery();

protected:
    virtual TFieldsDataArray Columns() const = 0;
    virtual QString Title() const = 0;
    virtual PayStatement Statement() const = 0;
    virtual TDataSet* Subjects() const = 0;    // stepped by the move buttons
    virtual TDataSet* ViewerRoom() const = 0;  // the bill viewer's room
    QString TextOf(TDataSet* source, const char* field) const;

private:
    void Step(int move);
    void ShowBill();
};

// The row colour of a line of an unaudited bill in the line lists.
QColor UnauditedBillLineColour();
