#pragma once
// Writing a charge item's formula and the texts that name its codes: what the choice dialogs
// offer and what the formula displays show.

#include <QString>
#include <QStringList>

// The stored formula of a choice: the charge code followed by the loss code, 0 for none
// (101 -> "1010", 102 and 203 -> "102203").
QString FormulaOfChoice(int chargeCode, int lossCode);
// Band pricing with the loss part the band window hands back ("" or "0" for none): "106", "106203".
QString BandFormula(const QString& lossPart);
// Characters 4 to 6 of a formula: the loss part as text.
QString LossPartOf(const QString& calculateExp);

struct FormulaChoice {
    int code;
    QString caption;
};
// The four charge formulas the charge dialog offers, and the four loss formulas of the loss dialog
// (their captions are those the formula displays show).
const QList<FormulaChoice>& ChargeFormulaChoices();
const QList<FormulaChoice>& LossFormulaChoices();

// The display lines of a stored formula: its charge code's text and its loss code's text, each
// left out when the code has none; a note when an unassigned code is computed as 101.
QStringList FormulaDisplayLines(const QString& calculateExp);
