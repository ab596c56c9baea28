#pragma once
// The charge-item editor: edits the rows of the charge-items window's list. The type is chosen
// only through the charge-type picker; the formula is set through its own button while browsing.

#include "framework/KXBasePopEditShowForm.h"

class QLabel;
class TKXComboEdit;
class TKXDBComboBox;
class TKXDBEdit;
class TSelectChargeTypeForm;

class TEditChargeItemForm : public TKXBasePopEditShowForm {
    Q_OBJECT
public:
    explicit TEditChargeItemForm(QWidget* owner = nullptr);

    // Set by the opener before showing.
    TSelectChargeTypeForm* TypePicker = nullptr;
    QString NodeId;    // the selected tree node
    QString NodeName;
    bool AutoAdd = false;
    bool AutoEdit = false;

    TKXComboEdit* KXComboEdit1;  // the type's name, its button the picker
    TKXDBEdit* KXDBEdit1;        // CHARGE_ITEM_NAME
    TKXDBComboBox* KXDBComboBox1;  // CHARGE_CYCLE
    TKXDBEdit* KXDBEdit2;        // CHARGE_PRICE
    TKXDBEdit* KXDBEdit3;        // CHARGE_EXPLAIN
    TKXDBEdit* KXDBEdit4;        // CHARGE_MIN_NUMBER
    TKXDBEdit* KXDBEdit5;        // CHARGE_MODULUS
    TKXDBEdit* KXDBEdit6;        // CHARGE_ITEM_ORDER
    TKXDBEdit* KXDBEdit7;        // NOTE
    QLabel* PathLabel;
    QLabel* FormulaLabel;
    QPushButton* Button_formula;

    void FormShow() override;
    void Button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_saveClick() override;
    void button_cancelClick() override;
    void button1_firstClick() override;
    void button1_priorClick() override;
    void button1_nextClick() override;
    void button1_lastClick() override;

    void KXComboEdit1ButtonClick();
    void Button_formulaClick();
    // The path label, the type box, the formula display and the formula button, as the record stands.
    void RefreshRecordView();

    // Deletes the current item of `items` after the question; shared with the window's delete.
    static void DeleteCurrentItem(TKXQuery& items);
};
