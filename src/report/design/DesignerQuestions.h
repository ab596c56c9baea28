#pragma once
// The designer's two questions: the title of a template saved into the database, and whether to
// save a changed template before the window closes.

#include <QDialog>

class QLineEdit;

class TSavePrintTableForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTitleLimit = 50;
    explicit TSavePrintTableForm(QWidget* parent = nullptr);
    QLineEdit* KXEdit1;
    QString Title() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void confirm();
};

inline constexpr const char* kSaveQuestion = "保存报表按“是”，不保存报表按“否”，取消本次操作按“取消”";

class TDesignerCloseQuestion : public QDialog {
    Q_OBJECT
public:
    enum Answer { Cancel = 0, Yes = 1, No = 2 };
    explicit TDesignerCloseQuestion(QWidget* parent = nullptr);
};
