#pragma once
// A total meter's month history: the reading kept for each charge month by the loss sharing,
// edited, deleted and audited here. An audited month is frozen; its sharing is refused until it is
// set back to "未审核".

#include "framework/KXBasePopForm.h"

class QLabel;
class TKXNDBGrid;

class TSelectEditTotalMeterForm : public TKXBasePopForm {
    Q_OBJECT
public:
    explicit TSelectEditTotalMeterForm(QWidget* owner = nullptr);
    ~TSelectEditTotalMeterForm() override;

    TKXQuery* TotalMeterQuery = nullptr;  // set by the caller: its current row is the meter shown

    QLabel* HeaderLabel;
    TKXNDBGrid* DBGrid1;
    QPushButton* Button_check;  // "审核[F3]"

    void FormCreate() override;
    void FormShow() override;
    void Button_addClick() override;
    void button_editClick() override;
    void button_saveClick() override;
    void Button_checkClick();

private:
    void ShowMeter();
    void ReadingsChanged();
    QString StoredStatus();

    QString m_seenReadings;
    bool m_writing = false;
};
