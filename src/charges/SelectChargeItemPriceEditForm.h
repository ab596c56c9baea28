#pragma once
// The usage bands of one charge item: each band charges the usage above its start up to its end
// (0: open upwards) at its own price. On closing, a user who may edit chooses the loss formula the
// band pricing goes with; the caller writes the item's formula from it.

#include "component/window/KXAppPopForm.h"

class QLabel;
class TKXDBEdit;

class TSelectChargeItemPriceEditForm : public TKXAppPopForm {
    Q_OBJECT
public:
    explicit TSelectChargeItemPriceEditForm(QWidget* owner = nullptr);

    // Set before showing.
    QString ChargeItemRecordId;
    QString LossPart;  // characters 4 to 6 of the item's formula; handed back changed or cleared
    QString ItemName;
    QString ItemExplain;
    QString ItemPrice;
    QString ItemMinNumber;

    QLabel* HeaderLabel;
    TKXDBEdit* KXDBEdit1;  // START_DATA
    TKXDBEdit* KXDBEdit2;  // END_DATA
    TKXDBEdit* KXDBEdit3;  // CHARGE_PRICE
    TKXDBEdit* KXDBEdit4;  // NOTE

    void FormShow() override;
    bool FormCloseQuery() override;
    void button_addClick() override;

private:
    void QueryBeforePost();

    bool m_lossAsked = false;
};
