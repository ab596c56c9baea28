#pragma once
// The text a value stands as in a SQLite cell and in a fetched row's cell: a date (a date-time at
// midnight too) as "yyyy-MM-dd", a date-time as "yyyy-MM-dd hh:mm:ss", any other value as its own
// text, in UTF-8. So a date is kept in one form, whichever way it was bound.

#include <QByteArray>
#include <QDateTime>
#include <QVariant>

QByteArray StoredValueText(const QVariant& value);
QString StoredDateText(const QDateTime& moment);
