#pragma once
// Asks for the year and month of a ledger row; "确定[F3]" checks both, "关闭[F12]", Esc and the
// close box cancel.

#include <QDialog>
#include <QString>

class QPushButton;
class TKXEdit;

class TSelectMoneyMonthForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectMoneyMonthForm(QWidget* parent = nullptr);

    // Set by the caller before showing: the row's month ("2008年09月"), or empty.
    QString MonthText;

    TKXEdit* YearEdit;
    TKXEdit* MonthEdit;
    QPushButton* Button_ok;
    QPushButton* Button_Close;

    // The month as the ledger writes it, after OK.
    QString ChosenMonth() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button_okClick();
};
