#pragma once
// The logged-on user changes their own password: the old one is checked against the stored
// verifier, the new one typed twice and stored as a new verifier.

#include <QWidget>

class QLineEdit;
class QPushButton;

inline constexpr const char* kPasswordChangeFormKey = "PasswordChangeForm";

class TPasswordChangeForm : public QWidget {
    Q_OBJECT
public:
    // A window that frees itself when closed and stays on top of its owner's windows.
    explicit TPasswordChangeForm(QWidget* owner = nullptr);

public slots:
    void Button_okClick();
    void Button_CloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* KXEdit1;  // new password
    QLineEdit* KXEdit2;  // new password again
    QLineEdit* KXEdit3;  // old password
    QPushButton* Button_ok;
    QPushButton* Button_Close;
};
