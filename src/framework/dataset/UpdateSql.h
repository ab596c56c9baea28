#pragma once
// A window's three write statements. ":FIELD" names the field's new value, ":OLD_FIELD" the value
// the row had when it was read; both are bound, never pasted.

#include <QString>

struct TUpdateSql {
    QString insertSql;
    QString modifySql;
    QString deleteSql;
};

enum class UpdateKind { Insert, Modify, Delete };
