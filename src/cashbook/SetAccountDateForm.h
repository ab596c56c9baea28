#pragma once
// The ledger's closing day "GACCOUNT_DAY": a day from 1 to 31, or none (calendar months). The
// stored day is shown when the dialog opens; "确定" stores the chosen one, "关闭", Esc and the
// close box store nothing.

#include <QDialog>
#include <optional>

class QPushButton;
class TKXComboBox;

class TSetAccountDateForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetAccountDateForm(QWidget* parent = nullptr);

    TKXComboBox* KXComboBox1;
    QPushButton* Button_ok;
    QPushButton* Button_Close;

    // The day the choice names; 0 for none, nullopt for a typed text that names no day of the list.
    std::optional<int> ChosenDay() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button_okClick();
};

// For a system user only ("只有系统管理员才能设置"); true when a new day was stored.
bool RunSetAccountDate(QWidget* parent = nullptr);
