/*
 * Paints a table of text cell by cell and reports which cell the mouse enters and leaves. The
 * delegate set in the constructor takes a cell's paint call and passes it to DrawCell or, with
 * DefaultDrawing off, lets Qt paint the cell and then calls OnDrawCell. DrawCell gets the final
 * look from cellDrawing, where OnGetCellColor may change it, and the text from the table's items.
 * Both setters and cellDrawing keep multi-line to the top alignments. The three mouse handlers
 * share m_hover, the cell last entered.
 */
#include "component/grid/KXStrGrid.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

bool isTop(TCellAlignment a) { return a == caTopLeft || a == caTopCenter || a == caTopRight; }

// Hands every cell to the grid's own drawing.
class StrGridDelegate : public QStyledItemDelegate {
public:
    explicit StrGridDelegate(TKXStrGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!m_grid->DefaultDrawing) {
            // Qt draws the item first, so the handler paints over the finished cell.
            QStyledItemDelegate::paint(painter, option, index);
            if (m_grid->OnDrawCell)
                m_grid->OnDrawCell(m_grid, index.column(), index.row(), option.rect, stateOf(option), *painter);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        // Row comes before column here and in OnGetCellColor, while OnDrawCell and Cells take the
        // column first.
        m_grid->DrawCell(*painter, index.row(), index.column(), option.rect, stateOf(option),
                         selected ? palette.highlight() : palette.base(), option.font,
                         selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
    }

private:
    static TGridDrawState stateOf(const QStyleOptionViewItem& option)
    {
        TGridDrawState state = 0;
        if (option.state & QStyle::State_Selected)
            state |= gdSelected;
        if (option.state & QStyle::State_HasFocus)
            state |= gdFocused;
        return state;
    }

    TKXStrGrid* m_grid;
};

}  // namespace

TKXStrGrid::TKXStrGrid(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new StrGridDelegate(this));
    // Without tracking, move events come only while a button is held, and the cell events would
    // stop with them.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

void TKXStrGrid::setDefaultCellsAlignment(TCellAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    if (!isTop(alignment))
        m_multiLine = false;
    viewport()->update();
}

void TKXStrGrid::setDefaultMultiLineCells(bool multiLine)
{
    if (multiLine == m_multiLine)
        return;
    m_multiLine = multiLine;
    // The enum runs left, centre, right within top, middle, bottom, so the remainder keeps the
    // column: caMiddleRight is 5, and 5 % 3 = 2 is caTopRight.
    if (multiLine && !isTop(m_alignment))
        m_alignment = static_cast<TCellAlignment>(m_alignment % 3);
    viewport()->update();
}

QString TKXStrGrid::Cells(int col, int row) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TKXStrGrid::setCells(int col, int row, const QString& text)
{
    // A cell that was never filled has no item yet; the table owns the one handed to setItem.
    if (QTableWidgetItem* cell = item(row, col))
        cell->setText(text);
    else
        setItem(row, col, new QTableWidgetItem(text));
}

// repaint draws before it returns, so calling this from a handler that runs during painting would
// recurse.
void TKXStrGrid::RedrawCell(int row, int col) { viewport()->repaint(visualRect(model()->index(row, col))); }

int TKXStrGrid::textFlags(TCellAlignment alignment, bool multiLine)
{
    static constexpr int horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // caBottomCenter is 7: 7 % 3 = 1 gives AlignHCenter and 7 / 3 = 2 gives AlignBottom.
    const int flags = horizontal[alignment % 3] | vertical[alignment / 3];
    return flags | (multiLine ? Qt::TextWordWrap : Qt::TextSingleLine);
}

TCellDrawing TKXStrGrid::cellDrawing(int row, int col, TGridDrawState state, const QBrush& brush, const QFont& font,
                                     const QColor& fontColor)
{
    TCellDrawing drawing{m_alignment, m_multiLine, brush, font, fontColor, 0};
    if (OnGetCellColor)
        OnGetCellColor(this, row, col, state, drawing.alignment, drawing.multiLine, drawing.brush, drawing.font,
                       drawing.fontColor);
    // Checked after the handler, which can set the two values independently; a middle or bottom
    // alignment wins over multi-line.
    if (!isTop(drawing.alignment))
        drawing.multiLine = false;
    drawing.textFlags = textFlags(drawing.alignment, drawing.multiLine);
    return drawing;
}

void TKXStrGrid::DrawCell(QPainter& painter, int row, int col, const QRect& rect, TGridDrawState state,
                          const QBrush& brush, const QFont& font, const QColor& fontColor)
{
    const TCellDrawing drawing = cellDrawing(row, col, state, brush, font, fontColor);
    // The same painter goes on to other cells, so the font and pen set here must be put back.
    painter.save();
    painter.fillRect(rect, drawing.brush);
    painter.setFont(drawing.font);
    painter.setPen(drawing.fontColor);
    painter.drawText(rect.adjusted(2, 2, -2, -2), drawing.textFlags, Cells(col, row));
    painter.restore();
}

void TKXStrGrid::enterEvent(QEnterEvent* event)
{
    // Forgetting the old cell makes the first move after entry report a cell, even the one the
    // mouse was on when it left.
    m_hover = {-1, -1};
    QTableWidget::enterEvent(event);
}

void TKXStrGrid::leaveEvent(QEvent* event)
{
    if (m_hover.x() != -1) {
        if (OnMouseLeaveCell)
            OnMouseLeaveCell(this, m_hover.x(), m_hover.y());
        if (OnMouseLeave)
            OnMouseLeave(this, m_hover.x(), m_hover.y());
    }
    QTableWidget::leaveEvent(event);
}

void TKXStrGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const QPoint cell(index.column(), index.row());
    // Past the last cell the index is invalid and m_hover stays. Going from column 0 to column 1
    // in row 0 calls OnMouseLeaveCell with 0, 0 and then OnMouseEnterCell with 1, 0.
    if (index.isValid() && cell != m_hover) {
        if (m_hover == QPoint(-1, -1)) {
            if (OnMouseEnter)
                OnMouseEnter(this, m_hover.x(), m_hover.y());
        } else if (OnMouseLeaveCell) {
            OnMouseLeaveCell(this, m_hover.x(), m_hover.y());
        }
        // Stored before the call, so a handler that reads hoverCell sees the new cell.
        m_hover = cell;
        if (OnMouseEnterCell)
            OnMouseEnterCell(this, cell.x(), cell.y());
    }
    QTableWidget::mouseMoveEvent(event);
}
