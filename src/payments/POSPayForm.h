#pragma once
// The cash desk: one bill settled by its collector. It shows the bill's total, the room's carried
// balance, the amount due and paid after the carry options, the balance carried out, the cash
// received and the change; "结帐" checks them and settles the bill in one transaction.

#include <QDialog>
#include <QString>

struct BillSettlementRequest;
class QLabel;
class QPushButton;
class TEmployeePicker;
class TKXComboEdit;
class TKXEdit;
class TKXQuery;

// The template group of the bill printed at the cash desk (F5 to F8).
inline constexpr const char* kPOSPayPrintIndex = "POSPayForm";

// The collector of the last settlement since the program started.
QString& LastCollectorName();

// Gives the status change its cash desk: the settlement of a bill moving to "已付款" and the
// withdrawal of one moving back to "未审核" or "待收款".
void InstallCashDesk();

class TPOSPayForm : public QDialog {
    Q_OBJECT
public:
    // Filled from the bill of the request, its room's balance as stored now.
    TPOSPayForm(BillSettlementRequest& request, QWidget* parent = nullptr);

    TKXComboEdit* KXComboEdit2;  // 交费日期
    TKXComboEdit* KXComboEdit1;  // 付款方式
    TKXComboEdit* KXComboEdit3;  // 收费人员
    TKXEdit* KXEdit26;           // 交费金额
    TKXEdit* KXEdit14;           // 前次结转
    TKXEdit* KXEdit1;            // 应交金额
    TKXEdit* KXEdit5;            // 实交金额
    TKXEdit* KXEdit6;            // 本次结存
    TKXEdit* KXEdit2;            // 实收金额
    TKXEdit* KXEdit3;            // 找零金额
    TKXEdit* KXEdit4;            // 备注
    QLabel* Panel3;
    QPushButton* Button_Save;
    QPushButton* Button_Cancel;

    void Button_SaveClick();
    // The bill being settled with its lines, through the print dialog and the report folder's
    // templates.
    void PrintBill();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RecomputeDue();
    void RecomputePaid();
    void RecomputeCarried();
    void RecomputeChange();

    BillSettlementRequest& m_request;
    QString m_shownStatus;
    TKXQuery* m_ownLines = nullptr;  // the bill's lines, when the caller shows none
};
