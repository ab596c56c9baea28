/*
 * Declares the Qt SQL reader, the fallback for connections without a native handle.
 */
#pragma once
#include "framework/dataset/ResultFetcher.h"

void FetchWithQtSql(const QSqlDatabase& db, const QString& sql, const QVariantList& values, FetchTarget target);
