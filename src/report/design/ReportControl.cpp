/*
 * Turns mouse input on the page into changes of Model and Selection. A press chooses between
 * selecting, a column drag and a line drag; moves then update the selection or the guide line, and
 * the release carries a drag into the template. Hit tests work in page pixels, so mouse positions
 * pass through PagePoint first, while the cell editor is placed through WindowPoint. The editor
 * writes each accepted change straight into its cell. EndCellEdit must run before the table is
 * cleared or replaced, since the editor points to a cell in it.
 */
#include "report/design/ReportControl.h"

#include "foundation/MessageBoxes.h"
#include "report/ReportColor.h"
#include "report/ReportPainter.h"
#include "report/ReportTemplateFiles.h"
#include "report/ReportTextMeasure.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

// Editor texts break lines with LF, template texts with CR LF.
QString templateText(QString text) { return text.replace(QStringLiteral("\r\n"), "\n").replace('\n', "\r\n"); }
// templateText folds CR LF to LF before expanding, so a text already in template form does not end
// up with CR CR LF.
QString editorText(QString text) { return text.replace(QStringLiteral("\r\n"), "\n"); }

// Counted in the editor's text, where a line break is one character; the stored text has two for
// each break.
constexpr int kEditorLimit = 3000;

}  // namespace

TReportControl::TReportControl(QWidget* parent) : QWidget(parent)
{
    setObjectName("ReportControl1");
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // over cell edges.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    UpdatePageSize();
}

// The percentage must be above 0, because PagePoint divides by it.
void TReportControl::SetZoom(int percent)
{
    Model.Zoom = percent;
    UpdatePageSize();
}

void TReportControl::UpdatePageSize()
{
    // Rounded to the nearest pixel, plus one so that the coordinate PageWidth itself still lies
    // inside the widget: 758 at 50 % gives 379 + 1 = 380.
    setFixedSize(static_cast<int>(Model.PageWidth * Model.Zoom / 100.0 + 0.5) + 1,
                 static_cast<int>(Model.PageHeight * Model.Zoom / 100.0 + 0.5) + 1);
    if (m_editor)
        placeEditor();
    update();
}

void TReportControl::ClearTable()
{
    // The editor and the selection refer to cells, so both let go before the table is cleared.
    // EndCellEdit still writes into its cell and needs it alive.
    EndCellEdit();
    Selection.Clear();
    Selection.LastSelectedCell = nullptr;
    Model.ClearTable();
    update();
}

bool TReportControl::LoadTemplate(const QByteArray& stream)
{
    EndCellEdit();
    Selection.Clear();
    Selection.LastSelectedCell = nullptr;
    // The zoom in use is put back after a successful load, so the page stays at the user's zoom
    // whatever the loaded template brings.
    const int zoom = Model.Zoom;
    const bool loaded = LoadTemplateFromStream(Model, stream);
    if (loaded)
        Model.Zoom = zoom;
    UpdatePageSize();
    // Sent after a failed load too, because the selection was already cleared above.
    emit SelectionChanged();
    return loaded;
}

void TReportControl::SelectCell(TReportCell* cell)
{
    if (Selection.Select(cell)) {
        update();
        emit SelectionChanged();
    }
}

void TReportControl::ClearSelection()
{
    Selection.Clear();
    update();
    emit SelectionChanged();
}

// Cuts off fractions where WindowPoint rounds, so a round trip can lose a pixel: at 150 %, window
// 100 becomes page 66, which goes back to 99.
QPoint TReportControl::PagePoint(QPoint p) const
{
    return QPoint(static_cast<int>(p.x() * 100.0 / Model.Zoom), static_cast<int>(p.y() * 100.0 / Model.Zoom));
}

QPoint TReportControl::WindowPoint(QPoint p) const
{
    return QPoint(static_cast<int>(p.x() * Model.Zoom / 100.0 + 0.5), static_cast<int>(p.y() * Model.Zoom / 100.0 + 0.5));
}

void TReportControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const double scale = Model.Zoom / 100.0;
    painter.scale(scale, scale);
    // The exposed area in page pixels, one wider on each side so that rounding does not leave a
    // strip unpainted at its edge.
    const QRect area = painter.transform().inverted().mapRect(event->rect()).adjusted(-1, -1, 1, 1);
    PaintReportPage(painter, Model, {false, area, true});
    // XOR with white inverts what is already painted, so this has to follow the page. The mode
    // stays on for the guide line, which therefore shows on white and black alike.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const TReportCell* cell : Selection.Cells()) {
        const TReportRect& r = cell->CellRect;
        // right and bottom lie just outside the cell, while a QRect built from two points includes
        // both: left 10 and right 20 must fill 10 to 19.
        painter.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)), Qt::white);
    }
    if (m_mode == Mode::ColumnDrag || m_mode == Mode::LineDrag) {
        // Width 0 makes a cosmetic pen, one device pixel wide whatever the scale.
        QPen pen(Qt::white, 0, Qt::DotLine);
        painter.setPen(pen);
        if (m_mode == Mode::ColumnDrag)
            painter.drawLine(m_guide, 0, m_guide, Model.PageHeight);
        else
            painter.drawLine(0, m_guide, Model.PageWidth, m_guide);
    }
}

void TReportControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Returns before EndCellEdit: an open editor stays open and is only placed anew for the new
    // zoom.
    if (Model.Zoom != 100) {
        SetZoom(100);
        return;
    }
    // Storing the text lays the lines out again and may move cells, so the edit ends before the
    // hit test.
    EndCellEdit();
    const QPoint p = PagePoint(event->position().toPoint());
    TReportCell* cell = CellFromPoint(Model, p);
    const TEdgeHit edge = cell ? PressEdge(*cell, p) : TEdgeHit::None;
    if (edge == TEdgeHit::Bottom) {
        m_line = StartLineDrag(cell, Model.PageHeight);
        m_guide = m_line.Clamp(p.y());
        m_mode = Mode::LineDrag;
    } else if (edge == TEdgeHit::Right) {
        m_column = StartColumnDrag(Model, Selection, cell, Model.PageWidth);
        m_guide = m_column.Clamp(p.x());
        m_mode = Mode::ColumnDrag;
    } else {
        // Only Shift by itself keeps the selection; Ctrl+Shift compares unequal and clears it.
        if (event->modifiers() != Qt::ShiftModifier)
            Selection.Clear();
        Selection.Select(cell);
        m_startCell = cell;
        m_anchor = p;
        m_mode = Mode::Selecting;
        emit SelectionChanged();
    }
    update();
    QWidget::mousePressEvent(event);
}

void TReportControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PagePoint(event->position().toPoint());
    switch (m_mode) {
    case Mode::Selecting:
        Selection.Select(m_startCell);
        // The band runs from the press point to the pointer and is not normalised here: dragging
        // up or left gives it a negative height or width.
        RubberBandSelect(Model, Selection, QRect(m_anchor, p), event->modifiers() == Qt::ShiftModifier);
        emit SelectionChanged();
        update();
        break;
    case Mode::ColumnDrag:
        m_guide = m_column.Clamp(p.x());
        update();
        break;
    case Mode::LineDrag:
        m_guide = m_line.Clamp(p.y());
        update();
        break;
    case Mode::Idle: {
        const TReportCell* cell = CellFromPoint(Model, p);
        const TEdgeHit edge = cell ? CursorEdge(*cell, p) : TEdgeHit::None;
        // Chosen only while idle, so the resize cursor stays on during a drag even when the
        // pointer leaves the edge.
        setCursor(!cell ? Qt::ArrowCursor
                        : edge == TEdgeHit::Right ? Qt::SizeHorCursor
                        : edge == TEdgeHit::Bottom ? Qt::SizeVerCursor
                                                   : Qt::IBeamCursor);
        break;
    }
    }
    QWidget::mouseMoveEvent(event);
}

void TReportControl::mouseReleaseEvent(QMouseEvent* event)
{
    const Mode mode = m_mode;
    // Reset before the signals and the repaint, so that the guide line disappears and slots of
    // Changed find no drag under way.
    m_mode = Mode::Idle;
    if (mode == Mode::ColumnDrag) {
        // A column drag may end without a change and then sends nothing; a line drag always
        // reports one.
        if (FinishColumnDrag(Model, m_column, m_guide))
            emit Changed();
    } else if (mode == Mode::LineDrag) {
        FinishLineDrag(Model, m_line, m_guide);
        emit Changed();
    }
    update();
    QWidget::mouseReleaseEvent(event);
}

void TReportControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press of the double-click has already selected the cell; dropping the selection
    // keeps it from being shown inverted around the editor.
    ClearSelection();
    m_mode = Mode::Idle;
    TReportCell* cell = CellFromPoint(Model, PagePoint(event->position().toPoint()));
    // Cells of 10 page pixels or less get no editor.
    if (cell && cell->CellWidth > 10) {
        delete m_editor;
        m_editing = cell;
        m_editor = new QPlainTextEdit(this);
        m_editor->setObjectName("CellEditor");
        m_editor->setFrameShape(QFrame::NoFrame);
        // The editor covers the cell's text area and grows with it: no scroll bars, no margin.
        m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_editor->document()->setDocumentMargin(0);
        m_editor->setPlainText(editorText(cell->Text()));
        QTextOption option = m_editor->document()->defaultTextOption();
        option.setAlignment(cell->HorzAlign == 1 ? Qt::AlignHCenter : cell->HorzAlign == 2 ? Qt::AlignRight : Qt::AlignLeft);
        m_editor->document()->setDefaultTextOption(option);
        QPalette colours = m_editor->palette();
        colours.setColor(QPalette::Base, PaintColour(cell->BackColor));
        colours.setColor(QPalette::Text, PaintColour(cell->TextColor));
        m_editor->setPalette(colours);
        // Connected only after the text is filled in, so that opening the editor does not count as
        // a change.
        connect(m_editor, &QPlainTextEdit::textChanged, this, &TReportControl::editorTextChanged);
        placeEditor();
        m_editor->show();
        m_editor->setFocus();
    }
    // Not handed on: the base would take it for a press, which closes the editor again.
    event->accept();
}

void TReportControl::placeEditor()
{
    if (!m_editor || !m_editing)
        return;
    const TReportRect& r = m_editing->TextRect;
    QFont font = ReportFont(m_editing->LogFont);
    // Scaled with the zoom and cut to whole pixels, 13 at 50 % giving 6. The lower bound of 1 is
    // there because Qt refuses a pixel size of 0.
    font.setPixelSize(qMax(1, static_cast<int>(font.pixelSize() * Model.Zoom / 100.0)));
    m_editor->setFont(font);
    m_editor->setGeometry(QRect(WindowPoint({r.left, r.top}), WindowPoint({r.right, r.bottom})));
}

void TReportControl::editorTextChanged()
{
    if (!m_editing)
        return;
    QString text = m_editor->toPlainText();
    // Templates keep GBK texts: a character outside it is refused, not stored as "?".
    const bool unfit = !IsGbkText(text);
    if (unfit || text.size() > kEditorLimit) {
        const int cursor = m_editor->textCursor().position();
        // An unfit character refuses the whole change and brings back the cell's last stored text,
        // even for a long paste. Text that is merely too long is cut to the limit and stored.
        text = unfit ? editorText(m_editing->Text()) : text.left(kEditorLimit);
        // setPlainText would otherwise call this slot again from within itself.
        const QSignalBlocker quiet(m_editor);
        m_editor->setPlainText(text);
        QTextCursor at = m_editor->textCursor();
        // Setting the text moves the cursor to the start, so it is put back, at most to the end:
        // position 3005 becomes 3000 after a cut.
        at.setPosition(qMin(cursor, static_cast<int>(text.size())));
        m_editor->setTextCursor(at);
        if (unfit) {
            ShowInfoBox(kTextNotStorable);
            emit TextRefused();
            return;
        }
    }
    // The order matters: UpdateLines lays out the new text, and only then does placeEditor find
    // the cell's new text area.
    m_editing->SetCellText(templateText(text));
    Model.UpdateLines();
    placeEditor();
    update();
    emit Changed();
}

void TReportControl::EndCellEdit()
{
    if (!m_editor)
        return;
    QPlainTextEdit* editor = m_editor;
    // Cleared first, so that a nested call finds no editor and returns at once.
    m_editor = nullptr;
    if (m_editing)
        m_editing->SetCellText(templateText(editor->toPlainText()));
    m_editing = nullptr;
    editor->hide();
    // Deletion waits for the event loop, so an edit may be ended from one of the editor's own
    // signals.
    editor->deleteLater();
    Model.UpdateLines();
    update();
}

void TReportControl::contextMenuEvent(QContextMenuEvent* event)
{
    TReportCell* cell = CellFromPoint(Model, PagePoint(event->pos()));
    // A right-click inside the selection keeps it for the menu; elsewhere it narrows the selection
    // to the cell under the pointer.
    if (!Selection.Contains(cell)) {
        Selection.Clear();
        Selection.Select(cell);
        update();
        emit SelectionChanged();
    }
    event->accept();
}
