/*
 * Declares the fetch that reads a query's result through libpq.
 */
#pragma once
#include "foundation/NativeHandles.h"
#include "framework/dataset/ResultFetcher.h"

void FetchWithLibpq(PGconn* connection, const QString& sql, const QVariantList& values, FetchTarget target);
