#pragma once
// What the read-only lists of bill lines share (the lines of a room, of a receivable, of a row of
// the bill-line statistics): the subject as the title, the find line, the move buttons stepping
// the opener's subject list, the current line's bill in the bill viewer, its item's formula, and
// the rows of unaudited bills drawn green.

#include "component/window/SubjectListForm.h"
#include "payments/PayFindPopups.h"
#include "payments/PayStatements.h"

class TBillLineListForm : public TSubjectListForm {
    Q_OBJECT
public:
    TBillLineListForm(QWidget* owner, const char* name, const QString& layoutName);

    QPushButton* button_Pay;  // 收费单据资料
    QPushButton* Button_Exp;  // 计算公式显示
    TPayFindPopups Popups;

    void FormShow() override;
    void OpenList() override;

protected:
    virtual TFieldsDataArray Columns() const = 0;
    virtual QString Title() const = 0;
    virtual PayStatement Statement() const = 0;
    virtual TDataSet* ViewerRoom() const = 0;  // the bill viewer's room

private:
    void ShowBill();
};

// The row colour of a line of an unaudited bill in the line lists.
QColor UnauditedBillLineColour();
