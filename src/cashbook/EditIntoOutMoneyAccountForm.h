#pragma once
// One month-ledger row added or corrected by hand: its month and first-level type through their
// pickers, its date range and opening balance proposed from the closing day and the month before,
// the closing balance computed as typed. The range must run forward and may not overlap another
// row of the type, and a proposed opening balance must still be the month before's closing
// balance: both are checked under the type's ledger lock, where the row is written.

#include "framework/KXBasePopEditShowForm.h"

class QLabel;
class TKXDBComboEdit;
class TKXDBEdit;
class TSelectMoneyMonthForm;
class TSelectMoneyTypeRootForm;

class TEditIntoOutMoneyAccountForm : public TKXBasePopEditShowForm {
    Q_OBJECT
public:
    explicit TEditIntoOutMoneyAccountForm(QWidget* owner = nullptr);

    // Set by the ledger window before showing.
    bool AddOnShow = false;
    TSelectMoneyMonthForm* MonthPicker = nullptr;
    TSelectMoneyTypeRootForm* TypePicker = nullptr;

    QLabel* Label24;  // the row's status
    TKXDBComboEdit* KXDBComboEdit8;  // MONEY_MONTH
    TKXDBComboEdit* KXDBComboEdit9;  // MONEY_TYPE_NAME
    TKXDBComboEdit* KXDBComboEdit1;  // MONEY_START_DATE
    TKXDBComboEdit* KXDBComboEdit2;  // MONEY_END_DATE
    TKXDBEdit* KXDBEdit3;   // PRIOR_MONEY
    TKXDBEdit* KXDBEdit10;  // INTO_MONEY
    TKXDBEdit* KXDBEdit1;   // OUT_MONEY
    TKXDBEdit* KXDBEdit2;   // TODAY_MONEY
    TKXDBEdit* KXDBEdit15;  // NOTE

    void FormShow() override;
    void Button_addClick() override;
    void button_saveClick() override;
    void button_deleteClick() override;
    void button_OkClick() override;
    void KXDBComboEdit8ButtonClick();
    void KXDBComboEdit9ButtonClick();

private:
    // True when a date was chosen.
    bool PickDateInto(const char* field, TKXDBComboEdit* box);
    void RecomputeClosing();
    // The range of the month by the closing day and the closing balance of the month before.
    void ProposeFromMonth();
    QString PreviousClosing(const QString& typeId, const QString& month) const;
    bool CheckBeforeSave();
    // Inside the save's transaction: takes the ledger locks of the row's types, then refuses a
    // range overlapping another month of the type and an opening balance whose month before has
    // closed at another figure since it was proposed.
    void CheckUnderLedgerLock();
    void ShowStatus();

    QString m_lastTypeId;
    QString m_lastTypeName;
    // The opening balance last proposed, and for which type and month.
    struct ProposedOpening {
        QString typeId;
        QString month;
        QString opening;  // at two places
    } m_proposedOpening;
};
