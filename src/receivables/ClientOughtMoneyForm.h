#pragma once
// The receivables window: the receivables of the rooms of the project chosen in the tree that
// match the find condition. Receivables are added and changed in the receivable editor, audited
// and deleted one at a time on their stored status, and a period's receivables of an item are
// generated for the chosen project in a batch.

#include "charges/ChargeListForm.h"

#include <memory>

class QPushButton;
class TSelectChargeTypeForm;

inline constexpr const char* kClientOughtMoneyFormKey = "ClientOughtMoneyForm";

class TClientOughtMoneyForm : public TChargeListForm {
    Q_OBJECT
public:
    explicit TClientOughtMoneyForm(QWidget* owner = nullptr);
    ~TClientOughtMoneyForm() override;

    QPushButton* Button_Pay;  // 收费明细
    QPushButton* Button_Exp;  // 计算公式显示

    std::unique_ptr<TSelectChargeTypeForm> ChargeTypePicker;

    void FormCreate() override;
    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_checkClick() override;
    void button_printClick() override;
    void button_batchClick() override;

    void GenerateBatch();
    void AuditBatch();
    void DeleteBatch();

protected:
    QString ListSelect(const SqlDialect& dialect) const override;
    ColumnSet SortChoices() const override;
    QString DefaultOrder() const override;

private:
    TSelectChargeTypeForm* ChargeTypes();
    void OpenEditor(bool add);
    void Button_ExpClick();
};
