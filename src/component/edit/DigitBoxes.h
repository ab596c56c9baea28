#pragma once
// Ledger-style money cells: every digit in its own box, counted from the right edge (box 1 the
// fen digit), with green rules at the thousands, a red rule for the decimal point and grey ones
// between.

#include "foundation/Decimal.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;
class QFontMetrics;

// The digits of an amount at 2 places with the point and sign taken off: -17.86 gives "1786".
struct MoneyDigits {
    QString digits;
    bool negative = false;
};
MoneyDigits MoneyDigitsOf(const Decimal& value);
// The amount the digits stand for, written plainly: "-17.86".
QString MoneyDigitsText(const MoneyDigits& digits);

// The width of one box in the font: the width of "0" plus 4 pixels.
int DigitBoxWidth(const QFontMetrics& metrics);

// The number of boxes: the digits or the minimum, whichever is more, but no more than fit in the
// width at `boxWidth` pixels a box.
int DigitBoxCount(int digitLength, int minimumCount, int width, int boxWidth = 11);

QColor DigitRuleColour(int box);

struct DigitBox {
    int number = 0;   // 1 at the right edge
    int ruleX = 0;    // the rule at the box's right edge
    QRect textRect;   // where the digit is written
    QString text;     // the digit, or one space when the cell has no value
    QColor rule;
};

// The boxes of a cell: box width = the width of "0" plus 4 pixels.
std::vector<DigitBox> LayoutDigitBoxes(const QRect& cell, const QFontMetrics& metrics, const QString& digits,
                                       bool hasValue, int count);

// Fills the cell with the painter's brush and draws the boxes; a negative amount is written red.
// An amount with more digits than boxes is written as plain text, or as "###" where that does not
// fit either, so that no digit is lost.
void PaintDigitBoxes(QPainter& painter, const QRect& cell, const MoneyDigits& digits, bool hasValue, int count);
// Whether the amount is drawn whole in the cell: in its boxes or as plain text.
bool DigitBoxesShowWhole(const QFontMetrics& metrics, const QRect& cell, const MoneyDigits& digits, int count);
