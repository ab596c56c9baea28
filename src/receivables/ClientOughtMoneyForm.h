#pragma once
// The receivables window: the receivables of the rooms of the project chosen in the tree that
// match the find condition. Receivables are added and changed in the receivable editor, audited
// and deleted one at a time on their stored status, and a period's receivables of an item are
// generated for the chosen project in a batch.

#include "foundation/FormDecimals.h"
#include "rooms/ProjectListForm.h"

#include <memory>

class QPushButton;
class QToolButton;
class TSelectChargeItemEditForm;
class TSelectChargeTypeForm;
class TSelectRegionRoomForm;

inline constexpr const char* kClientOughtMoneyFormKey = "ClientOughtMoneyForm";

class TClientOughtMoneyForm : public TProjectListForm {
    Q_OBJECT
public:
    explicit TClientOughtMoneyForm(QWidget* owner = nullptr);
    ~TClientOughtMoneyForm() override;

    QToolButton* button_batch;  // 批处理
    QPushButton* Button_Pay;    // 收费明细
    QPushButton* Button_Exp;    // 计算公式显示

    FormDecimals Decimals;

    std::unique_ptr<TSelectChargeItemEditForm> ChargeItemPicker;
    std::unique_ptr<TSelectChargeTypeForm> ChargeTypePicker;
    std::unique_ptr<TSelectRegionRoomForm> RoomPicker;

    void FormCreate() override;
    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_checkClick() override;
    void button_printClick() override;
    void button_batchClick();

    void GenerateBatch();
    void AuditBatch();
    void DeleteBatch();

protected:
    QString ListSelect(const SqlDialect& dialect) const override;
    ColumnSet SortChoices() const override;
    QString DefaultOrder() const override;

private:
    void OpenEditor(bool add);
    QString RoomText() const;
    void Button_ExpClick();
};
