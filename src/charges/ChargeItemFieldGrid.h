#pragma once
// The bound controls of a charge item's fields, placed caption beside control, a given number of
// pairs a row, and the formula's button and display; the item editor and the item picker are
// built with it.

#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class TDataSource;
class TKXDBComboBox;
class TKXDBEdit;

class ChargeItemFieldGrid {
public:
    ChargeItemFieldGrid(QWidget* parent, TDataSource* source, int pairsPerRow);

    QGridLayout* layout;

    void place(const QString& caption, QWidget* control);
    TKXDBEdit* edit(const char* name, const char* field, const QString& caption);
    // CHARGE_CYCLE, a drop-down of "1个月" to "12个月".
    TKXDBComboBox* cycleBox(const char* name);
    // Made, not placed: the formula button "计算公式选择" and the formula display.
    QPushButton* formulaButton();
    QLabel* formulaLabel();

private:
    QWidget* m_parent;
    TDataSource* m_source;
    int m_pairsPerRow;
    int m_placed = 0;
};
