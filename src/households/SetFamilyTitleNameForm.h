#pragma once
// Renames the household module: the title stands in every caption and message of the members'
// windows, and title + "查询" names the family query program, its menu item and its panel label.
// A rename the database refuses is reported and changes nothing.

#include <QDialog>
#include <QString>

class QPushButton;
class TKXEdit;

class TSetFamilyTitleNameForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetFamilyTitleNameForm(QWidget* parent = nullptr);

    TKXEdit* KXEdit1;
    QPushButton* Button_ok;
    QPushButton* Button_Close;

    // Set by the opener: the title as it stands.
    QString OldTitle;

    void Button_okClick();

protected:
    void showEvent(QShowEvent* event) override;
};

// The title's bytes, nine Chinese characters.
inline constexpr int kFamilyTitleBytes = 18;
