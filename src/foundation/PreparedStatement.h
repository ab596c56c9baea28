#pragma once
// One statement prepared once and run once for each row of a batch, on the connection's engine
// handle: a named statement on PostgreSQL (each run one round trip, dropped at the end), the
// connection's kept statement on SQLite. Other drivers run it through Qt SQL each time.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

class SqliteStatementLease;

class PreparedStatement {
public:
    // Throws EDatabaseError when the text does not prepare.
    PreparedStatement(const QSqlDatabase& db, const QString& sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // The value of the "?" at `index` (from 0) for the next run.
    void bindValue(int index, const QVariant& value);
    // Runs with the bound values, which stay bound, and gives the rows (before the first);
    // throws EDatabaseError.
    QSqlQuery exec();
    // Binds `values` from the first "?" on and runs.
    QSqlQuery run(const QVariantList& values);
    int numRowsAffected() const { return m_rowsAffected; }

private:
    QSqlDatabase m_db;
    QString m_sql;
    QVariantList m_values;
    int m_rowsAffected = -1;
    std::unique_ptr<SqliteStatementLease> m_sqlite;
    std::vector<QByteArray> m_boundBytes;
    QByteArray m_postgresName;
};
