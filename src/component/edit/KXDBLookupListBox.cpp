/*
 * Fills a list widget from the lookup binding and hands the row the user picks back to it. Both
 * directions can raise currentRowChanged, so m_showing marks the changes made by code.
 */
#include "component/edit/KXDBLookupListBox.h"

TKXDBLookupListBox::TKXDBLookupListBox(QWidget* parent)
    : QListWidget(parent), m_focus(this, TImeRule::Unchanged), m_lookup(new TLookupBinding(this))
{
    m_lookup->onListChanged = [this] { ShowList(); };
    m_lookup->onValueChanged = [this] { ShowValue(); };
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // Without this test ShowValue would send the field's own row back to the binding as a new
        // choice.
        if (!m_showing)
            m_lookup->Choose(row);
    });
}

void TKXDBLookupListBox::SetDataField(const QString& name)
{
    setProperty("dataField", name);
    m_lookup->Link().SetFieldName(name);
}

void TKXDBLookupListBox::ShowList()
{
    m_showing = true;
    clear();
    addItems(m_lookup->Texts());
    m_showing = false;
}

void TKXDBLookupListBox::ShowValue()
{
    m_showing = true;
    setCurrentRow(m_lookup->CurrentRow());
    m_showing = false;
}

void TKXDBLookupListBox::focusInEvent(QFocusEvent* event)
{
    m_focus.enter();
    QListWidget::focusInEvent(event);
}

void TKXDBLookupListBox::focusOutEvent(QFocusEvent* event)
{
    m_focus.leave();
    QListWidget::focusOutEvent(event);
}
