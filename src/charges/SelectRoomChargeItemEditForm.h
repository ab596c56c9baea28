#pragma once
// A room's fixed charge items: the room's items in a grid over their fields, added, changed and
// deleted here. The item is chosen from the catalogue; usage, loss, total and amount follow the
// fields as they are typed, and the save prices the row by the one pricing rule. The room buttons
// move through the caller's room list.

#include "component/kind/DesignedColumns.h"
#include "framework/KXBasePopForm.h"

#include <QStringList>
#include <memory>

class QLabel;
class TKXDBComboBox;
class TKXDBComboEdit;
class TKXDBEdit;
class TKXNDBGrid;
class TSelectChargeItemEditForm;
class TSelectChargeTypeForm;
class RoomItemFieldPricing;

inline constexpr const char* kSelectRoomChargeItemEditLayoutKey = "SelectRoomChargeItemEdit";

class TSelectRoomChargeItemEditForm : public TKXBasePopForm {
    Q_OBJECT
public:
    explicit TSelectRoomChargeItemEditForm(QWidget* owner = nullptr);
    ~TSelectRoomChargeItemEditForm() override;

    // Set by the caller before showing: its room list on the room shown, and the pickers it keeps.
    TKXQuery* RoomQuery = nullptr;
    TSelectChargeTypeForm* ChargeTypePicker = nullptr;
    TSelectChargeItemEditForm* ChargeItemPicker = nullptr;
    // The caller's print fields of its room list, handed to the print as the master's; without
    // them the room's address, number and client.
    const TPrintFieldsArray* RoomPrintFields = nullptr;
    int DecimalNumber = 2;  // the caller's decimals and rounding mode for amounts
    QString SetAbandon = "四舍五入";

    QLabel* HeaderLabel;
    TKXNDBGrid* DBGrid1;
    TKXDBComboEdit* ItemEdit;   // CHARGE_ITEM_NAME, its button picks the catalogue item
    TKXDBComboEdit* TypeEdit;   // CHARGE_TYPE_NAME, its button picks the type
    TKXDBComboBox* CycleBox;    // CHARGE_CYCLE
    QList<TKXDBComboEdit*> DateEdits;  // start, end, last start, last end, reminder
    QPushButton* Button_first;
    QPushButton* Button_prior;
    QPushButton* Button_next;
    QPushButton* Button_last;
    QPushButton* Button_pay;  // the current item's bill lines
    QPushButton* Button_formula;

    void FormShow() override;
    void Button_addClick() override;
    void button_editClick() override;
    void button_saveClick() override;
    // The room and its items through the print dialog, master and detail.
    void Button_PrintClick() override;

    void ItemEditButtonClick();
    void TypeEditButtonClick();
    void Button_formulaClick();
    void MoveRoom(int move);  // a TNavMove

private:
    void ShowRoom();
    void QueryBeforePost();

    std::unique_ptr<RoomItemFieldPricing> m_pricing;
};
