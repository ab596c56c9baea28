#pragma once
// Binds a one-line edit to one field: shows the field's text, writes what the user types into the
// field while the dataset is being edited, and tells the edit when typing is locked. A text field's
// edit holds the GBK bytes its save measures (WrittenTextWidth), unless the window set a byte
// limit of its own.

#include "framework/FieldDataLink.h"

#include <QObject>
#include <functional>

class QLineEdit;

class TLineEditBinding : public QObject {
public:
    explicit TLineEditBinding(QLineEdit* edit);

    TFieldDataLink& Link() { return *m_link; }
    void SetDataSource(TDataSource* source) { m_link->SetDataSource(source); }
    // A limit that came from the old field's width goes, so that the new field's width applies.
    void SetDataField(const QString& name);
    void SetReadOnly(bool readOnly);
    // True while typing cannot change the field.
    bool Locked() const;
    // The field's text on entering comes back (Escape).
    void RememberValue();
    void RestoreValue();

    // Called whenever Locked() may have changed.
    std::function<void(bool locked)> onLockChanged;

private:
    void DataChanged();
    void Typed(const QString& text);
    void limitBytes(int bytes);
    int widthOf(const TField& field);

    struct WidthSeen {
        const TDataSet* dataSet = nullptr;
        QString field;
        int declared = 0;
        QString statement;
        int bytes = 0;
    };

    QLineEdit* m_edit;
    TFieldDataLink* m_link;
    QString m_entered;
    int m_ownLimit = 0;
    WidthSeen m_width;
};
