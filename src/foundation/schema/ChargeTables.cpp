// Charge catalogue, room charge items, total meters, receivables, bills and their year-end copies.
#include "foundation/schema/TableGroups.h"

#include "foundation/SessionCaptions.h"

#include <algorithm>

namespace schema {

namespace {

// The refusals of a charge type's and a charge item's delete, naming what stands under it.
QString typeInUse(const char* what) { return QString("有该收费类别的%1，该收费类别不能删除").arg(what); }

// Gives back a function rather than a finished text because the sentence contains
// GChargeItemCaption. The catalogue is built once and kept, so a text put together here would hold
// the caption of that moment, while the function reads the caption each time the refusal is asked
// for. typeInUse has only fixed words around its argument and can build its text at once. Use this
// form for any new refusal that mentions the caption, and the plain form where the wording doesn't
// depend on a session setting.
std::function<QString()> itemInUse(const char* what)
{
    // The lambda copies the pointer, not the characters, so the argument must outlive the
    // catalogue; the callers in ChargeTables pass string literals, which do. A pointer into a
    // temporary QByteArray would dangle by the time the refusal is shown. The caption appears
    // twice, once as the thing in use and once as the thing that can't be deleted. With the
    // caption 收费项目 and the argument 收费记录 the result reads 有该收费项目的收费记录，不能删除该收费项目.
    return [what] { return "有该" + GChargeItemCaption + "的" + QString::fromUtf8(what) + "，不能删除该" + GChargeItemCaption; };
}

}  // namespace

// Works in two steps: the current tables are written out in full, then the year-end copies are
// derived from those finished definitions. A column added to the charge types, receivables,
// payment masters or payment details therefore reaches the matching KX_YEAR table too, unless it
// is listed in that copy's without(). Code that moves rows between the two has to allow for the
// columns that differ. Unique keys are added later by catalogue(), by table name, so a key meant
// for the receivables doesn't travel into their copy through CopyOf.
QList<TableDef> ChargeTables()
{
    // Rows refer to a charge item in two ways. Prices and notes hold CHARGE_ITEM_RECORD_ID and go
    // with their item, whereas room items, meters, receivables and payment details hold
    // CHARGE_ITEM_NAME, so renaming an item concerns their rows as well. One table may treat its
    // owners differently: a room's fixed charge items cascade with the room but refuse the
    // deletion of their item or type. CHARGE_ITEM_NAME may be null in a receivable, and such rows
    // fall outside the unique key on room, month and item. The four seeded types share the parent
    // G001 and are ordered 1 to 4.
    QList<TableDef> tables = {
        Table("KX_CHARGE_TYPE_TABLE")
            .notNull("CHARGE_TYPE_ID", Varchar(16))
            .notNull("CHARGE_TYPE_NAME", Varchar(20))
            .notNull("PRIOR_ID", Varchar(16))
            .column("ORDER_ID", Integer)
            .column("NOTE", Varchar(40))
            .audit()
            .key({"CHARGE_TYPE_ID"})
            .index({"PRIOR_ID"})
            .seed({"CHARGE_TYPE_ID", "CHARGE_TYPE_NAME", "PRIOR_ID", "ORDER_ID"},
                  {{"001", "物业费", "G001", 1},
                   {"002", "电费", "G001", 2},
                   {"003", "水费", "G001", 3},
                   {"004", "租金", "G001", 4}}),
        Table("KX_CHARGE_ITEM_TABLE")
            .ownedBy("KX_CHARGE_TYPE_TABLE", {"CHARGE_TYPE_ID"})
            .refusing(typeInUse("收费项目"))
            .notNull("CHARGE_ITEM_RECORD_ID", Varchar(16))
            .notNull("CHARGE_TYPE_ID", Varchar(16))
            .notNull("CHARGE_ITEM_NAME", Varchar(20))
            .column("CHARGE_CYCLE", Varchar(10))
            .column("CHARGE_PRICE", Numeric(20, 6))
            .column("CHARGE_EXPLAIN", Varchar(30))
            .column("CHARGE_MODULUS", Numeric(20, 4))
            .column("CHARGE_MIN_NUMBER", Numeric(20, 4))
            .column("CALCULATE_EXP", Integer)
            .column("CHARGE_ITEM_ORDER", Numeric(20, 2))
            .column("NOTE", Varchar(160))
            .audit()
            .key({"CHARGE_ITEM_RECORD_ID"})
            .index({"CHARGE_TYPE_ID", "CHARGE_ITEM_NAME"}),
        Table("KX_CHARGE_ITEM_PRICE_TABLE")
            .ownedBy("KX_CHARGE_ITEM_TABLE", {"CHARGE_ITEM_RECORD_ID"})
            .cascading()
            .notNull("CHARGE_ITEM_RECORD_ID", Varchar(16))
            .notNull("START_DATA", Numeric(20, 6))
            .column("END_DATA", Numeric(20, 6))
            .column("CHARGE_PRICE", Numeric(20, 6))
            .column("NOTE", Varchar(60))
            .audit()
            .key({"CHARGE_ITEM_RECORD_ID", "START_DATA"}),
        Table("KX_CHARGE_ITEM_NOTE_TABLE")
            .ownedBy("KX_CHARGE_ITEM_TABLE", {"CHARGE_ITEM_RECORD_ID"})
            .cascading()
            .notNull("CHARGE_ITEM_RECORD_ID", Varchar(16))
            .notNull("CHARGE_ITEM_NOTE", Image)
            .key({"CHARGE_ITEM_RECORD_ID"}),
        Table("KX_ROOM_CHARGE_ITEM_TABLE")
            .ownedBy("KX_ROOM_TABLE", {"ROOM_RECORD_ID"})
            .cascading([] { return "该" + GRoomWord + "的固定收费项目删除过程发生错误"; })
            .ownedBy("KX_CHARGE_ITEM_TABLE", {"CHARGE_ITEM_NAME"})
            .refusing(itemInUse("物业固定收费项目"))
            .naming("KX_CHARGE_TYPE_TABLE", {"CHARGE_TYPE_ID"})
            .refusing(typeInUse("物业固定收费项目"))
            .notNull("ROOM_RECORD_ID", Varchar(16))
            .notNull("CHARGE_ITEM_NAME", Varchar(20))
            .notNull("CHARGE_TYPE_ID", Varchar(16))
            .column("CHARGE_CYCLE", Varchar(20))
            .meterReading()
            .column("CHARGE_WEAR", Numeric(26, 6))
            .column("CHARGE_MONTH_NUMBER", Numeric(20, 2))
            .column("CHARGE_SUM_DATA", Numeric(26, 6))
            .column("CHARGE_PRICE", Numeric(20, 6))
            .column("CHARGE_MODULUS", Numeric(20, 4))
            .column("CHARGE_MIN_NUMBER", Numeric(20, 4))
            .column("CHARGE_MONEY", Money)
            .column("CHARGE_EXPLAIN", Varchar(30))
            .column("PRIOR_START_DATE", DateTime)
            .column("PRIOR_END_DATE", DateTime)
            .column("CHARGE_AWAKE_DATE", DateTime)
            .column("CHARGE_ITEM_ORDER", Numeric(20, 2))
            .column("NOTE", Varchar(160))
            .audit()
            .key({"ROOM_RECORD_ID", "CHARGE_ITEM_NAME"})
            .index({"CHARGE_TYPE_ID"}),
        Table("KX_TOTAL_METER_TABLE")
            .ownedBy("KX_ROOM_TYPE_TABLE", {"ROOM_TYPE_ID"})
            .ownedBy("KX_CHARGE_ITEM_TABLE", {"CHARGE_ITEM_NAME"})
            .refusing(itemInUse("总表抄表记录"))
            .notNull("ROOM_TYPE_ID", Varchar(16))
            .notNull("CHARGE_ITEM_NAME", Varchar(20))
            .notNull("CHARGE_TYPE_ID", Varchar(16))
            .meterReading()
            .column("NOTE", Varchar(160))
            .audit()
            .key({"ROOM_TYPE_ID", "CHARGE_ITEM_NAME"}),
        Table("KX_MONTH_TOTAL_METER_TABLE")
            .ownedBy("KX_TOTAL_METER_TABLE", {"ROOM_TYPE_ID", "CHARGE_ITEM_NAME"})
            .refusing("该总表有总表历史数据，不能删除，也不能修改其物业项目或收费项目；请先在总表历史数据窗口删除这些历史数据")
            .naming("KX_CHARGE_ITEM_TABLE", {"CHARGE_ITEM_NAME"})
            .refusing(itemInUse("总表抄表历史记录"))
            .naming("KX_ROOM_TYPE_TABLE", {"ROOM_TYPE_ID"})
            .notNull("ROOM_TYPE_ID", Varchar(16))
            .notNull("CHARGE_MONTH", Varchar(12))
            .notNull("CHARGE_ITEM_NAME", Varchar(20))
            .notNull("CHARGE_TYPE_ID", Varchar(16))
            .meterReading()
            .column("NOTE", Varchar(160))
            .column("STATUS", Varchar(10))
            .verification()
            .audit()
            .key({"ROOM_TYPE_ID", "CHARGE_MONTH", "CHARGE_ITEM_NAME"}),
        Table("KX_CLIENT_BATCH_OUGHT_MONEY_TABLE")
            .naming("KX_CHARGE_ITEM_TABLE", {"CHARGE_ITEM_NAME"})
            .refusing(itemInUse("批量生成应收费用记录"))
            .notNull("CHARGE_MONTH_ID", Varchar(16))
            .notNull("CHARGE_MONTH", Varchar(12))
            .notNull("CHARGE_TYPE_ID", Varchar(16))
            .column("CHARGE_ITEM_NAME", Varchar(20))
            .column("CHARGE_START_DATE", DateTime)
            .column("CHARGE_END_DATE", DateTime)
            .column("CHARGE_MONTH_NUMBER", Numeric(20, 2))
            .column("CHARGE_LIMIT_DATE", DateTime)
            .column("CHARGE_PRICE", Numeric(20, 6))
            .column("CHARGE_EXPLAIN", Varchar(30))
            .column("CHARGE_MODULUS", Numeric(20, 4))
            .column("CHARGE_WEAR", Numeric(26, 6))
            .column("NOTE", Varchar(160))
            .key({"CHARGE_MONTH_ID"}),
        Table("KX_CLIENT_OUGHT_MONEY_TABLE")
            .ownedBy("KX_ROOM_TABLE", {"ROOM_RECORD_ID"})
            .refusing("有该物业的应收费用，该物业不能删除")
            .ownedBy("KX_CHARGE_ITEM_TABLE", {"CHARGE_ITEM_NAME"})
            .refusing(itemInUse("应收费用记录"))
            .naming("KX_CHARGE_TYPE_TABLE", {"CHARGE_TYPE_ID"})
            .refusing(typeInUse("应收费用记录"))
            .notNull("CHARGE_OUGHT_ID", Varchar(16))
            .notNull("ROOM_RECORD_ID", Varchar(16))
            .notNull("CHARGE_MONTH", Varchar(12))
            .column("CLIENT_NAME", Varchar(30))
            .notNull("CHARGE_TYPE_ID", Varchar(16))
            .column("CHARGE_ITEM_NAME", Varchar(20))
            .meterReading()
            .column("CHARGE_MIN_NUMBER", Numeric(20, 4))
            .column("CHARGE_WEAR", Numeric(26, 6))
            .column("CHARGE_MONTH_NUMBER", Numeric(20, 2))
            .column("CHARGE_SUM_DATA", Numeric(26, 6))
            .column("CHARGE_PRICE", Numeric(20, 6))
            .column("CHARGE_MONEY", Money)
            .column("CHARGE_PAY_MONEY", Money)
            .column("CHARGE_OWE_MONEY", Money)
            .column("CHARGE_EXPLAIN", Varchar(30))
            .column("CHARGE_LIMIT_DATE", DateTime)
            .column("NOTE", Varchar(160))
            .column("STATUS", Varchar(10))
            .verification()
            .audit()
            .key({"CHARGE_OUGHT_ID", "ROOM_RECORD_ID"}),
        Table("KX_CLIENT_CHARGE_MONTH_TABLE")
            .notNull("ROOM_RECORD_ID", Varchar(16))
            .notNull("CHARGE_MONTH", Varchar(10))
            .notNull("CLIENT_NAME", Varchar(30))
            .notNull("ROOM_ID", Varchar(20))
            .column("ROOM_ADD", Varchar(120))
            .columns("SUM_DATA", 1, 35, Numeric(20, 2))
            .key({"ROOM_RECORD_ID", "CHARGE_MONTH", "CLIENT_NAME"}),
        Table("KX_CLIENT_PAY_MASTER_TABLE")
            .ownedBy("KX_ROOM_TABLE", {"ROOM_RECORD_ID"})
            .refusing("有该物业的收费记录，该物业不能删除")
            .notNull("PAY_RECORD_ID", Varchar(16))
            .notNull("ROOM_RECORD_ID", Varchar(16))
            .column("CLIENT_PAY_ID", Varchar(16))
            .column("CLIENT_PAY_DATE", DateTime)
            .column("CLIENT_NAME", Varchar(30))
            .column("CLIENT_PAY_MODEL", Varchar(20))
            .column("CLIENT_PAY_MONEY", Money)
            .column("CLIENT_PRIOR_SURPLUS", Money)
            .column("CLIENT_SUM_PAY_MONEY", Money)
            .column("CLIENT_REAL_PAY_MONEY", Money)
            .column("CLIENT_CURRENTLY_SURPLUS", Money)
            .column("EMPLOYEE_NAME_PAY", Varchar(20))
            .column("NOTE", Varchar(160))
            .column("STATUS", Varchar(10))
            .verification()
            .audit()
            .key({"PAY_RECORD_ID", "ROOM_RECORD_ID"})
            .index({"CLIENT_PAY_ID"}),
        Table("KX_CLIENT_PAY_DETAIL_TABLE")
            .ownedBy("KX_CLIENT_OUGHT_MONEY_TABLE", {"CHARGE_OUGHT_ID"})
            .refusing("有该应收费用的收费记录，该应收费用不能删除")
            .naming("KX_CHARGE_ITEM_TABLE", {"CHARGE_ITEM_NAME"})
            .refusing(itemInUse("收费记录"))
            .naming("KX_CHARGE_TYPE_TABLE", {"CHARGE_TYPE_ID"})
            .refusing(typeInUse("收费记录"))
            .notNull("PAY_RECORD_ID", Varchar(16))
            .notNull("DETAIL_RECORD_ID", Integer)
            .notNull("CHARGE_TYPE_ID", Varchar(16))
            .column("CHARGE_ITEM_NAME", Varchar(20))
            .meterReading()
            .column("CHARGE_MIN_NUMBER", Numeric(20, 4))
            .column("CHARGE_WEAR", Numeric(26, 6))
            .column("CHARGE_MONTH_NUMBER", Numeric(20, 2))
            .column("CHARGE_SUM_DATA", Numeric(26, 6))
            .column("CHARGE_PRICE", Numeric(20, 6))
            .column("CHARGE_MONEY", Money)
            .column("CHARGE_AMERCEF_MONEY", Money)
            .column("CHARGE_SUM_MONEY", Money)
            .column("CHARGE_EXPLAIN", Varchar(30))
            .column("CHARGE_LIMIT_DATE", DateTime)
            .column("CHARGE_OWE_MONEY", Money)
            .column("CURRENTLY_PAY_MONEY", Money)
            .column("CHARGE_REDUCTION_MONEY", Money)
            .column("CHARGE_REAL_MONEY", Money)
            .column("CHARGE_OUGHT_ID", Varchar(16))
            .column("NOTE", Varchar(160))
            .audit()
            .key({"PAY_RECORD_ID", "DETAIL_RECORD_ID"})
            .index({"CHARGE_OUGHT_ID"}),
        Table("KX_CLIENT_PAY_MODEL_TABLE")
            .notNull("CLIENT_PAY_MODEL", Varchar(20))
            .audit()
            .key({"CLIENT_PAY_MODEL"}),
    };
    // Looks a table up among those declared above and returns a copy, since the lambda's deduced
    // return type drops the reference. The name must match one of them exactly, including case,
    // because the iterator is dereferenced without a test for the end; rename a source table and
    // its call below has to follow. The copies are all built before += changes the list, so the
    // lookups see just the current tables. As an example of the reshaping, the receivables copy
    // loses CHARGE_MONTH_NUMBER and gains EMPLOYEE_NAME_PAY right after CHARGE_LIMIT_DATE.
    const auto source = [&tables](const char* name) {
        return *std::find_if(tables.cbegin(), tables.cend(), [name](const TableDef& t) { return t.name == name; });
    };
    // The year-end copies keep last year's rows in the shape of the current tables.
    tables += {
        CopyOf(source("KX_CHARGE_TYPE_TABLE"), "KX_YEAR_CHARGE_TYPE_TABLE"),
        CopyOf(source("KX_CLIENT_OUGHT_MONEY_TABLE"), "KX_YEAR_CLIENT_OUGHT_MONEY_TABLE")
            .without({"CHARGE_MONTH_NUMBER"})
            .columnAfter("CHARGE_LIMIT_DATE", "EMPLOYEE_NAME_PAY", Varchar(20)),
        CopyOf(source("KX_CLIENT_PAY_MASTER_TABLE"), "KX_YEAR_CLIENT_PAY_MASTER_TABLE"),
        CopyOf(source("KX_CLIENT_PAY_DETAIL_TABLE"), "KX_YEAR_CLIENT_PAY_DETAIL_TABLE")
            .without({"CHARGE_MONTH_NUMBER", "CHARGE_REDUCTION_MONEY", "CHARGE_REAL_MONEY"}),
        Table("KX_YEAR_CARRY_FORWARD_TABLE")
            .notNull("CARRY_FORWARD_YEAR", Varchar(12))
            .column("CARRY_FORWARD_DATE", DateTime)
            .key({"CARRY_FORWARD_YEAR"}),
    };
    // Holds eighteen definitions by now: thirteen current tables, four copies and the
    // carry-forward table, whose key allows one row per year. catalogue() throws when two tables
    // of the whole schema share a name in any mix of case, so the new name given to a copy has to
    // be unique beyond this group too. It also checks each declared owner against the columns of
    // both tables, which means that dropping or renaming a link column such as CHARGE_OUGHT_ID
    // fails as soon as the catalogue is first used.
    return tables;
}

}  // namespace schema
