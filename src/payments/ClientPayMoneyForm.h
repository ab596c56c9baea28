#pragma once
// The bills window: the bills of the rooms of the project chosen in the tree that match the find
// condition. Bills are written in the bill editor; their status changes with "审核收款" on the
// stored status; a batch moves or deletes the listed bills over their keys as listed.

#include "foundation/FormDecimals.h"
#include "framework/KXDForm.h"
#include "payments/BillHeadQuery.h"

#include <memory>

class QPushButton;
class QToolButton;
class QTreeWidgetItem;
class TEmployeePicker;
class TFindFormDialog;
class TKX3DLabel;
class TKXNDBGrid;
class TKXTreeView;
class TSelectChargeItemEditForm;
class TSelectRegionRoomForm;

inline constexpr const char* kClientPayMoneyFormKey = "ClientPayMoneyForm";

class TClientPayMoneyForm : public TKXDForm {
    Q_OBJECT
public:
    explicit TClientPayMoneyForm(QWidget* owner = nullptr);
    ~TClientPayMoneyForm() override;

    TKXTreeView* KXTreeView;
    TKX3DLabel* KX3DLabel1;
    TKXNDBGrid* DBGrid1;
    TFindFormDialog* FindFormDialog;
    QToolButton* button_batch;  // 批处理
    QToolButton* button_set;    // 设置
    QPushButton* Button_Room;   // 物业资料

    QString ProjectId;
    QString ProjectName;
    QString FindCondition;
    QVariantList FindValues;
    QString SortOrder;
    FormDecimals Decimals;
    BillOptions Options;

    std::unique_ptr<TSelectChargeItemEditForm> ChargeItemPicker;
    std::unique_ptr<TEmployeePicker> EmployeePicker;
    std::unique_ptr<TSelectRegionRoomForm> RoomPicker;

    void FormCreate() override;
    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_findClick() override;
    void button_checkClick() override;
    void button_printClick() override;
    void button_batchClick();

    void RefreshList(bool force = false);
    void BatchSetBillStatus();
    void BatchDeleteBills();

private:
    void KXTreeViewChange(QTreeWidgetItem* node);
    bool RunFind();
    void OpenEditor(int mode);
    bool MaySeeAll() const;
    QString RoomText() const;
    void Button_RoomClick();

    QString m_listedProjectId;
    bool m_loading = true;
    bool m_editorOpen = false;
};
