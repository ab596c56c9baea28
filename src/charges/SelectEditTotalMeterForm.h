#pragma once
// A total meter's month history: the reading kept for each charge month by the loss sharing,
// edited, deleted and audited here. An audited month is frozen; its sharing is refused until it is
// set back to "未审核".

#include "foundation/SqlHelpers.h"
#include "framework/KXBasePopForm.h"

#include <memory>

class QLabel;
class TFindFormDialog;
class TKXDBComboEdit;
class TKXNDBGrid;
class TSelectChargeItemEditForm;
class TSelectChargeTypeForm;

class TSelectEditTotalMeterForm : public TKXBasePopForm {
    Q_OBJECT
public:
    explicit TSelectEditTotalMeterForm(QWidget* owner = nullptr);
    ~TSelectEditTotalMeterForm() override;

    TKXQuery* TotalMeterQuery = nullptr;  // set by the caller: its current row is the meter shown

    QLabel* HeaderLabel;
    QLabel* FindLabel;  // "查找条件：" and the find's text
    TKXNDBGrid* DBGrid1;
    TKXDBComboEdit* MonthEdit;  // CHARGE_MONTH, its button opens the period dialog
    QWidget* StartDateEdit;
    TFindFormDialog* FindFormDialog;
    QPushButton* Button_check;  // "审核[F3]": the base's button_Ok
    QPushButton* button1_first;  // these four step the total meters
    QPushButton* button1_prior;
    QPushButton* button1_next;
    QPushButton* button1_last;

    void FormCreate() override;
    void FormShow() override;
    void Button_addClick() override;
    void button_editClick() override;
    void button_saveClick() override;
    void Button_checkClick();
    void button_OkClick() override { Button_checkClick(); }
    void button_findClick() override;
    void Button_PrintClick() override;
    void MonthEditButtonClick();

private:
    void ShowMeter();
    void StepMeter(int move);
    void ReadingsChanged();

    QString m_seenReadings;
    bool m_writing = false;
    QString m_findCondition;
    SqlParams m_findValues;
    std::unique_ptr<TSelectChargeItemEditForm> m_itemPicker;  // the find's, made on first use
    std::unique_ptr<TSelectChargeTypeForm> m_typePicker;
};
