#pragma once
// The charge period dialog: the period typed, or one of the working date's month, quarter and year
// ("2024年05月", "2024二季度", "2024年度"). Only an empty text is refused; Esc confirms like OK.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

class QLabel;
class QPushButton;
class TKXComboBox;

class TSelectMonthForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectMonthForm(QWidget* parent = nullptr);

    QLabel* Label1;
    TKXComboBox* KXComboBox1;
    QPushButton* Button_ok;
    QPushButton* Button_Close;

    // The trimmed text confirmed.
    QString Result;

    void SetText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Button_okClick();
};

// The three periods offered for a working date "yyyy-MM-dd".
QStringList SuggestedPeriods(const QString& workingDate);

// Runs the dialog for a period box: "费用年月输入窗口" over "费用年月" starting at `current`; the
// confirmed text, or nothing when closed.
std::optional<QString> PickChargeMonth(const QString& current, QWidget* parent = nullptr);
