/*
 * Joins a table view to a dataset, a cell delegate and the shared pop-up. SetDataSet hands the
 * dataset to the delegate and the view; a click moves the cursor to the clicked row and opens memo
 * and picture fields in the pop-up. The pop-up is shared, so the press hook, the reset handler and
 * the destructor check that it is bound to this grid's dataset before they touch it.
 */
#include "component/grid/KXDBGrid.h"

#include "component/edit/FormMemo.h"
#include "component/grid/MemoCellDelegate.h"
#include "framework/FormControls.h"
#include "framework/dataset/DataSetModel.h"

#include <QPixmap>

TKXDBGrid::TKXDBGrid(QWidget* parent) : TGridTableView(parent), m_delegate(new TMemoCellDelegate(this, this))
{
    // The delegate gets the address of the handler member, so a handler assigned later is found
    // without wiring it again.
    m_delegate->cellAttr = &OnApplyCellAttr;
    setItemDelegate(m_delegate);
    focusChanged = [this](bool focused) { m_focus.focusChanged(this, focused); };
    // Text typed into the pop-up goes into the record before the click moves to another row.
    mousePressed = [this](QMouseEvent*) {
        if (TFormMemo::Exists() && TFormMemo::Instance().boundDataSet() == m_dataSet)
            TFormMemo::Instance().commitPending();
    };
    connect(this, &QAbstractItemView::clicked, this, &TKXDBGrid::CellClick);
}

TKXDBGrid::~TKXDBGrid()
{
    if (TFormMemo::Exists() && m_dataSet && TFormMemo::Instance().boundDataSet() == m_dataSet)
        TFormMemo::Instance().unbind();
    showDataSet(nullptr);
}

int TKXDBGrid::gridTag() const { return ControlTag(this); }

void TKXDBGrid::SetDataSet(TDataSet* dataSet)
{
    m_dataSet = dataSet;
    m_delegate->dataSet = dataSet;
    showDataSet(dataSet);
    // showDataSet builds a new model for each dataset, so the reset signal has to be connected
    // each time.
    if (dataSet)
        connect(dataSetModel(), &QAbstractItemModel::modelReset, this, &TKXDBGrid::dataSetReset);
}

void TKXDBGrid::applyFieldsData() { m_fieldsApplied = true; }

void TKXDBGrid::dataSetReset()
{
    // A closed or destroyed dataset closes the pop-up that shows one of its fields.
    const bool gone = !dataSetModel()->dataSet();
    // `gone` is tested before isActive(), so a destroyed dataset is only compared by address and
    // not called.
    if (m_dataSet && (gone || !m_dataSet->isActive()) && TFormMemo::Exists() &&
        TFormMemo::Instance().boundDataSet() == m_dataSet)
        TFormMemo::Instance().unbind();
    if (gone) {
        m_dataSet = nullptr;
        m_delegate->dataSet = nullptr;
    }
}

void TKXDBGrid::CellClick(const QModelIndex& index)
{
    if (!m_dataSet || !m_dataSet->isActive() || !index.isValid() || index.column() >= m_dataSet->fieldCount())
        return;
    // The pop-up is given the dataset and a column but no row, so the cursor must stand on the
    // clicked row first.
    if (index.row() != m_dataSet->recNo())
        m_dataSet->moveTo(index.row());
    const FieldDef& def = m_dataSet->fieldDef(index.column());
    const QString caption = model()->headerData(index.column(), Qt::Horizontal).toString();
    if (TMemoCellDelegate::IsMemoField(def)) {
        TFormMemo::Instance().showMemo(*m_dataSet, index.column(), caption, font(), MemoEditable);
    } else if (def.kind == FieldKind::Blob) {
        // Blob bytes that QPixmap cannot decode are opened as a memo instead.
        QPixmap picture;
        if (picture.loadFromData(index.data(Qt::EditRole).toByteArray()))
            TFormMemo::Instance().showImage(*m_dataSet, index.column(), caption);
        else
            TFormMemo::Instance().showMemo(*m_dataSet, index.column(), caption, font(), MemoEditable);
    }
}
