#include "component/grid/GridFooter.h"

#include "component/edit/DigitBoxes.h"
#include "foundation/Money.h"

#include <QPainter>

TGridFooter::TGridFooter(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

QSize TGridFooter::sizeHint() const { return {100, fontMetrics().height() + 6}; }

void TGridFooter::paintEvent(QPaintEvent*)
{
    if (!cells)
        return;
    QPainter painter(this);
    painter.setBrush(palette().color(QPalette::Button));
    for (const TFooterCell& cell : cells()) {
        const QRect rect(cell.x, 0, cell.width, height());
        if (cell.width <= 0)
            continue;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter.setPen(palette().color(QPalette::ButtonText));
        if (cell.digitBoxes >= 0) {
            QString text = cell.text;
            if (text.startsWith(QStringLiteral("￥")))
                text = text.mid(1);
            const bool hasValue = !cell.text.isEmpty();
            const MoneyDigits digits = text.isEmpty() ? MoneyDigits{} : MoneyDigitsOf(MoneyTextToDecimal(text));
            PaintDigitBoxes(painter, rect, digits, hasValue,
                            DigitBoxCount(static_cast<int>(digits.digits.size()), cell.digitBoxes, cell.width,
                                          DigitBoxWidth(painter.fontMetrics())));
        } else {
            painter.drawText(rect.adjusted(2, 0, -2, 0), cell.alignment | Qt::AlignVCenter, cell.text);
        }
    }
}
