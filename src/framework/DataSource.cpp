#include "framework/DataSource.h"

TDataSource::TDataSource(QObject* parent) : QObject(parent) {}

TDataSource::~TDataSource()
{
    if (m_dataSet)
        m_dataSet->removeObserver(this);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet)
        m_dataSet->removeObserver(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->addObserver(this);
    stateChanged();
    emit sourceDataChanged();
}

void TDataSource::stateChanged()
{
    emit sourceStateChanged();
    StateChange();
}

// Often part of the window's destruction: the links hear of it, the window's controls are left alone.
void TDataSource::dataSetDestroyed()
{
    m_dataSet = nullptr;
    emit sourceStateChanged();
    emit sourceDataChanged();
}
