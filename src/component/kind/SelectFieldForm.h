#pragma once
// The slot dialog "字段选择窗口": the caption, the pool column and the input way of one slot of a
// kind's design. "确定" runs the model's checks and write; "关闭", Esc and the close box leave
// without any change.

#include "component/kind/SlotDialogModel.h"
#include "foundation/ValueCheck.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class TKXComboBox;
class TKXEdit;

class TSelectFieldForm : public QDialog {
    Q_OBJECT
public:
    TSelectFieldForm(const KindSpec& kind, int slot, const SlotDialogInput& input, QWidget* parent = nullptr);

    TKXEdit* KXEdit1;
    TKXComboBox* KXComboBox1;
    TKXComboBox* KXComboBox2;
    QCheckBox* CheckBox1;
    QPushButton* Button_ok;
    QPushButton* Button_Close;

    // Valid after the dialog ended with OK.
    const SlotDialogResult& Result() const { return m_result; }

    void FormShow();
    void Button_okClick();
    void KXComboBox1Change();

protected:
    void showEvent(QShowEvent* event) override;

private:
    SlotDialogState state() const;
    void showState(const SlotDialogState& state);

    SlotDialogModel m_model;
    SlotDialogResult m_result;
    ValueColumn m_captionColumn;
    bool m_showing = false;
};
