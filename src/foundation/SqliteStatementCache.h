#pragma once
// SQLite statements prepared once per connection and text, and reused on the next call. The Qt
// driver owns them (it finalizes them when it closes the connection, which a statement of our own
// would keep from closing); a lease steps one directly and resets it when it ends.

#include <QSqlDatabase>
#include <QString>
#include <memory>

#include <QSqlQuery>
#include <QSqlRecord>

struct sqlite3_stmt;

// The driver's statement and the columns of its results, read once when it was prepared.
struct KeptSqliteStatement {
    QSqlQuery query;
    QSqlRecord columns;
};

class SqliteStatementLease {
public:
    // Throws EDatabaseError when the text does not prepare.
    SqliteStatementLease(const QSqlDatabase& db, const QString& sql);
    ~SqliteStatementLease();
    SqliteStatementLease(const SqliteStatementLease&) = delete;
    SqliteStatementLease& operator=(const SqliteStatementLease&) = delete;

    sqlite3_stmt* statement() const { return m_statement; }
    // The names and types of the statement's result columns.
    QSqlRecord columns() const;

private:
    sqlite3_stmt* m_statement = nullptr;
    // The connection's kept statement, held so that the cache may drop it meanwhile; null when that
    // one was in use further up and the lease prepared one of its own.
    std::shared_ptr<KeptSqliteStatement> m_kept;
};
