#pragma once
// The bills behind one row of the bill statistics, under the statistics' own filter; the move
// buttons step the statistics, and a bill opens in the bill viewer.

#include "component/window/KXAppPopForm.h"
#include "payments/PayStatements.h"

#include <QColor>
#include <optional>

class TDataSet;
class TKX3DLabel;

class TShowClientPayMoneyBillForm : public TKXAppPopForm {
    Q_OBJECT
public:
    explicit TShowClientPayMoneyBillForm(QWidget* owner = nullptr);

    TDataSet* SumSource = nullptr;
    PayFilter Filter;

    TKX3DLabel* KX3DLabel1;
    QPushButton* button1_first;
    QPushButton* button1_prior;
    QPushButton* button1_next;
    QPushButton* button1_last;
    QPushButton* button_Pay;  // 收费单据资料

    void FormShow() override;
    void Button_PrintClick() override;
    void DBGridDblClick() override;

    void OpenBillQuery();

private:
    void ShowBill();
    bool m_viewerShown = false;
};

// The bills list's row colours: background, and the font of the selected row.
std::optional<std::pair<QColor, QColor>> StatisticsBillColours(const QString& status);
