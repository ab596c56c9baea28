#pragma once
// The text a value stands as in a SQLite cell and in a fetched row's cell: a date as
// "yyyy-MM-dd", a date-time as "yyyy-MM-dd hh:mm:ss", any other value as its own text, in UTF-8.

#include <QByteArray>
#include <QVariant>

QByteArray StoredValueText(const QVariant& value);
