#pragma once
// Deletes outdated business records by whole groups: the administrator picks one option, confirms
// it or gives its year or money type, and the option's tables are emptied in one transaction.
// The catalogues stay. Esc and the close box only close the window.

#include "framework/KXPopDialog.h"

#include <memory>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class TKXThread;
class TYearForm;

class TDeleteDataForm : public TKXPopDialog {
    Q_OBJECT
public:
    explicit TDeleteDataForm(QWidget* owner = nullptr);
    ~TDeleteDataForm() override;

    QGroupBox* RadioGroup1;
    QPushButton* Button_ok;
    QPushButton* Button_Close;
    TKXThread* KXThread;

    // The chosen option, -1 when none is.
    int ItemIndex() const;

    void FormCreate() override;
    void FormShow() override;

private:
    void Button_okClick();
    // False when the user gives up; otherwise `value` is what the option's statements bind.
    bool AskForOption(int index, QString& value);

    QButtonGroup* m_items;
    std::unique_ptr<TYearForm> m_yearForm;  // kept with its last year while the window lives
};
