#pragma once
// The working date and time: the database server's clock when the program works against a
// server, else the workstation's.

#include <QString>

// Refreshes GServerDate ("YYYY-MM-DD") and GServerTime ("HH:MM"). With GSqlType urSql_Server both
// come from the server on the main connection; an empty answer falls back to the workstation clock
// and a failing query throws EDatabaseError. Otherwise only GServerDate is set, from the workstation.
void GetServerDate();

// Sets both globals from the server's answers ("YYYY-MM-DD", "HH:MM:SS"); an empty or unreadable
// answer takes the workstation's date or time instead.
void SetServerDateFromAnswers(const QString& dateAnswer, const QString& timeAnswer);

#include <QDate>
#include <QVariant>

// The date of a stored date-time value on either engine: a date-time from PostgreSQL, ISO text
// from SQLite. Invalid for a null, empty or unreadable value.
QDate StoredDate(const QVariant& value);
