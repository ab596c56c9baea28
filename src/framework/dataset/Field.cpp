/*
 * Forwards each read and write of a field to its dataset by index and converts the result to the
 * type asked for. The handle caches nothing, so it follows the cursor and any edit in progress,
 * and it must not be used after its dataset is gone.
 */
#include "framework/dataset/Field.h"

#include "foundation/DecimalVariant.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/DataSet.h"

const FieldDef& TField::def() const { return m_dataSet->fieldDef(m_index); }
FieldDisplay& TField::display() { return m_dataSet->fieldDisplay(m_index); }
int TField::textWidth() const { return m_dataSet->textWidth(m_index); }
QVariant TField::value() const { return m_dataSet->currentValue(m_index); }
QVariant TField::oldValue() const { return m_dataSet->storedValue(m_index); }
QString TField::asString() const { return ValueText(def(), value()); }
QString TField::oldString() const { return ValueText(def(), oldValue()); }
// A null value gives 0 here, so callers that must tell the two apart ask isNull first.
qlonglong TField::asInteger() const { return value().toLongLong(); }
bool TField::asBoolean() const { return value().toBool(); }
QByteArray TField::asBlob() const { return value().toByteArray(); }

Decimal TField::asDecimal() const { return DecimalOfVariant(value()).value_or(Decimal()); }

QDateTime TField::asDateTime() const
{
    const QVariant v = value();
    // A value that is not already a QDateTime is read through its text.
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime() : ReadDateTimeText(v.toString());
}

void TField::setValue(const QVariant& value) { m_dataSet->setCurrentValue(m_index, value); }
// The text is parsed by the field's kind first, then takes the same path as setValue, including
// its check of the dataset's state.
void TField::setAsString(const QString& text) { setValue(ValueFromText(def(), text)); }
