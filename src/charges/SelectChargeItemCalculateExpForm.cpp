/*
 * Shows a formula as up to two lines of text, each on a coloured panel. The constructor builds
 * both panels hidden; SetCalculateExp then fills and shows as many as the formula has lines, and
 * may be called again for another formula.
 */
#include "charges/SelectChargeItemCalculateExpForm.h"

#include "charges/ChargeFormulaTexts.h"
#include "foundation/SessionAppearance.h"
#include "framework/FormControls.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TSelectChargeItemCalculateExpForm::TSelectChargeItemCalculateExpForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectChargeItemCalculateExpForm");
    setWindowTitle("物业计算公式显示窗口");
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QString("Panel%1").arg(i + 1));
        // Without this the label would not paint the Window colour set below.
        panel->setAutoFillBackground(true);
        panel->setWordWrap(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, ColourFromTColor(GBrowseColor));
        panel->setPalette(palette);
        panel->hide();
        m_panels << panel;
        layout->addWidget(panel);
    }
    Button_close = new QPushButton("关闭[F12]", this);
    Button_close->setObjectName("Button_close");
    connect(Button_close, &QPushButton::clicked, this, &QDialog::reject);
    // Goes through the button's click, so the key does nothing while the button is disabled.
    connect(new QShortcut(Qt::Key_F12, this), &QShortcut::activated, Button_close, &QPushButton::click);
    layout->addWidget(Button_close, 0, Qt::AlignHCenter);
}

void TSelectChargeItemCalculateExpForm::SetCalculateExp(const QString& calculateExp)
{
    const QStringList lines = FormulaDisplayLines(calculateExp);
    for (int i = 0; i < m_panels.size(); ++i) {
        // value() gives an empty string past the end, so with one line the second panel is emptied
        // and hidden.
        m_panels[i]->setText(lines.value(i));
        m_panels[i]->setVisible(i < lines.size());
    }
}

QStringList TSelectChargeItemCalculateExpForm::ShownTexts() const
{
    QStringList texts;
    for (QLabel* panel : m_panels)
        if (!panel->isHidden())
            texts << panel->text();
    return texts;
}
