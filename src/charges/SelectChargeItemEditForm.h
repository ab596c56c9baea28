#pragma once
// The charge-item picker: the charge-type tree, the items of the selected type and its sub-types,
// and the fields of the current item. "确定" or a double click takes the current item, which
// callers copy from `Query`. A user with the add right adds, changes and deletes items here under
// the charge-items window's record rules; the formula is chosen or deleted in the row being edited
// and stored with its save. Callers keep one picker while they live and show it each time, so the
// tree and the selection stay as the user left them.

#include "component/window/KXAppPopForm.h"

class QLabel;
class QTreeWidgetItem;
class TKXDBComboBox;
class TKXDBEdit;
class TKXTreeView;

inline constexpr const char* kSelectChargeItemLayoutKey = "SelectChargeItem";

class TSelectChargeItemEditForm : public TKXAppPopForm {
    Q_OBJECT
public:
    explicit TSelectChargeItemEditForm(QWidget* owner = nullptr);
    ~TSelectChargeItemEditForm() override;

    TKXTreeView* KXTreeView;
    TKXDBEdit* KXDBEdit1;          // CHARGE_ITEM_NAME
    TKXDBEdit* KXDBEdit2;          // CHARGE_PRICE
    TKXDBEdit* KXDBEdit3;          // CHARGE_EXPLAIN
    TKXDBComboBox* KXDBComboBox1;  // CHARGE_CYCLE
    TKXDBEdit* KXDBEdit4;          // CHARGE_MIN_NUMBER
    TKXDBEdit* KXDBEdit5;          // CHARGE_MODULUS
    TKXDBEdit* KXDBEdit6;          // NOTE
    QLabel* FormulaLabel;
    QPushButton* Button_formula;

    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_saveClick() override;
    void button_OkClick() override;
    void DBGridDblClick() override;
    void Button_formulaClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KXTreeViewChange(QTreeWidgetItem* node);
    // The formula display, the formula button and OK, as the row and its state stand.
    void RefreshRecordView();

    bool m_treePrepared = false;
    QString m_listedNodeId;
};
