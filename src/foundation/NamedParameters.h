#pragma once
// Turns ":NAME" parameters of a statement into positional "?" placeholders and lists their names in
// order, so that every engine binds them the same way. Quoted texts, quoted names and "::" casts
// are left alone.

#include <QString>
#include <QStringList>

struct PositionalStatement {
    QString sql;        // the text with "?" for each parameter
    QStringList names;  // upper-case names, one per "?" in order; empty names for "?" written as such
};

PositionalStatement ToPositional(const QString& sql);

// The "?" placeholders of a positional statement as PostgreSQL's "$1", "$2" ... in order; quoted
// texts and names are left alone.
QString ToNumberedPlaceholders(const QString& sql);
