#pragma once
// PostgreSQL statements with values, prepared once per connection and text and run by name from
// then on, so that the server neither parses nor plans them again. The first run prepares and
// runs in one pipeline: one round trip either way.

#include "foundation/NativeHandles.h"

#include <QString>
#include <QVariantList>

// The statement's result; throws EDatabaseError with the server's SQLSTATE and message.
PostgresResult RunPostgresStatement(PGconn* connection, const QString& sql, const QVariantList& params);
