#pragma once
// A project's total meters, one after the other: added under the chosen project, read with
// "抄表[F11]" into the next period, and, with Enter in the end reading, read in a run over the
// list as the rooms' meters are. The usage follows the readings.

#include "framework/KXBasePopEditShowForm.h"

#include <QDate>

class QLabel;
class QRadioButton;
class TKXDBComboEdit;
class TKXDBEdit;
class TSelectChargeItemEditForm;
class TSelectRoomTypeForm;

class TEditTotalMeterForm : public TKXBasePopEditShowForm {
    Q_OBJECT
public:
    explicit TEditTotalMeterForm(QWidget* owner = nullptr);
    ~TEditTotalMeterForm() override;

    // Set by the caller, with SourceQuery (the total-meter list) and Rights.
    QString ProjectId;  // the tree's node; the root or empty asks for a project on add
    TSelectChargeItemEditForm* ChargeItemPicker = nullptr;
    TSelectRoomTypeForm* ProjectPicker = nullptr;
    QDate CarriedEndDate;

    QLabel* HeaderLabel;
    TKXDBComboEdit* ItemEdit;
    QWidget* EnterModes;
    QRadioButton* SaveOnEndReading;
    QRadioButton* EnterDoesNotSave;
    QPushButton* Button_project;  // "物业项目选择"

    void FormShow() override;
    void Button_addClick() override;
    void button_editClick() override;
    void button_saveClick() override;
    void button_cancelClick() override;
    // "抄表[F11]"
    void Button_PrintClick() override;
    void button1_firstClick() override;
    void button1_priorClick() override;
    void button1_nextClick() override;
    void button1_lastClick() override;

private:
    void ShowHeader();
    void Roll();
    void Save(bool byEnter);
    void ItemEditButtonClick();
    void Button_projectClick();
    void ReadingsChanged();
    void FollowState();

    TKXDBEdit* m_endReading = nullptr;
    QString m_seenReadings;
    bool m_writing = false;
};
