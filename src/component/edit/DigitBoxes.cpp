#include "component/edit/DigitBoxes.h"

#include "component/edit/FittedFigure.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <cmath>

MoneyDigits MoneyDigitsOf(const Decimal& value)
{
    QString text = QString::fromStdString(value.toFixed(2));
    text.remove(text.indexOf(u'.'), 1);
    MoneyDigits result;
    if (text.startsWith(u'-')) {
        result.negative = true;
        text = text.mid(1).trimmed();
    }
    result.digits = text;
    return result;
}

QString MoneyDigitsText(const MoneyDigits& digits)
{
    QString text = digits.digits.rightJustified(3, u'0');
    text.insert(text.size() - 2, u'.');
    return (digits.negative ? QStringLiteral("-") : QString()) + text;
}

namespace {
// Where an amount too long for its boxes is written plainly.
QRect plainTextPlace(const QRect& cell) { return cell.adjusted(2, 0, -2, 0); }
}  // namespace

bool DigitBoxesShowWhole(const QFontMetrics& metrics, const QRect& cell, const MoneyDigits& digits, int count)
{
    return digits.digits.size() <= count || FigureFits(MoneyDigitsText(digits), QFontMetricsF(metrics), plainTextPlace(cell).width());
}

int DigitBoxWidth(const QFontMetrics& metrics) { return metrics.horizontalAdvance(u'0') + 4; }

int DigitBoxCount(int digitLength, int minimumCount, int width, int boxWidth)
{
    const int fitting = width / std::max(boxWidth, 1);
    return std::min(std::max(digitLength, minimumCount), fitting);
}

QColor DigitRuleColour(int box)
{
    switch (box) {
    case 1: case 6: case 9: case 12: case 15: case 18:
        return QColor(0x00, 0x80, 0x00);
    case 3:
        return QColor(0xFF, 0x00, 0x00);
    default:
        return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    }
}

std::vector<DigitBox> LayoutDigitBoxes(const QRect& cell, const QFontMetrics& metrics, const QString& digits,
                                       bool hasValue, int count)
{
    const int boxWidth = DigitBoxWidth(metrics);
    const int textTop = cell.top() + (cell.height() - metrics.height()) / 2;
    const int right = cell.left() + cell.width();  // the cell's right edge, one past its last pixel
    std::vector<DigitBox> boxes;
    boxes.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 1; i <= count; ++i) {
        DigitBox box;
        box.number = i;
        box.ruleX = right - (i - 1) * boxWidth;
        box.textRect = QRect(box.ruleX - boxWidth + 2, textTop, boxWidth - 2, metrics.height());
        if (!hasValue)
            box.text = QStringLiteral(" ");
        else if (i <= digits.size())
            box.text = digits.at(digits.size() - i);
        box.rule = DigitRuleColour(i);
        boxes.push_back(box);
    }
    return boxes;
}

void PaintDigitBoxes(QPainter& painter, const QRect& cell, const MoneyDigits& digits, bool hasValue, int count)
{
    painter.save();
    painter.fillRect(cell, painter.brush());
    if (digits.negative)
        painter.setPen(Qt::red);
    const QColor textColour = painter.pen().color();
    if (hasValue && digits.digits.size() > count) {
        const QRect place = plainTextPlace(cell);
        painter.drawText(place, Qt::AlignRight | Qt::AlignVCenter,
                         FittedFigure(MoneyDigitsText(digits), QFontMetricsF(painter.fontMetrics()), place.width()));
        painter.restore();
        return;
    }
    for (const DigitBox& box : LayoutDigitBoxes(cell, painter.fontMetrics(), digits.digits, hasValue, count)) {
        painter.setPen(textColour);
        painter.drawText(box.textRect, Qt::AlignLeft | Qt::AlignTop, box.text);
        painter.setPen(box.rule);
        painter.drawLine(box.ruleX - 1, cell.top(), box.ruleX - 1, cell.bottom());
    }
    painter.restore();
}
