// The office's own cash book.
#include "foundation/schema/TableGroups.h"

namespace schema {

// Returns the four cash book tables as plain values. catalogue() appends them to the other groups
// and checks owners only once every group is in, so the order of the tables in this list doesn't
// matter to an owner lookup. Each refusing() text belongs to the ownedBy() before it, here the
// deletion of a money type that still has rows.
QList<TableDef> CashBookTables()
{
    // The keys set how many rows may stand. The record table is unique only by MONEY_ID,
    // MONEY_RECORD_ID and MONEY_TYPE_ID together, the month table holds one row per type and
    // month, and the sum table one per type. The sum table declares no owner, so ChildrenOf()
    // doesn't list it under the type table. The ranged columns() call gives text fields 1 to 5 at
    // width 50, and fields 6 and 7 follow singly because they are 160 wide.
    return {
        Table("KX_MONEY_INTO_OUT_TYPE_TABLE")
            .notNull("MONEY_TYPE_ID", Varchar(16))
            .notNull("PRIOR_ID", Varchar(16))
            .notNull("MONEY_TYPE_NAME", Varchar(20))
            .column("ORDER_ID", Integer)
            .column("NOTE", Varchar(40))
            .audit()
            .key({"MONEY_TYPE_ID"})
            .index({"PRIOR_ID"}),
        Table("KX_INTO_OUT_MONEY_TABLE")
            .ownedBy("KX_MONEY_INTO_OUT_TYPE_TABLE", {"MONEY_TYPE_ID"})
            .refusing("有该收支类别的收支记录，该收支类别不能删除")
            .notNull("MONEY_RECORD_ID", Varchar(16))
            .notNull("MONEY_TYPE_ID", Varchar(16))
            .notNull("MONEY_ID", Varchar(20))
            .column("STATUS", Varchar(10))
            .column("MONEY_DATE", DateTime)
            .column("MONEY_INTO_NUMBER", Money)
            .column("MONEY_OUT_NUMBER", Money)
            .column("MONEY_DEPT_NAME", Varchar(20))
            .column("MONEY_EMPLOYEE_NAME", Varchar(20))
            .column("MONEY_DATE_FIELD1", DateTime)
            .column("MONEY_DATE_FIELD2", DateTime)
            .columns("MONEY_TEXT_FIELD", 1, 5, Varchar(50))
            .column("MONEY_TEXT_FIELD6", Varchar(160))
            .column("MONEY_TEXT_FIELD7", Varchar(160))
            .column("MONEY_TEXT_NOTE", Varchar(160))
            .columns("MONEY_NUMBER_FIELD", 1, 3, Numeric(20, 4))
            .verification()
            .audit()
            .key({"MONEY_ID", "MONEY_RECORD_ID", "MONEY_TYPE_ID"})
            .index({"STATUS", "MONEY_DATE"}),
        Table("KX_MONEY_MONTH_TABLE")
            .ownedBy("KX_MONEY_INTO_OUT_TYPE_TABLE", {"MONEY_TYPE_ID"})
            .refusing("有该收支类别的收支台账记录，该收支类别不能删除")
            .notNull("MONEY_MONTH", Varchar(10))
            .notNull("MONEY_TYPE_ID", Varchar(16))
            .notNull("STATUS", Varchar(10))
            .column("MONEY_START_DATE", DateTime)
            .column("MONEY_END_DATE", DateTime)
            .column("PRIOR_MONEY", Money)
            .column("INTO_MONEY", Money)
            .column("OUT_MONEY", Money)
            .column("TODAY_MONEY", Money)
            .column("NOTE", Varchar(160))
            .audit()
            .column("VERIFY_NAME", UserName)
            .column("VERIFY_DATE", DateTime)
            .key({"MONEY_TYPE_ID", "MONEY_MONTH"})
            .index({"STATUS", "MONEY_START_DATE", "MONEY_END_DATE"}),
        Table("KX_INTO_OUT_MONEY_SUM_TABLE")
            .notNull("MONEY_TYPE_ID", Varchar(16))
            .column("MONEY_INTO_NUMBER", Money)
            .column("MONEY_OUT_NUMBER", Money)
            .column("MONEY_SUM_NUMBER", Money)
            .key({"MONEY_TYPE_ID"}),
    };
}

}  // namespace schema
