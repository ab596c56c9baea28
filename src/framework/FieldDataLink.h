#pragma once
// The link between one control and one field of a data source's dataset: it tells the control
// when the value or the editing state changed, and writes the control's text to the field.

#include "framework/DataSource.h"
#include "framework/dataset/Field.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class TFieldDataLink : public QObject {
    Q_OBJECT
public:
    explicit TFieldDataLink(QObject* control);

    void SetDataSource(TDataSource* source);
    TDataSource* DataSource() const { return m_source; }
    void SetFieldName(const QString& name);
    const QString& FieldName() const { return m_fieldName; }

    // The bound field of the current record, when the dataset is open and has it.
    std::optional<TField> Field() const;
    bool Editing() const { return m_source && m_source->Editing(); }
    // Typing may start an edit: the source allows it and the dataset is open.
    bool CanStartEdit() const;
    // Puts the dataset into edit when the source allows it; true when it is being edited.
    bool Edit();
    // Writes a text to the field; the link's own data-changed call is skipped meanwhile.
    void WriteText(const QString& text);
    // The field's value again.
    void Reset();

    bool ReadOnly = false;

    std::function<void()> onDataChange;
    std::function<void()> onEditingChange;

private:
    void Changed();
    void StateChanged();

    QPointer<TDataSource> m_source;
    QString m_fieldName;
    bool m_writing = false;
    bool m_wasEditing = false;
};
