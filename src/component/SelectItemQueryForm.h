#pragma once
// The option window: a radio group of options above "确定" and "关闭"; the answer is the chosen
// option's number counted from 1, or 0 when the window was closed.

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QPushButton;

class TSelectItemQueryForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectItemQueryForm(QWidget* parent = nullptr);

    // The options in order, with the one at `selected` (from 0) chosen.
    void setOptions(const QStringList& options, int selected);
    int answer() const { return m_answer; }

    QGroupBox* RadioGroup;
    QPushButton* Button_ok;
    QPushButton* Button_Close;

private:
    void Button_okClick();

    QButtonGroup* m_buttons;
    int m_answer = 0;
};

// Shows the options modally under `caption`; the chosen number from 1, 0 when closed.
int ChooseOfItems(const QStringList& options, int selected, const QString& caption);
