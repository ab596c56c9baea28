#pragma once
// The bare engine's side of a comparison: statements prepared once on the connection's own handle
// (sqlite3, or libpq's named statements) and run with text values, every result value touched.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
typedef struct pg_conn PGconn;

class BareStatements {
public:
    explicit BareStatements(const QSqlDatabase& db);
    ~BareStatements();
    BareStatements(const BareStatements&) = delete;
    BareStatements& operator=(const BareStatements&) = delete;

    // Prepares a statement with "?" placeholders; gives its number for run().
    int prepare(const QString& sql);
    // Runs it with the values (nullopt for a null); gives the rows read. Throws EDatabaseError.
    int run(int statement, const std::vector<std::optional<QByteArray>>& values);
    // Runs a text without values (BEGIN, COMMIT).
    void exec(const char* sql);

private:
    sqlite3* m_sqlite = nullptr;
    PGconn* m_postgres = nullptr;
    std::vector<sqlite3_stmt*> m_sqliteStatements;
    std::vector<QByteArray> m_postgresNames;
    std::vector<QString> m_texts;
};
