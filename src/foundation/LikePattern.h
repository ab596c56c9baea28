#pragma once
// LIKE patterns that match the user's text literally on both engines: PostgreSQL takes a backslash
// as LIKE's escape by default and SQLite takes none, so every pattern names its escape.

#include <QString>

// The text with the escape, "%" and "_" escaped, ready to stand between wildcards.
QString EscapeLikeValue(const QString& value);

// Follows a LIKE pattern: " ESCAPE '\'".
QString LikeEscapeClause();
