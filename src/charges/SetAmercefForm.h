#pragma once
// The late-fee dialog of a bill line: the days from the payment deadline to the day of payment,
// and the fee on the payment at the daily rate, recomputed at every change of the dates, the
// payment or the rate. The fee may be overtyped; "确定" checks the dates and returns it.

#include <QDialog>

class QPushButton;
class TKXComboEdit;
class TKXEdit;

class TSetAmercefForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetAmercefForm(QWidget* parent = nullptr);

    // The caller's decimals and rounding mode for the fee.
    int DecimalNumber = 2;
    QString SetAbandon = "四舍五入";

    void SetStartDate(const QString& date);
    void SetEndDate(const QString& date);
    void SetPayment(const QString& payment);
    void SetRate(const QString& rate);
    // The fee's text: the dialog's result after OK.
    QString LateFeeText() const;

    TKXComboEdit* KXComboEdit1;  // 起始日期
    TKXComboEdit* KXComboEdit2;  // 终止日期
    TKXEdit* KXEdit1;            // 滞纳天数
    TKXEdit* KXEdit2;            // 本次交费
    TKXEdit* KXEdit3;            // 滞纳率
    TKXEdit* KXEdit4;            // 滞纳金额
    QPushButton* Button_ok;
    QPushButton* Button_close;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RecomputeDays();
    void RecomputeFee();
    void PickInto(TKXComboEdit* edit, QWidget* next);
    void Button_okClick();
};
