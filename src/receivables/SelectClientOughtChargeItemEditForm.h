#pragma once
// The receivables of one room, from the rooms window (and the status map's room editor): listed,
// added and changed in the receivable editor with the room fixed, audited and deleted on their
// stored status; the move buttons step through the caller's rooms.

#include "component/window/SubjectListForm.h"
#include "foundation/CodedTree.h"

// The print index of one room's receivables.
inline constexpr const char* kSelectClientOughtChargeItemPrintIndex = "SelectClientOughtChargeItem";

class QPushButton;
class TKXQuery;
class TSelectChargeItemEditForm;
class TSelectChargeTypeForm;

class TSelectClientOughtChargeItemEditForm : public TSubjectListForm {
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

    QPushButton* button_Pay;  // 收费明细: the bill lines that paid the current receivable
    QPushButton* Button_Exp;

    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_findClick() override;
    void button_OkClick() override;
    void Button_PrintClick() override;
    void DBGridDblClick() override;

    void OpenList() override;
    void button_PayClick();

protected:
    TDataSet* Subjects() const override;
    // The rooms step and their receivables load again; at either end it says so first.
    void Step(int move) override;

private:
    void OpenEditor(bool add);
    QString RoomText() const;
};
