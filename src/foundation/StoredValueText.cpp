#include "foundation/StoredValueText.h"

#include <QDate>
#include <QDateTime>

QByteArray StoredValueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toString("yyyy-MM-dd hh:mm:ss").toUtf8();
    case QMetaType::QDate:
        return value.toDate().toString("yyyy-MM-dd").toUtf8();
    default:
        return value.toString().toUtf8();
    }
}
