/*
 * Confirms one condition at once: the boxes go through the shared builder and the resulting text
 * is kept for the dialog to read after the window closes. Only a successful confirmation replaces
 * that text.
 */
#include "component/find/KXFindSimpleForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

TKXFindSimpleForm::TKXFindSimpleForm(QWidget* parent) : FindFormBase(parent, true)
{
    setObjectName("KXFindSimpleForm");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{SureButton, AllDataButton, CloseButton})
        buttons->addWidget(w);
    static_cast<QGridLayout*>(layout())->addLayout(buttons, 3, 0, 1, 2);
}

bool TKXFindSimpleForm::fieldBoxEmpty() const { return ComboBox1->currentIndex() < 0; }

void TKXFindSimpleForm::SureButtonClick()
{
    setAllData(false);
    const FindConditionResult built = buildChosenCondition();
    // A refused input keeps the window open and the earlier condition unchanged, though the
    // all-data flag is already off.
    if (!built.ok)
        return;
    m_condition = built.condition;
    accept();
}

void TKXFindSimpleForm::AllDataButtonClick()
{
    // The stored condition stays, so this flag must be read before it.
    setAllData(true);
    accept();
}
