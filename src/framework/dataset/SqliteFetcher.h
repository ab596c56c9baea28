#pragma once
#include "framework/dataset/ResultFetcher.h"

struct sqlite3;

// Null when the connection is not an open SQLite one.
sqlite3* NativeSqliteHandle(const QSqlDatabase& db);

void FetchWithSqlite(sqlite3* handle, const QString& sql, const QVariantList& values, FetchTarget target);
