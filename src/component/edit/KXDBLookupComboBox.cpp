/*
 * Shows the lookup binding's texts in a combo box and hands the chosen row back to it. Changes of
 * list or value arrive through two callbacks that refill the rows or move the current one. The
 * binding is asked for its lock at each key, wheel step and popup, so no copy can go stale.
 */
#include "component/edit/KXDBLookupComboBox.h"

#include <QKeyEvent>

TKXDBLookupComboBox::TKXDBLookupComboBox(QWidget* parent)
    : QComboBox(parent), m_focus(this, TImeRule::Always), m_lookup(new TLookupBinding(this))
{
    m_lookup->onListChanged = [this] { ShowList(); };
    m_lookup->onValueChanged = [this] { ShowValue(); };
    // activated is emitted for a user's choice only, so rows moved by code are not written back.
    connect(this, &QComboBox::activated, this, [this](int index) { m_lookup->Choose(index); });
}

void TKXDBLookupComboBox::SetDataField(const QString& name)
{
    setProperty("dataField", name);
    m_lookup->Link().SetFieldName(name);
}

void TKXDBLookupComboBox::ShowList()
{
    m_showing = true;
    clear();
    addItems(m_lookup->Texts());
    m_showing = false;
}

void TKXDBLookupComboBox::ShowValue()
{
    m_showing = true;
    setCurrentIndex(m_lookup->CurrentRow());
    m_showing = false;
}

void TKXDBLookupComboBox::focusInEvent(QFocusEvent* event)
{
    m_focus.enter();
    QComboBox::focusInEvent(event);
}

void TKXDBLookupComboBox::focusOutEvent(QFocusEvent* event)
{
    m_focus.leave();
    QComboBox::focusOutEvent(event);
}

void TKXDBLookupComboBox::keyPressEvent(QKeyEvent* event)
{
    // Tab and Backtab pass so that focus can leave a locked box; ignore() offers other keys to the
    // parent.
    if (m_lookup->Locked() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TKXDBLookupComboBox::wheelEvent(QWheelEvent* event)
{
    if (!m_lookup->Locked())
        QComboBox::wheelEvent(event);
}

void TKXDBLookupComboBox::showPopup()
{
    if (!m_lookup->Locked())
        QComboBox::showPopup();
}
