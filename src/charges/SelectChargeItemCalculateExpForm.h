#pragma once
// The read-only display of a charge item's formula: the text of its charge code and of its loss
// code, each on its own panel.

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class TSelectChargeItemCalculateExpForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectChargeItemCalculateExpForm(QWidget* parent = nullptr);

    void SetCalculateExp(const QString& calculateExp);
    // The texts shown, in order.
    QStringList ShownTexts() const;

    QPushButton* Button_close;

private:
    QList<QLabel*> m_panels;
};
