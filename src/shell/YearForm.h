#pragma once
// Asks for the four-digit year whose cash-book records are deleted. Esc cancels like 关闭.

#include <QDialog>
#include <QString>

class QPushButton;
class TKXEdit;

class TYearForm : public QDialog {
    Q_OBJECT
public:
    explicit TYearForm(QWidget* parent = nullptr);

    // The year typed, without surrounding blanks.
    QString Year() const;

    TKXEdit* YearEdit;
    QPushButton* Button_ok;
    QPushButton* Button_Close;

private:
    void FormCreate();
    void Button_okClick();
};
