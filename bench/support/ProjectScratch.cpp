/*
 * Sets the session globals and builds the scratch database as two independent steps; neither calls
 * the other.
 */
#include "ProjectScratch.h"

#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"

void StartBenchSession()
{
    InitSessionGlobals();
    GCurrentUserName = "U1";
    GServerDate = "2024-06-01";
}

// The scratch takes the main database's name because the schema and insert calls below find their
// connection by it.
ProjectScratch::ProjectScratch(BenchEngine engine) : m_scratch(engine, kMainDatabaseName)
{
    CreateSchema(kMainDatabaseName);
    ExecSqlText(kMainDatabaseName, "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID) "
                                   "VALUES ('001', '阳光花园', 'G001')");
}
