#pragma once
// The records behind a statistics row or a ledger row, read-only: the design's columns under a
// header that names the row, in the chosen order, printed as master and detail.

#include "component/kind/DesignedColumns.h"
#include "component/window/KXAppPopForm.h"
#include "foundation/CodedTree.h"

class QLabel;
class TDataSet;

class TSelectShowIntoOutMoneyForm : public TKXAppPopForm {
    Q_OBJECT
public:
    explicit TSelectShowIntoOutMoneyForm(QWidget* owner = nullptr);

    // Set by the caller before showing: which records (on alias "A", values bound), the header,
    // and the caller's rows the master-detail templates print as detail.
    SqlCondition Condition;
    QString HeaderText;
    TDataSet* DetailRows = nullptr;

    QLabel* Label24;

    void FormShow() override;
    void Button_PrintClick() override;

private:
    TPrintFieldsArray m_printFields;
};
