/*
 * Shows a dataset in a table and keeps the view's current row and the dataset's cursor together in
 * both directions. Choosing a row goes through currentRowChanged to moveTo, and a cursor move goes
 * through CursorFollower to setCurrentIndex. Both sides act only when the rows differ, which keeps
 * them from calling each other without end.
 */
#include "component/grid/GridTableView.h"

#include "framework/dataset/DataSetModel.h"

#include <QHeaderView>
#include <QPainter>

TGridTableView::TGridTableView(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Registered with the dataset for its own lifetime. dataSetDestroyed clears the pointer, so the
// destructor does not call a dataset that is gone.
class TGridTableView::CursorFollower : public DataSetObserver {
public:
    CursorFollower(TGridTableView& view, TDataSet& dataSet) : m_view(view), m_dataSet(&dataSet)
    {
        m_dataSet->addObserver(this);
    }
    ~CursorFollower() override
    {
        if (m_dataSet)
            m_dataSet->removeObserver(this);
    }

private:
    void cursorMoved() override
    {
        const int row = m_dataSet->recNo();
        // A cursor outside the model's rows is ignored. The current column is kept, or column 0 is
        // taken when there is no current cell.
        if (row >= 0 && row < m_view.model()->rowCount() && m_view.currentIndex().row() != row)
            m_view.setCurrentIndex(m_view.model()->index(row, std::max(m_view.currentIndex().column(), 0)));
    }
    // After the rows are read again the view has no current row; the cursor's row becomes it.
    void resetEnds() override { cursorMoved(); }
    // A row added stands on the cursor before the view holds it: followed once it does, and when
    // its save ends the edit.
    void rowInsertEnds() override { cursorMoved(); }
    void stateChanged() override { cursorMoved(); }
    void dataSetDestroyed() override { m_dataSet = nullptr; }

    TGridTableView& m_view;
    TDataSet* m_dataSet;
};

// Detaches while the table view is still whole; otherwise the model would be destroyed while still
// set on it.
TGridTableView::~TGridTableView() { showDataSet(nullptr); }

void TGridTableView::showDataSet(TDataSet* dataSet)
{
    // The follower reads the view's model, so it goes first, and the view lets go of the model
    // before that is deleted.
    m_follower.reset();
    setModel(nullptr);
    m_model.reset();
    if (!dataSet)
        return;
    m_model = std::make_unique<TDataSetModel>(*dataSet);
    setModel(m_model.get());
    m_follower = std::make_unique<CursorFollower>(*this, *dataSet);
    // Connected after setModel, which gives the view a new selection model. While the dataset is
    // being edited, choosing a row leaves the cursor where it is.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        TDataSet* shown = m_model ? m_model->dataSet() : nullptr;
        if (shown && shown->isActive() && !shown->isEditing() && current.isValid() && current.row() != shown->recNo())
            shown->moveTo(current.row());
    });
}

int TGridTableView::rowsBottom() const
{
    const int rows = model() ? model()->rowCount() : 0;
    if (rows == 0)
        return 0;
    return rowViewportPosition(rows - 1) + rowHeight(rows - 1);
}

void TGridTableView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!paintBelowRows)
        return;
    const int bottom = rowsBottom();
    // An empty model has its bottom at 0 and gets the whole viewport; with rows present, a bottom
    // at or above the top edge paints nothing.
    if (bottom >= viewport()->height() || (model() && model()->rowCount() > 0 && bottom <= 0))
        return;
    QPainter painter(viewport());
    paintBelowRows(painter, bottom);
}

void TGridTableView::focusInEvent(QFocusEvent* event)
{
    if (focusChanged)
        focusChanged(true);
    QTableView::focusInEvent(event);
}

void TGridTableView::focusOutEvent(QFocusEvent* event)
{
    if (focusChanged)
        focusChanged(false);
    QTableView::focusOutEvent(event);
}

void TGridTableView::mousePressEvent(QMouseEvent* event)
{
    // The hook runs before the base class handles the press, so the current row is still the old
    // one.
    if (mousePressed)
        mousePressed(event);
    QTableView::mousePressEvent(event);
}
