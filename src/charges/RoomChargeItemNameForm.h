#pragma once
// The meter readings of the rooms' fixed charge items: a project tree on the left and the fixed
// charge items of every room under the chosen project, found by their fields or by whether a
// paid bill line covers a day. Rows are read in the meter-reading editor, one after the other;
// rooms get and lose their items in the per-room window.

#include "framework/KXDForm.h"
#include "foundation/SqlHelpers.h"

#include <memory>

class QPushButton;
class QTreeWidgetItem;
class TFindFormDialog;
class TKX3DLabel;
class TKXNDBGrid;
class TKXTreeView;
class TSelectClientOweMoneyForm;
struct SqlCondition;

inline constexpr const char* kRoomChargeItemNameFormKey = "RoomChargeItemNameForm";

class TRoomChargeItemNameForm : public TKXDForm {
    Q_OBJECT
public:
    explicit TRoomChargeItemNameForm(QWidget* owner = nullptr);
    ~TRoomChargeItemNameForm() override;

    TKXTreeView* KXTreeView;
    TKXNDBGrid* DBGrid1;
    TKX3DLabel* KX3DLabel1;
    TFindFormDialog* FindFormDialog;
    QPushButton* Button_room;  // "物业资料"

    QString ProjectId;
    QString FindCondition;
    SqlParams FindValues;
    int DecimalNumber = 1;
    QString SetAbandon = "四舍五入";

    void FormCreate() override;
    void FormShow() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_findClick() override;
    void Button_roomClick();

private:
    bool RunFind();
    void RefreshList();
    void KXTreeViewChange(QTreeWidgetItem* node);
    bool PickPaymentDay(QString& shown, SqlCondition& condition, const QString& field);

    bool m_loading = true;
    std::unique_ptr<TSelectClientOweMoneyForm> m_dayDialog;
};
