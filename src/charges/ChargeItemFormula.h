#pragma once
// Setting a charge item's formula from its editor: choose one, delete it, or keep bands, each
// written into the item at once.

#include <QString>

class QPushButton;
class QWidget;
class TDataSet;
class TKXQuery;
struct TRightsRecord;

// Offers the three choices for the current item of `items` and writes what was chosen.
void SetChargeItemFormula(QWidget* window, TKXQuery& items, const TRightsRecord& rights);

// Puts the current item into edit, writes the formula and saves; the edit is cancelled when the
// save fails. True when stored.
bool WriteChargeItemFormula(TKXQuery& items, const QString& formula);

// Shows the formula of the catalogue item of that name, for windows of records that name items:
// the band window, read-only, for charge code 106; the formula viewer otherwise; a message when
// the item has no formula (or is no longer in the catalogue).
void ShowChargeItemFormula(QWidget* window, const QString& itemName);

// The formula of the item a list's current row names, from that list's "计算公式显示" button, which
// is off while it is shown; nothing on an empty list.
void ShowFormulaOfRow(QWidget* window, QPushButton* button, TDataSet* rows);
