/*
 * Draws memo text cut to one line and pictures scaled to the cell, and leaves other fields to the
 * money cell delegate. The inherited paint has already checked the data set, filled the background
 * and set font and pen when drawContent runs.
 */
#include "component/grid/MemoCellDelegate.h"

#include "framework/dataset/DataSet.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

TMemoCellDelegate::TMemoCellDelegate(QObject* sender, QObject* parent) : TMoneyCellDelegate(sender, parent)
{
    blankNoDate = true;
}

bool TMemoCellDelegate::IsMemoField(const FieldDef& def) { return def.kind == FieldKind::Text && def.width == 0; }

QString TMemoCellDelegate::MemoCellText(const QString& text, const QFontMetrics& metrics, int width)
{
    const QString dots = QStringLiteral("...");
    // A cell 100 wide with dots 9 wide leaves 89; the floor of 2 keeps the room positive in very
    // narrow columns.
    const int room = std::max(2, width - 2 - metrics.horizontalAdvance(dots));
    QString line = text;
    // A CR LF pair becomes one space, so the memo stays on one line.
    line.replace(u'\n', u' ').remove(u'\r');
    if (metrics.horizontalAdvance(line) < room)
        return line + dots;
    // The longest start of the text that fits.
    qsizetype low = 0, high = line.size();
    while (low < high) {
        // Rounded up so the range shrinks: with low 3 and high 4, a mid of 3 that fits would loop
        // forever.
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(line.left(mid)) < room)
            low = mid;
        else
            high = mid - 1;
    }
    return line.left(low) + dots;
}

void TMemoCellDelegate::drawContent(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                    const TCellCanvas& canvas) const
{
    const FieldDef& def = dataSet->fieldDef(index.column());
    if (IsMemoField(def)) {
        painter.drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         MemoCellText(index.data(Qt::EditRole).toString(), QFontMetrics(canvas.font), option.rect.width()));
    } else if (def.kind == FieldKind::Blob) {
        QPixmap picture;
        // Bytes that give no picture, such as an empty value, leave just the filled background.
        if (picture.loadFromData(index.data(Qt::EditRole).toByteArray()))
            painter.drawPixmap(option.rect, picture);
    } else {
        TMoneyCellDelegate::drawContent(painter, option, index, canvas);
    }
}
