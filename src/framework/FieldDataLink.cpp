/*
 * Carries changes both ways between one control and one field: signals of the data source end in
 * the two callbacks, and the control's text goes into the dataset through WriteText. The field is
 * looked up anew at each use, so no field is held across a change of dataset. WriteText drops the
 * text unless the dataset is being edited, so Edit has to succeed first.
 */
#include "framework/FieldDataLink.h"

TFieldDataLink::TFieldDataLink(QObject* control) : QObject(control) {}

void TFieldDataLink::SetDataSource(TDataSource* source)
{
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        connect(m_source, &TDataSource::sourceDataChanged, this, &TFieldDataLink::Changed);
        connect(m_source, &TDataSource::sourceStateChanged, this, &TFieldDataLink::StateChanged);
    }
    StateChanged();
}

void TFieldDataLink::SetFieldName(const QString& name)
{
    m_fieldName = name;
    Changed();
}

std::optional<TField> TFieldDataLink::Field() const
{
    TDataSet* dataSet = m_source ? m_source->DataSet() : nullptr;
    if (!dataSet || !dataSet->isActive() || m_fieldName.isEmpty())
        return std::nullopt;
    return dataSet->findField(m_fieldName);
}

bool TFieldDataLink::CanStartEdit() const
{
    return !ReadOnly && m_source && m_source->DataSet() && (Editing() || (m_source->AutoEdit && Field()));
}

bool TFieldDataLink::Edit()
{
    if (ReadOnly || !m_source || !m_source->DataSet())
        return false;
    if (!Editing() && m_source->AutoEdit && Field())
        m_source->DataSet()->edit();
    return Editing();
}

void TFieldDataLink::WriteText(const QString& text)
{
    std::optional<TField> field = Field();
    if (!field || !Editing())
        return;
    // Storing the text can come back as sourceDataChanged. The flag mutes onDataChange meanwhile,
    // and it is cleared on a throw too, or later changes would never reach the control.
    m_writing = true;
    try {
        field->setAsString(text);
    } catch (...) {
        m_writing = false;
        throw;
    }
    m_writing = false;
}

void TFieldDataLink::Reset() { Changed(); }

void TFieldDataLink::Changed()
{
    if (!m_writing && onDataChange)
        onDataChange();
}

void TFieldDataLink::StateChanged()
{
    const bool editing = Editing();
    if (editing != m_wasEditing) {
        m_wasEditing = editing;
        if (onEditingChange)
            onEditingChange();
    }
    Changed();
}
