#pragma once
// A handle on one field of a dataset's current record: typed reads and writes of its current
// value, and its value as stored when the record was read.

#include "foundation/Decimal.h"
#include "framework/dataset/FieldDef.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

class TDataSet;
struct FieldDisplay;

class TField {
public:
    TField(TDataSet* dataSet, int index) : m_dataSet(dataSet), m_index(index) {}

    int index() const { return m_index; }
    const FieldDef& def() const;
    const QString& fieldName() const { return def().name; }
    FieldKind kind() const { return def().kind; }
    FieldDisplay& display();
    // The GBK bytes its save measures a text against; 0 for none.
    int textWidth() const;

    QVariant value() const;
    QVariant oldValue() const;  // as stored in the database, before any cached change
    bool isNull() const { return value().isNull(); }
    QString asString() const;
    QString oldString() const;
    qlonglong asInteger() const;
    // An exact number: money rounded to the field's scale; 0 for a null or a text that is no number.
    Decimal asDecimal() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;
    QByteArray asBlob() const;

    // Writes need the dataset in edit or insert state.
    void setValue(const QVariant& value);
    void setAsString(const QString& text);
    void clear() { setValue({}); }

private:
    TDataSet* m_dataSet;
    int m_index;
};
