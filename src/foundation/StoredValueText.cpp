/*
 * Picks the format by the variant's type, sending date-times through StoredDateText.
 */
#include "foundation/StoredValueText.h"

#include <QDate>
#include <QDateTime>

QByteArray StoredValueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return StoredDateText(value.toDateTime()).toUtf8();
    case QMetaType::QDate:
        return value.toDate().toString("yyyy-MM-dd").toUtf8();
    default:
        return value.toString().toUtf8();
    }
}

QString StoredDateText(const QDateTime& moment)
{
    // Midnight means exactly 00:00:00.000; half a second later the text keeps its time part,
    // "00:00:00".
    return moment.time() == QTime(0, 0) ? moment.toString("yyyy-MM-dd") : moment.toString("yyyy-MM-dd hh:mm:ss");
}
