#pragma once
// One row of a record kind's definition table: the column a slot holds, its caption, how it is
// typed in, its list width and its slot.

#include <QString>

struct UserFieldDefinition {
    QString fieldName;
    QString displayName;
    QString fieldType;
    int fieldWidth = 0;
    int displayWidth = 0;
    QString findType;
    QString orderType;
    // The slot as text; the layout reads it as a money text, so an empty one is 0.
    QString order;
};
