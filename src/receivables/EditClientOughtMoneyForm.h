#pragma once
// The receivable editor: adds and changes the receivables of its creator's list in place. A
// receivable is made from one of the room's fixed charge items (its figures copied) or from a
// catalogue item; quantity, amount and owed money follow the charging core as the figures are
// typed; the paid money is the cash desk's. Saving checks the fixed item's dates; the audit moves
// the fixed item's last charged period.

#include "framework/KXBasePopEditShowForm.h"

#include <QList>
#include <QString>
#include <utility>

class QLabel;
class QPushButton;
class TKX3DLabel;
class TKXDBComboEdit;
class TKXDBEdit;
class TSelectChargeItemEditForm;
class TSelectChargeTypeForm;
class TSelectRegionRoomForm;

class TEditClientOughtMoneyForm : public TKXBasePopEditShowForm {
    Q_OBJECT
public:
    explicit TEditClientOughtMoneyForm(QWidget* owner = nullptr);

    // Set by the creator before showing (SourceQuery and Rights of the base too).
    TSelectRegionRoomForm* RoomPicker = nullptr;
    TSelectChargeItemEditForm* ChargeItemPicker = nullptr;
    TSelectChargeTypeForm* ChargeTypePicker = nullptr;
    int DecimalNumber = 2;
    QString SetAbandon = "四舍五入";
    bool AddOnShow = false;
    // Set by a window of one room: the room every added receivable belongs to (ROOM_RECORD_ID,
    // ROOM_ADD, ROOM_ID, CLIENT_NAME), so that no room is chosen and no period carried over.
    QList<std::pair<QString, QString>> PresetRoom;

    TKX3DLabel* Label24;  // the room
    QLabel* Panel3;       // the status
    TKXDBEdit* KXDBEdit4;             // CLIENT_NAME
    TKXDBComboEdit* KXDBComboEdit3;   // CHARGE_MONTH
    TKXDBComboEdit* KXDBComboEdit13;  // CHARGE_ITEM_NAME
    TKXDBComboEdit* KXDBComboEdit9;   // CHARGE_TYPE_NAME
    TKXDBComboEdit* KXDBComboEdit6;   // CHARGE_START_DATE
    TKXDBComboEdit* KXDBComboEdit14;  // CHARGE_END_DATE
    TKXDBComboEdit* KXDBComboEdit2;   // CHARGE_LIMIT_DATE
    TKXDBEdit* KXDBEdit79;            // CHARGE_START_DATA
    TKXDBEdit* KXDBEdit80;            // CHARGE_END_DATA
    TKXDBEdit* KXDBEdit81;            // CHARGE_MOVE_DATA
    TKXDBEdit* KXDBEdit82;            // CHARGE_WEAR
    TKXDBEdit* KXDBEdit5;             // CHARGE_MIN_NUMBER
    TKXDBEdit* KXDBEdit13;            // CHARGE_MONTH_NUMBER
    TKXDBEdit* KXDBEdit101;           // CHARGE_SUM_DATA
    TKXDBEdit* KXDBEdit83;            // CHARGE_PRICE
    TKXDBEdit* KXDBEdit99;            // CHARGE_MONEY
    TKXDBEdit* KXDBEdit1;             // CHARGE_EXPLAIN
    TKXDBEdit* KXDBEdit2;             // CHARGE_PAY_MONEY
    TKXDBEdit* KXDBEdit3;             // CHARGE_OWE_MONEY
    TKXDBEdit* KXDBEdit18;            // NOTE
    QPushButton* Button_Room;
    QPushButton* button_Check;

    void FormShow() override;
    void Button_addClick() override;
    void button_editClick() override;
    void button_saveClick() override;
    void button_deleteClick() override;
    void button_cancelClick() override;
    void button1_firstClick() override;
    void button1_priorClick() override;
    void button1_nextClick() override;
    void button1_lastClick() override;

    void Button_RoomClick();
    void button_CheckClick();
    // The item choice: one of the room's fixed items (1) or a catalogue item (2).
    void PickItem(int choice);
    // The live rules, from the figure that changed on.
    enum class Changed { Readings, Usage, Quantity, Money, Owed };
    void Recalculate(Changed from);

private:
    void ShowHeader();
    void LoadFormula();
    void PickMonth();
    void PickType();
    void PickDate(TKXDBComboEdit* box);
    bool Editing() const;
    QString Text(const char* field) const;
    // Every figure the amounts are worked out from reads whole, as its save reads it.
    bool FiguresRead() const;
    void Set(const char* field, const QString& value);

    QString m_formula;
    QString m_coefficient = "0";
};
