#pragma once
#include "foundation/NativeHandles.h"
#include "framework/dataset/ResultFetcher.h"

// Through the connection's kept statement for the text.
void FetchWithSqlite(const QSqlDatabase& db, const QString& sql, const QVariantList& values, FetchTarget target);
