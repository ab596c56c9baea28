#pragma once
// The meter readings of the rooms' fixed charge items, one row of the caller's list after the
// other. "抄表[F6]" rolls the row into its next period (start the day after the old end, at the
// old end reading; the end date carried from the last row saved by Enter); Enter in the chosen
// field saves and starts the reading of the next row, so a run of rooms is read in one go.
// Coefficient and minimum are shown only: the loss sharing and the per-room window set them.

#include "framework/KXBasePopEditShowForm.h"

#include <QDate>
#include <memory>

class QLabel;
class QRadioButton;
class RoomItemFieldPricing;
class TKXDBEdit;

class TEditRoomChargeItemNameForm : public TKXBasePopEditShowForm {
    Q_OBJECT
public:
    explicit TEditRoomChargeItemNameForm(QWidget* owner = nullptr);
    ~TEditRoomChargeItemNameForm() override;

    // Set by the caller before showing, with SourceQuery (the reading list) and Rights.
    int DecimalNumber = 2;
    QString SetAbandon = "四舍五入";
    QDate CarriedEndDate;  // the end date a reading starts with; set by each save by Enter

    QLabel* HeaderLabel;
    QWidget* EnterModes;  // shown while a reading runs
    QRadioButton* SaveOnEndReading;
    QRadioButton* SaveOnLoss;
    QRadioButton* EnterDoesNotSave;
    QPushButton* Button_formula;

    void FormShow() override;
    // "编辑[F5]": the row as it is.
    void Button_addClick() override;
    // "抄表[F6]": the row rolled into its next period.
    void button_editClick() override;
    void button_saveClick() override;
    void button_cancelClick() override;
    void button1_firstClick() override;
    void button1_priorClick() override;
    void button1_nextClick() override;
    void button1_lastClick() override;

private:
    bool StartEdit();
    void Roll();
    void Save(bool byEnter);
    bool SaveByEnter(QRadioButton* mode);
    void ShowHeader();
    void Button_formulaClick();

    std::unique_ptr<RoomItemFieldPricing> m_pricing;
    TKXDBEdit* m_endReading = nullptr;
    TKXDBEdit* m_loss = nullptr;
};
