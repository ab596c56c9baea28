#pragma once
// The day and charge item of a find of rooms with unpaid or paid charges. "确定" (also Esc) needs
// both; the day is picked or typed, the item picked from the caller's kept item picker. The
// caller keeps the dialog too, so it shows what was entered last. Without the item it asks the day
// of a find of room charge items only.

#include <QDate>
#include <QDialog>

class QPushButton;
class TKXComboEdit;
class TSelectChargeItemEditForm;

class TSelectClientOweMoneyForm : public QDialog {
    Q_OBJECT
public:
    enum class Asks { DayAndItem, DayOnly };
    explicit TSelectClientOweMoneyForm(QWidget* parent = nullptr, Asks asks = Asks::DayAndItem);

    TSelectChargeItemEditForm* ChargeItemPicker = nullptr;  // set by the caller

    TKXComboEdit* KXComboEdit1;  // 费用日期
    TKXComboEdit* KXComboEdit2;  // 收费项目
    QPushButton* Button_ok;
    QPushButton* Button_Close;

    // After OK: the day as typed and read, and the trimmed item.
    QString DayText() const;
    QDate Day() const;
    QString ItemName() const;

    // Esc and the close box confirm, as "确定" does.
    void reject() override;

private:
    void Button_okClick();
    bool m_withItem;
    void PickDay(bool moveOn);
    void PickItem();
};

// The day of a typed or picked text: "YYYY/MM/DD" or "YYYY-MM-DD"; invalid otherwise.
QDate ReadFindDay(const QString& text);
