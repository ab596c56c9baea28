#pragma once
// The charging settings window: the late-fee rate and whether small change (jiao or fen) is carried
// over to the next bill. "保存F3" stores all of them together and closes; a failed store keeps the
// window open. "关闭F12", Esc and the close box store nothing.

#include <QDialog>

class QCheckBox;
class QPushButton;
class TKXEdit;

class TSetNoteForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetNoteForm(QWidget* parent = nullptr);

    TKXEdit* KXEdit1;      // the rate
    QCheckBox* CheckBox1;  // 自动计算滞纳金, not shown
    QCheckBox* CheckBox2;  // 角零钱自动结转
    QCheckBox* CheckBox3;  // 分零钱自动结转
    QPushButton* Button_save;
    QPushButton* Button_close;

private:
    void Button_saveClick();
};
