#pragma once
// The binding of a lookup box: the bound field holds a key, the box shows the list field of the
// list source's row with that key, and a choice writes the chosen row's key into the field.

#include "framework/FieldDataLink.h"

#include <QObject>
#include <QStringList>
#include <functional>

class TLookupBinding : public QObject {
public:
    explicit TLookupBinding(QObject* control);

    TFieldDataLink& Link() { return *m_link; }
    void SetListSource(TDataSource* source);
    void SetKeyField(const QString& name);
    void SetListField(const QString& name);
    void SetReadOnly(bool readOnly);
    bool Locked() const { return !m_link->CanStartEdit(); }

    const QStringList& Keys() const { return m_keys; }
    const QStringList& Texts() const { return m_texts; }
    // The row of the field's key in the list; -1 when none.
    int CurrentRow() const;
    // The user chose a row: true when its key went into the field.
    bool Choose(int row);

    // The list was read again; and the bound value or the lock changed.
    std::function<void()> onListChanged;
    std::function<void()> onValueChanged;

private:
    void ReadList();
    void ValueChanged();

    TFieldDataLink* m_link;
    TFieldDataLink* m_list;
    QString m_keyField, m_listField;
    QStringList m_keys, m_texts;
};
