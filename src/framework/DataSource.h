#pragma once
// Links controls to a dataset: it follows the dataset's state and current record and tells its
// controls through signals. A dataset destroyed first leaves the source without one.

#include "framework/dataset/DataSet.h"

#include <QObject>

class TDataSource : public QObject, private DataSetObserver {
    Q_OBJECT
public:
    explicit TDataSource(QObject* parent = nullptr);
    ~TDataSource() override;

    void SetDataSet(TDataSet* dataSet);
    TDataSet* DataSet() const { return m_dataSet; }
    // The dataset's state; inactive without a dataset.
    DataSetState State() const { return m_dataSet ? m_dataSet->state() : DataSetState::Inactive; }
    bool Editing() const { return m_dataSet && m_dataSet->isEditing(); }

    // Typing in a bound control puts the dataset into edit only while this is on.
    bool AutoEdit = true;

signals:
    // Sent first, to the linked controls; StateChange runs after them.
    void sourceStateChanged();
    // The current record moved, the rows were read again, or a field of the current record changed.
    void sourceDataChanged();

protected:
    virtual void StateChange() {}

private:
    void stateChanged() override;
    void cursorMoved() override { emit sourceDataChanged(); }
    void rowChanged(int) override { emit sourceDataChanged(); }
    void resetEnds() override { emit sourceDataChanged(); }
    void rowInsertEnds() override { emit sourceDataChanged(); }
    void rowRemoveEnds() override { emit sourceDataChanged(); }
    void dataSetDestroyed() override;

    TDataSet* m_dataSet = nullptr;
};
