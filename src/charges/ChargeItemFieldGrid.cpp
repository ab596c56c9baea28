/*
 * Lays out data-bound controls in a grid, filling it from left to right and then downwards. Each
 * caption and control pair goes through place(), which counts the pairs, so the order of the calls
 * is the order on screen.
 */
#include "charges/ChargeItemFieldGrid.h"

#include "charges/ChargeItemRecords.h"
#include "component/edit/KXDBComboBox.h"
#include "component/edit/KXDBEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// The layout is created without a parent; the caller has to install it in a widget or add it to
// another layout. pairsPerRow must be at least 1, as place() divides by it.
ChargeItemFieldGrid::ChargeItemFieldGrid(QWidget* parent, TDataSource* source, int pairsPerRow)
    : layout(new QGridLayout), m_parent(parent), m_source(source), m_pairsPerRow(pairsPerRow)
{
}

void ChargeItemFieldGrid::place(const QString& caption, QWidget* control)
{
    // A pair takes two grid columns. With 3 pairs a row, the fifth pair (m_placed 4) gets row 1,
    // its caption in column 2 and its control in column 3.
    const int row = m_placed / m_pairsPerRow;
    const int column = (m_placed % m_pairsPerRow) * 2;
    layout->addWidget(new QLabel(caption, m_parent), row, column);
    layout->addWidget(control, row, column + 1);
    ++m_placed;
}

TKXDBEdit* ChargeItemFieldGrid::edit(const char* name, const char* field, const QString& caption)
{
    auto* control = new TKXDBEdit(m_parent);
    control->setObjectName(name);
    control->SetDataField(field);
    control->SetDataSource(m_source);
    place(caption, control);
    return control;
}

TKXDBComboBox* ChargeItemFieldGrid::cycleBox(const char* name)
{
    auto* control = new TKXDBComboBox(m_parent);
    control->setObjectName(name);
    control->addItems(ChargeCycles());
    control->SetDataField("CHARGE_CYCLE");
    control->SetDataSource(m_source);
    place("收费周期", control);
    return control;
}

QPushButton* ChargeItemFieldGrid::formulaButton()
{
    auto* button = new QPushButton("计算公式选择", m_parent);
    button->setObjectName("Button_formula");
    return button;
}

QLabel* ChargeItemFieldGrid::formulaLabel()
{
    auto* label = new QLabel(m_parent);
    label->setObjectName("FormulaLabel");
    // Loss captions can hold long lines, which wrap instead of widening the window.
    label->setWordWrap(true);
    return label;
}
