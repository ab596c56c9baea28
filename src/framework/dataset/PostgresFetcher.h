#pragma once
#include "framework/dataset/ResultFetcher.h"

typedef struct pg_conn PGconn;

// Null when the connection is not an open PostgreSQL one.
PGconn* NativePostgresHandle(const QSqlDatabase& db);

void FetchWithLibpq(PGconn* connection, const QString& sql, const QVariantList& values, FetchTarget target);
