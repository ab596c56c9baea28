#pragma once
// The batch generation window: the period, the charge item, the dates, count and deadline of the
// run and its overrides, kept for the next run; "批量生成" makes the period's receivables of the
// item for every room of the chosen project.

#include "foundation/UserStanding.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TKXComboEdit;
class TKXEdit;
class TSelectChargeItemEditForm;
struct StoredBatchParameters;

class TEditChargeBatchForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditChargeBatchForm(QWidget* parent = nullptr);
    ~TEditChargeBatchForm() override;

    // Set by the caller before showing.
    QString RoomTypeId;
    QString RoomTypeName;
    int Decimals = 2;
    QString RoundMode = "四舍五入";
    // The right the run needs, checked again inside its transaction.
    UserRight WriteRight;
    // The caller's kept charge-item picker; made here when none is handed in.
    TSelectChargeItemEditForm* ChargeItemPicker = nullptr;

    TKXComboEdit* KXDBComboEdit3;   // 费用年月
    TKXComboEdit* KXDBComboEdit13;  // 收费项目
    TKXComboEdit* KXDBComboEdit6;   // 起始日期
    TKXComboEdit* KXDBComboEdit14;  // 终止日期
    TKXEdit* KXDBEdit13;            // 计费次数
    TKXComboEdit* KXDBComboEdit2;   // 交费期限
    TKXEdit* KXDBEdit83;            // 收费价格
    TKXEdit* KXDBEdit1;             // 收费说明
    TKXEdit* KXDBEdit7;             // 分摊系数
    TKXEdit* KXDBEdit82;            // 分摊耗损
    TKXEdit* KXDBEdit18;            // 备注
    QPushButton* button_Check;      // 批量生成
    QPushButton* Button_Exp;        // 计算公式显示
    QPushButton* button_close;

    // The run's period and item, for the caller's list.
    QString RanMonth;
    QString RanItem;

    void button_CheckClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // The typed values that are stored: texts each within the narrower of the columns it goes
    // into, real dates, and numbers read whole within their columns; the first refused is said by
    // name and takes the focus.
    bool typedValuesFit();
    StoredBatchParameters edited() const;
    void showParameters(const StoredBatchParameters& parameters);
    void pickItem();
    void pickDate(TKXComboEdit* box);
    void Button_ExpClick();

    std::unique_ptr<StoredBatchParameters> m_read;
    std::unique_ptr<TSelectChargeItemEditForm> m_ownPicker;
    QString m_chargeTypeId;
};
