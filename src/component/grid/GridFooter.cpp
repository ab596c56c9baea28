/*
 * Paints the footer row from what the `cells` callback returns, asked afresh at each paint and
 * tooltip, so the widget keeps no figures of its own. A cell is drawn as digit boxes, as a fitted
 * figure or as plain text. ShowsWhole measures with the same rectangle, margins and box count as
 * paintEvent, and the two must stay in step, because the tooltip appears only where ShowsWhole
 * says the text is not drawn whole.
 */
#include "component/grid/GridFooter.h"

#include "component/edit/DigitBoxes.h"
#include "component/edit/FittedFigure.h"
#include "foundation/Money.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

TGridFooter::TGridFooter(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

// The vertical size policy is Fixed, so a layout gives the footer this height: a font height of 14
// makes a row of 20.
QSize TGridFooter::sizeHint() const { return {100, fontMetrics().height() + 6}; }

namespace {
QRect textPlace(const QRect& cell) { return cell.adjusted(2, 0, -2, 0); }

MoneyDigits digitsOf(const QString& text)
{
    // "￥12.30" is read as "12.30"; an empty text, or the sign alone, gives no digits.
    const QString amount = text.startsWith(QStringLiteral("￥")) ? text.mid(1) : text;
    return amount.isEmpty() ? MoneyDigits{} : MoneyDigitsOf(MoneyTextToDecimal(amount));
}

int boxCount(const QFontMetrics& metrics, const TFooterCell& cell, const MoneyDigits& digits)
{
    return DigitBoxCount(static_cast<int>(digits.digits.size()), cell.digitBoxes, cell.width, DigitBoxWidth(metrics));
}
}  // namespace

bool TGridFooter::ShowsWhole(const TFooterCell& cell) const
{
    if (cell.text.isEmpty())
        return true;
    const QFontMetrics metrics = fontMetrics();
    if (cell.digitBoxes >= 0) {
        const MoneyDigits digits = digitsOf(cell.text);
        return DigitBoxesShowWhole(metrics, cellRect(cell), digits, boxCount(metrics, cell, digits));
    }
    // Text that is not a figure counts as whole even when the cell clips it, so it gets no
    // tooltip.
    return !cell.figure || FigureFits(cell.text, QFontMetricsF(metrics), textPlace(cellRect(cell)).width());
}

bool TGridFooter::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && cells) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (const TFooterCell& cell : cells())
            if (cellRect(cell).contains(help->pos()) && !ShowsWhole(cell)) {
                QToolTip::showText(help->globalPos(), cell.text, this);
                return true;
            }
        // With no shortened figure under the mouse, a tip left over from another cell is taken
        // down.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void TGridFooter::paintEvent(QPaintEvent*)
{
    if (!cells)
        return;
    QPainter painter(this);
    painter.setBrush(palette().color(QPalette::Button));
    for (const TFooterCell& cell : cells()) {
        const QRect rect = cellRect(cell);
        if (cell.width <= 0)
            continue;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter.setPen(palette().color(QPalette::ButtonText));
        if (cell.digitBoxes >= 0) {
            const MoneyDigits digits = digitsOf(cell.text);
            PaintDigitBoxes(painter, rect, digits, !cell.text.isEmpty(), boxCount(painter.fontMetrics(), cell, digits));
        } else {
            const QRect place = textPlace(rect);
            painter.drawText(place, cell.alignment | Qt::AlignVCenter,
                             cell.figure ? FittedFigure(cell.text, QFontMetricsF(painter.fontMetrics()), place.width())
                                         : cell.text);
        }
    }
}
