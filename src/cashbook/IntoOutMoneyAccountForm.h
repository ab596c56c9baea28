#pragma once
// The month ledger: beside the first-level types, the ledger rows of the chosen type (of every
// type at the root) that match the find, in month order. Rows are added and corrected by hand in
// the ledger editor, audited to close their month, deleted while no audited record lies in their
// range, and open the audited records behind them.

#include "cashbook/MoneyTreeListForm.h"
#include "component/kind/DesignedColumns.h"

#include <memory>

class TKXThread;
class TSelectMoneyMonthForm;
class TSelectMoneyTypeRootForm;

inline constexpr const char* kIntoOutMoneyAccountFormKey = "IntoOutMoneyAccountForm";

// The ledger's print fields: its shown columns, in order.
TPrintFieldsArray IntoOutMoneyAccountPrintFields();

class TIntoOutMoneyAccountForm : public TMoneyTreeListForm {
    Q_OBJECT
public:
    explicit TIntoOutMoneyAccountForm(QWidget* owner = nullptr);
    ~TIntoOutMoneyAccountForm() override;

    QPushButton* SpeedButton1;  // "收支明细资料"
    TKXThread* KXThread;
    QString LastTypeId;

    void FormCreate() override;
    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_findClick() override;
    void button_checkClick() override;
    void button_printClick() override;
    // "批处理": the batch audit or the batch delete of the listed rows.
    void button_saveClick() override;
    void BatchAudit();
    void BatchDelete();
    // "设 置": the closing day.
    void Button_OtherClick() override;
    void SpeedButton1Click();
    // The editor on the row clicked.
    void DBGrid1DblClick();
    void RefreshList();

protected:
    void RefreshRows() override { RefreshList(); }
    void RowsButtonClick() override { SpeedButton1Click(); }

signals:
    // After each row the batch audit passed (1 for the first).
    void batchRowDone(int done);

private:
    void OpenEditor(bool add);

    std::unique_ptr<TSelectMoneyMonthForm> m_monthPicker;
    std::unique_ptr<TSelectMoneyTypeRootForm> m_typePicker;
};
