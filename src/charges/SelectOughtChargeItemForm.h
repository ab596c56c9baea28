#pragma once
// The picker of a room's open receivables for a bill: one row, several rows chosen with Ctrl, or
// all of them ("全部选择"). Only audited receivables become lines; ChosenRows gives them.

#include "component/window/KXAppPopForm.h"

#include <QList>

class TSelectOughtChargeItemForm : public TKXAppPopForm {
    Q_OBJECT
public:
    explicit TSelectOughtChargeItemForm(QWidget* owner = nullptr);

    QPushButton* BitBtn1;  // "全部选择"
    int SelectAll = 0;     // after OK: 1 when closed by "全部选择"

    // Lists the receivables the bill may take; false, with the message shown, when there are none.
    bool ListRoom(const QString& roomRecordId, const QString& clientName, const QString& payRecordId);

    // After OK, the rows of `Query` that become lines: every audited row after "全部选择"; every
    // audited selected row when several are selected; else the current row (audited, as OK
    // checked).
    QList<int> ChosenRows() const;

    void FormShow() override;
    void button_OkClick() override;
    void DBGridDblClick() override;
    void BitBtn1Click();

private:
    bool Audited(int row) const;
    QList<int> SelectedRows() const;
};
