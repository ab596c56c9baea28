#pragma once
// The cash-book records window: the income and expense type tree beside the records of the chosen
// type and every type below it that match the find, each with its own balance. Records are added
// and changed in the record editor, moved to another type, audited into the month ledger one by
// one or in a batch, deleted in a batch while unaudited, and printed.

#include "component/kind/ModuleListWindow.h"

#include <memory>

class TDeptPicker;
class TEmployeePicker;
class TKXThread;
class TSelectMoneyTypeForm;

inline constexpr const char* kMoneyIntoOutFormKey = "MoneyIntoOutForm";

class TMoneyIntoOutForm : public TModuleListWindow {
    Q_OBJECT
public:
    explicit TMoneyIntoOutForm(QWidget* owner = nullptr);
    ~TMoneyIntoOutForm() override;

    QToolButton* Button_Move;  // "移动"
    TKXThread* KXThread;
    bool AutoNumbering = false;

    // Made on first use, kept while the window lives and handed to the editor.
    TSelectMoneyTypeForm& TypePicker();
    TEmployeePicker* KeptEmployeePicker();
    TDeptPicker* DeptPicker();

    void FormCreate() override;
    void FormShow() override;
    // "批处理": the batch audit or the batch delete of the listed records.
    void button_saveClick() override;
    void button_printClick() override;
    void Button_MoveClick();
    void BatchAudit();
    void BatchDelete();

signals:
    // After each record the batch audit passed (1 for the first).
    void batchRecordDone(int done);

protected:
    void OpenEditor(bool add) override;
    void AuditCurrent() override;
    TPopupWindowEvent FindPopup(TFieldsDataArray fields) override;

private:
    // What a batch passed over, "number\nreason" each, in the message window; nothing when none.
    static void showPassedOver(const QStringList& passedOver);

    std::unique_ptr<TSelectMoneyTypeForm> m_typePicker;
    std::unique_ptr<TDeptPicker> m_deptPicker;
};
