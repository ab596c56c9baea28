/*
 * Fills the global working date and time, from the database server or from this machine, and reads
 * dates out of stored values. In server mode the driver name picks the SQL, both answers come back
 * as text, and one shared routine parses them and falls back to the local clock for each one
 * separately.
 */
#include "foundation/DateHelpers.h"

#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"

#include <QDate>
#include <QSqlDatabase>
#include <QTime>

namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd";
constexpr const char* kTimeFormat = "HH:mm";

struct ServerClockStatements {
    const char* date;
    const char* time;
};

ServerClockStatements clockStatementsFor(const QString& driverName)
{
    if (driverName == u"QSQLITE")
        return {"SELECT strftime('%Y-%m-%d', 'now', 'localtime') AS GDATE",
                "SELECT strftime('%H:%M:%S', 'now', 'localtime') AS GDATE"};
    if (driverName == u"QPSQL")
        return {"SELECT to_char(now(), 'YYYY-MM-DD') AS GDATE", "SELECT to_char(now(), 'HH24:MI:SS') AS GDATE"};
    // An unknown driver throws before any clock query runs, leaving both globals as they were.
    throw EDatabaseError(QString(), QStringLiteral("No server clock for the database driver \"%1\"").arg(driverName));
}

QString todayText() { return QDate::currentDate().toString(kDateFormat); }

}  // namespace

void SetServerDateFromAnswers(const QString& dateAnswer, const QString& timeAnswer)
{
    const QDate date = QDate::fromString(dateAnswer.trimmed(), kDateFormat);
    GServerDate = date.isValid() ? date.toString(kDateFormat) : todayText();

    const QString timeText = timeAnswer.trimmed();
    // The form with seconds is tried first, then the one without. Seconds are cut, not rounded:
    // "14:05:59" is stored as "14:05".
    QTime time = QTime::fromString(timeText, "HH:mm:ss");
    if (!time.isValid())
        time = QTime::fromString(timeText, kTimeFormat);
    GServerTime = (time.isValid() ? time : QTime::currentTime()).toString(kTimeFormat);
}

void GetServerDate()
{
    // Without a server GServerTime keeps its former value.
    if (GSqlType != urSql_Server) {
        GServerDate = todayText();
        return;
    }
    // The false argument asks for the connection without opening it; only its driver name is
    // needed here.
    const QString driverName = QSqlDatabase::database(kMainDatabaseName, false).driverName();
    const ServerClockStatements statements = clockStatementsFor(driverName);
    const QString dateAnswer = SelectFirstValue(kMainDatabaseName, statements.date).toString();
    const QString timeAnswer = SelectFirstValue(kMainDatabaseName, statements.time).toString();
    SetServerDateFromAnswers(dateAnswer, timeAnswer);
}

QDate StoredDate(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    case QMetaType::QDate:
        return value.toDate();
    default:
        // The first ten characters hold the date, so "2024-03-05T10:20:00" gives 5 March 2024. A
        // null value becomes empty text and an invalid date.
        return QDate::fromString(value.toString().trimmed().left(10), "yyyy-MM-dd");
    }
}
