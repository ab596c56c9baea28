/*
 * Serves a dataset's rows and columns to Qt views by passing each request on to the dataset,
 * keeping no copy of the cells. It registers itself as an observer on construction, and the
 * dataset's notifications become the model's reset, insert, remove and change signals. The dataset
 * may die first: the pointer is then null and the model reports itself empty.
 */
#include "framework/dataset/DataSetModel.h"

#include "framework/dataset/CellValue.h"

TDataSetModel::TDataSetModel(TDataSet& dataSet, QObject* parent) : QAbstractTableModel(parent), m_dataSet(&dataSet)
{
    m_dataSet->addObserver(this);
}

TDataSetModel::~TDataSetModel()
{
    if (m_dataSet)
        m_dataSet->removeObserver(this);
}

void TDataSetModel::dataSetDestroyed()
{
    // The pointer is cleared inside the reset, so views that ask again find no rows or columns.
    beginResetModel();
    m_dataSet = nullptr;
    endResetModel();
}

int TDataSetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no children, as the table is flat.
    return parent.isValid() || !m_dataSet || !m_dataSet->isActive() ? 0 : m_dataSet->recordCount();
}

int TDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_dataSet || !m_dataSet->isActive() ? 0 : m_dataSet->fieldCount();
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const QVariant value = m_dataSet->cellValue(index.row(), index.column());
    // Editors get the decoded value itself, while display gets text formatted by the field's
    // definition.
    return role == Qt::EditRole ? value : QVariant(DisplayText(m_dataSet->fieldDef(index.column()), value));
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_dataSet->fieldDisplay(section).label;
}

void TDataSetModel::rowChanged(int row)
{
    // The row can be the dataset's cursor, which need not point at an existing row; such a notice
    // is dropped.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}
