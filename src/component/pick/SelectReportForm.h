#pragma once
// One of three print choices; the caller may re-caption or hide them and reads which is checked.

#include <QDialog>

class QRadioButton;

class TSelectReportForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectReportForm(QWidget* parent = nullptr);

    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;

private:
    void Button_okClick();
};
