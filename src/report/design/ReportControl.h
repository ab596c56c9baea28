#pragma once
// The page on which a template is drawn and edited: it paints the template at a zoom with the
// selection inverted, selects cells by click, Shift-click and rubber band, drags column edges and
// line bottoms, and edits a cell's text in place after a double-click. A click at another zoom
// than 100 % only brings the page back to 100 %.

#include "report/ReportTemplate.h"
#include "report/design/CellSelection.h"
#include "report/design/TableDrags.h"

#include <QWidget>

class QPlainTextEdit;

class TReportControl : public QWidget {
    Q_OBJECT
public:
    explicit TReportControl(QWidget* parent = nullptr);

    TReportTemplate Model;
    TCellSelection Selection;

    int Zoom() const { return Model.Zoom; }
    void SetZoom(int percent);
    // The window takes the page's size at the zoom; call after the page or the lines changed.
    void UpdatePageSize();
    void ClearTable();
    // Replaces the template by the stream's; false (after "格式不正确") keeps the one held.
    bool LoadTemplate(const QByteArray& stream);

    void SelectCell(TReportCell* cell);
    void ClearSelection();
    // Stores the editor's text into its cell and closes it.
    void EndCellEdit();
    TReportCell* EditingCell() const { return m_editing; }
    QPlainTextEdit* Editor() const { return m_editor; }

    QPoint PagePoint(QPoint windowPoint) const;
    QPoint WindowPoint(QPoint pagePoint) const;

signals:
    void Changed();           // the template changed through the mouse or the editor
    void SelectionChanged();
    void TextRefused();  // the editor was given a character that a template cannot hold

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class Mode { Idle, Selecting, ColumnDrag, LineDrag };
    void editorTextChanged();
    void placeEditor();

    Mode m_mode = Mode::Idle;
    QPoint m_anchor;
    TReportCell* m_startCell = nullptr;
    TColumnDrag m_column;
    TLineDrag m_line;
    int m_guide = 0;  // page pixels of the drag's guide line
    TReportCell* m_editing = nullptr;
    QPlainTextEdit* m_editor = nullptr;
};
