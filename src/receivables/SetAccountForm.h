#pragma once
// The ledgers' settings dialog: five check boxes, each stored at once in the option store and in
// the program-wide ledger options; closing tells whether any option changed.

#include <QDialog>

class QCheckBox;
class QPushButton;

class TSetAccountForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetAccountForm(QWidget* parent = nullptr);

    QCheckBox* CheckBox1;  // 显示计量仪表数
    QCheckBox* CheckBox2;  // 显示计量仪表走表量
    QCheckBox* CheckBox3;  // 打印计量仪表表数
    QCheckBox* CheckBox4;  // 打印计量仪表用量
    QCheckBox* CheckBox5;  // 打印计量仪表收费金额
    QPushButton* Button_Close;

    // Whether the options differ from those the dialog was shown with.
    bool Changed() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void store(int box, bool on);
    bool m_shown[5] = {};
};
