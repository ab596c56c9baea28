#pragma once
// The text grid of the room boards: the window gives each cell's colours, font, alignment and
// wrapping through OnGetCellColor while the grid draws, and learns which cell the mouse is over
// through the enter and leave events.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QTableWidget>
#include <functional>

class QPainter;

enum TCellAlignment {
    caTopLeft,
    caTopCenter,
    caTopRight,
    caMiddleLeft,
    caCenter,
    caMiddleRight,
    caBottomLeft,
    caBottomCenter,
    caBottomRight,
};

enum TGridDrawStateFlag { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = int;

class TKXStrGrid;

// The canvas's brush, font and font colour, which the handler may change.
using TColorEvent = std::function<void(TKXStrGrid* Sender, int ARow, int ACol, TGridDrawState AState,
                                       TCellAlignment& Alignment, bool& MultiLine, QBrush& ABrush, QFont& AFont,
                                       QColor& AFontColor)>;
using TMouseCellEvent = std::function<void(TKXStrGrid* Sender, int Col, int Row)>;
// The window's own drawing of a cell, called when the grid's default drawing is off.
using TDrawCellEvent = std::function<void(TKXStrGrid* Sender, int ACol, int ARow, const QRect& Rect,
                                          TGridDrawState AState, QPainter& Canvas)>;

// How one cell is drawn once the handler has had its say.
struct TCellDrawing {
    TCellAlignment alignment = caTopLeft;
    bool multiLine = false;
    QBrush brush;
    QFont font;
    QColor fontColor;
    int textFlags = 0;  // Qt::AlignmentFlag and Qt::TextFlag for QPainter::drawText
};

class TKXStrGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TKXStrGrid(QWidget* parent = nullptr);

    // Multi-line cells are top-aligned: a middle or bottom alignment turns multi-line off, and
    // turning multi-line on moves such an alignment to the top of its column.
    TCellAlignment DefaultCellsAlignment() const { return m_alignment; }
    void setDefaultCellsAlignment(TCellAlignment alignment);
    bool DefaultMultiLineCells() const { return m_multiLine; }
    void setDefaultMultiLineCells(bool multiLine);
    bool DefaultDrawing = true;

    TColorEvent OnGetCellColor;
    TMouseCellEvent OnMouseEnterCell;
    TMouseCellEvent OnMouseLeaveCell;
    TMouseCellEvent OnMouseEnter;
    TMouseCellEvent OnMouseLeave;
    TDrawCellEvent OnDrawCell;

    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);

    // Draws that one cell at once.
    void RedrawCell(int row, int col);

    // The hovered cell as (column, row); (-1, -1) for none.
    QPoint hoverCell() const { return m_hover; }

    // The drawing of a cell with the given state, asking OnGetCellColor.
    TCellDrawing cellDrawing(int row, int col, TGridDrawState state, const QBrush& brush, const QFont& font,
                             const QColor& fontColor);
    static int textFlags(TCellAlignment alignment, bool multiLine);

    // Draws one cell; the grid's delegate calls it for every cell.
    void DrawCell(QPainter& painter, int row, int col, const QRect& rect, TGridDrawState state,
                  const QBrush& brush, const QFont& font, const QColor& fontColor);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TCellAlignment m_alignment = caTopLeft;
    bool m_multiLine = false;
    QPoint m_hover{-1, -1};
};
