#pragma once
// The receivables of one room, from the rooms window (and the status map's room editor): listed,
// added and changed in the receivable editor with the room fixed, audited and deleted on their
// stored status; the move buttons step through the caller's rooms.

#include "component/window/KXAppPopForm.h"
#include "foundation/CodedTree.h"
#include "framework/KXQueryTypes.h"

// The print index of one room's receivables.
inline constexpr const char* kSelectClientOughtChargeItemPrintIndex = "SelectClientOughtChargeItem";

class QPushButton;
class TFindFormDialog;
class TKX3DLabel;
class TKXQuery;
class TSelectChargeItemEditForm;
class TSelectChargeTypeForm;

class TSelectClientOughtChargeItemEditForm : public TKXAppPopForm {
    Q_OBJECT
public:
    explicit TSelectClientOughtChargeItemEditForm(QWidget* owner = nullptr);

    // Set by the caller before showing (Rights of the base too).
    TKXQuery* RoomQuery = nullptr;
    TSelectChargeTypeForm* ChargeTypePicker = nullptr;
    TSelectChargeItemEditForm* ChargeItemPicker = nullptr;
    int DecimalNumber = 2;
    QString SetAbandon = "四舍五入";
    // The viewer of a statistics row: nothing is changed, and the rows are the receivables of the
    // row's room and occupant under the opener's condition.
    bool ReadOnly = false;
    bool MatchClientName = false;
    SqlCondition Condition;

    TKX3DLabel* KX3DLabel1;   // the room
    TKX3DLabel* KX3DLabel2;   // the find condition
    TFindFormDialog* FindFormDialog;
    QPushButton* button1_first;
    QPushButton* button1_prior;
    QPushButton* button1_next;
    QPushButton* button1_last;
    QPushButton* button_Pay;  // 收费明细: the bill lines that paid the current receivable
    QPushButton* Button_Exp;
    QString FindCondition;
    QVariantList FindValues;

    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_findClick() override;
    void button_OkClick() override;
    void Button_PrintClick() override;
    void DBGridDblClick() override;

    void OpenRoomReceivables();
    void button_PayClick();

private:
    void OpenEditor(bool add);
    void StepRoom(int move);
    QString RoomText() const;
};
