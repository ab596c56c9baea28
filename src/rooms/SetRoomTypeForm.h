#pragma once
// The name and order number of one property project. The caller fills the two edits, runs the
// dialog and reads them back after OK.

#include <QDialog>

class QPushButton;
class TKXEdit;

class TSetRoomTypeForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetRoomTypeForm(QWidget* parent = nullptr);

    TKXEdit* KXEdit2;  // project name
    TKXEdit* KXEdit1;  // order number
    QPushButton* Button_ok;
    QPushButton* Button_Close;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void Button_okClick();
};
