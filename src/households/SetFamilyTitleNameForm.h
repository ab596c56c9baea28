#pragma once
// Renames the household module: the title stands in every caption and message of the members'
// windows, and title + "查询" names the family query program, its menu item and its panel label.
// A rename the database refuses is reported and changes nothing.

#include "component/dialog/SetTitleNameForm.h"

class TSetFamilyTitleNameForm : public TSetTitleNameForm {
    Q_OBJECT
public:
    explicit TSetFamilyTitleNameForm(QWidget* parent = nullptr);

    // Set by the opener: the title as it stands.
    QString OldTitle;

protected:
    void showEvent(QShowEvent* event) override;
    bool SaveTitle(const QString& title) override;
    int TitleBytes() const override;
};

// The title's bytes, nine Chinese characters.
inline constexpr int kFamilyTitleBytes = 18;
