#pragma once
// The numbering-options window "编号方式设置窗口": which record numbers the system fills in, whether
// bills may be paid short, the money display and the cash-book numbering scheme.

#include <QDialog>

class QCheckBox;
class QRadioButton;
class QButtonGroup;
class QPushButton;

class TSetAutoIDForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetAutoIDForm(QWidget* parent = nullptr);

    QCheckBox* checkBox(int index) const { return m_checks[index]; }  // 0..9, top to bottom
    QButtonGroup* numberingGroup() const { return m_numbering; }
    QPushButton* okButton() const { return m_ok; }

public slots:
    void FormShow();
    void button_okClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* m_checks[10];
    QButtonGroup* m_numbering;
    QPushButton* m_ok;
};
