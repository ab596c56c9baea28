/*
 * Mirrors a field's text in a plain text edit and writes typing back through the data link.
 * Changes of the field or its editing state run DataChanged, typing runs Typed, and m_showing
 * keeps the first from setting off the second.
 */
#include "component/edit/KXDBMemo.h"

TKXDBMemo::TKXDBMemo(QWidget* parent)
    : QPlainTextEdit(parent), m_focus(this, TImeRule::Always), m_link(new TFieldDataLink(this))
{
    m_link->onDataChange = [this] { DataChanged(); };
    m_link->onEditingChange = [this] { DataChanged(); };
    connect(this, &QPlainTextEdit::textChanged, this, &TKXDBMemo::Typed);
    setReadOnly(true);
}

void TKXDBMemo::SetDataField(const QString& name)
{
    setProperty("dataField", name);
    m_link->SetFieldName(name);
}

void TKXDBMemo::SetReadOnly(bool readOnly)
{
    m_link->ReadOnly = readOnly;
    DataChanged();
}

void TKXDBMemo::DataChanged()
{
    setReadOnly(!m_link->CanStartEdit());
    std::optional<TField> field = m_link->Field();
    const QString text = field ? field->asString() : QString();
    // setPlainText resets the caret and the undo history, so an equal text is left alone.
    if (text == toPlainText())
        return;
    m_showing = true;
    setPlainText(text);
    m_showing = false;
}

void TKXDBMemo::Typed()
{
    if (m_showing)
        return;
    // When the link refuses to edit, the field's text replaces what was typed.
    if (m_link->Edit())
        m_link->WriteText(toPlainText());
    else
        DataChanged();
}

void TKXDBMemo::focusInEvent(QFocusEvent* event)
{
    m_focus.enter();
    setAttribute(Qt::WA_InputMethodEnabled, true);
    QPlainTextEdit::focusInEvent(event);
}

void TKXDBMemo::focusOutEvent(QFocusEvent* event)
{
    m_focus.leave();
    QPlainTextEdit::focusOutEvent(event);
}
