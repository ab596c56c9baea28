#pragma once
// Shows a list of messages the caller fills in, and saves it as a text file.

#include <QDialog>
#include <QString>

class QFileDialog;
class QPlainTextEdit;
class QPushButton;

class TErrorMsgForm : public QDialog {
    Q_OBJECT
public:
    explicit TErrorMsgForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* Button_Save;
    QPushButton* Button_Close;
    QString DefaultFileName;

private:
    void Button_SaveClick();
};
