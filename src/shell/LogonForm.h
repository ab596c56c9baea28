#pragma once
// The log-on dialog: the user by id or name and the password, checked against the stored
// verifier. Three wrong tries are answered and the fourth closes the dialog as cancelled; a user
// whose right of use was withdrawn is refused. On success the session's user globals are set.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TLogonForm : public QDialog {
    Q_OBJECT
public:
    explicit TLogonForm(QWidget* parent = nullptr);

    int failedTries() const { return m_failedTries; }

public slots:
    void ButtonOKClick();
    void ButtonCancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();

    QLabel* LongNameLabel;
    QLabel* LongPasswordLabel;
    QComboBox* UserIDBox;
    QLineEdit* PasswordEdit;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    int m_failedTries = 0;
};
