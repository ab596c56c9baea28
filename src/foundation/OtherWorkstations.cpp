/*
 * Asks pg_stat_activity for the client sessions on the current database, leaving out the asking
 * one, and makes one line of each, the longest connected first. Other engines get an empty list
 * without a query.
 */
#include "foundation/OtherWorkstations.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"

#include <QSqlError>
#include <QSqlQuery>

QStringList OtherWorkstations(const QSqlDatabase& db)
{
    if (EngineOf(db) != SqlEngine::PostgreSQL)
        return {};
    QSqlQuery query(db);
    const QString sql =
        "SELECT host(client_addr), client_hostname, usename, application_name FROM pg_stat_activity "
        "WHERE datname = current_database() AND pid <> pg_backend_pid() AND backend_type = 'client backend' "
        "ORDER BY backend_start";
    if (!query.exec(sql))
        throw EDatabaseError(query.lastError(), sql);
    QStringList lines;
    while (query.next()) {
        const QString host = query.value(1).toString();
        const QString address = query.value(0).toString();
        // The host name goes before the address; a session over a local socket has neither and
        // reads "本机".
        QString line = !host.isEmpty() ? host : !address.isEmpty() ? address : QStringLiteral("本机");
        line += "（数据库用户 " + query.value(2).toString();
        if (!query.value(3).toString().isEmpty())
            line += "，程序 " + query.value(3).toString();
        lines << line + "）";
    }
    return lines;
}
