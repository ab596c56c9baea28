#pragma once
// The table model a grid shows a dataset through. It decodes only the cells the view asks for, so
// a long result costs nothing until it is painted.

#include "framework/dataset/DataSet.h"

#include <QAbstractTableModel>

class TDataSetModel : public QAbstractTableModel, private DataSetObserver {
    Q_OBJECT
public:
    explicit TDataSetModel(TDataSet& dataSet, QObject* parent = nullptr);
    ~TDataSetModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Null once the dataset is destroyed.
    TDataSet* dataSet() const { return m_dataSet; }

private:
    void resetBegins() override { beginResetModel(); }
    void resetEnds() override { endResetModel(); }
    void rowInsertBegins(int row) override { beginInsertRows({}, row, row); }
    void rowInsertEnds() override { endInsertRows(); }
    void rowRemoveBegins(int row) override { beginRemoveRows({}, row, row); }
    void rowRemoveEnds() override { endRemoveRows(); }
    void rowChanged(int row) override;
    void dataSetDestroyed() override;

    TDataSet* m_dataSet;
};
