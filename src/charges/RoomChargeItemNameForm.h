#pragma once
// The meter readings of the rooms' fixed charge items: a project tree on the left and, in the first
// mode, the fixed charge items of every room under the chosen project, found by their fields or by
// whether a paid bill line covers a day; in the second, the project's total meters. Rows are read
// in the meter-reading editor or the total-meter editor; rooms get and lose their items in the
// per-room window.

#include "framework/KXDForm.h"
#include "foundation/SqlHelpers.h"

#include <memory>

class QPushButton;
class QRadioButton;
class QTreeWidgetItem;
class TFindFormDialog;
class TKX3DLabel;
class TKXNDBGrid;
class TKXTreeView;
class TSelectChargeItemEditForm;
class TSelectChargeTypeForm;
class TSelectClientOweMoneyForm;
class TSelectRoomTypeForm;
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
    TFindFormDialog* FindFormDialog;   // the room items'
    TFindFormDialog* TotalFindDialog;  // the total meters'
    QPushButton* Button_room;  // "物业资料"
    QPushButton* Button_pay;   // "收费明细资料"
    QPushButton* Button_history;  // "总表历史数据"
    TKXNDBGrid* DBGrid2;       // the total meters
    TKXQuery* TotalQuery;
    TUpdateSql UpdateSQL2;
    QRadioButton* RadioRoomItems;
    QRadioButton* RadioTotalMeters;

    QString ProjectId;
    QString FindCondition;
    SqlParams FindValues;
    QString TotalFindCondition;
    SqlParams TotalFindValues;
    int DecimalNumber = 1;
    QString SetAbandon = "四舍五入";

    void FormCreate() override;
    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_findClick() override;
    // The shown list through the print dialog, exported with its usage and money totals.
    void button_printClick() override;
    void Button_roomClick();
    void Button_historyClick();

    bool TotalMeterMode() const;

private:
    bool RunFind();
    void RefreshList();
    void SwitchMode();
    SqlCondition ProjectFilter() const;
    void OpenTotalMeterEditor(bool add);
    void KXTreeViewChange(QTreeWidgetItem* node);
    bool PickPaymentDay(QString& shown, SqlCondition& condition, const QString& field);
    TSelectChargeItemEditForm& ItemPicker();
    TSelectChargeTypeForm& TypePicker();

    QString m_roomFindText = "查找条件：";
    QString m_totalFindText = "查找条件：";

    bool m_loading = true;
    std::unique_ptr<TSelectClientOweMoneyForm> m_dayDialog;
    std::unique_ptr<TSelectChargeItemEditForm> m_itemPicker;
    std::unique_ptr<TSelectChargeTypeForm> m_typePicker;
    std::unique_ptr<TSelectRoomTypeForm> m_projectPicker;
};
