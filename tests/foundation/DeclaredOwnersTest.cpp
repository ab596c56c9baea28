// Every child and owner pair the schema catalogue declares, raced against the owner's own delete,
// the one its window calls: an owner deleted before a child's write holds it refuses the write and
// leaves nothing, and the owner's delete, run while another workstation (a peer process, so that
// it runs between two SQLite processes too) holds the owner and writes under it, waits for that
// write and then refuses on the child or takes it along, as the declaration says; and each child
// written through the writer its window calls holds the owner until it commits. Each pair has
// rows of its own, so that no pair's hold covers another's.
#include "cashbook/IntoOutMoneyAccountForm.h"
#include "charges/ChargeItemAttachments.h"
#include "charges/ChargeItemRecords.h"
#include "charges/RoomChargeItemRecords.h"
#include "charges/SelectChargeItemPriceEditForm.h"
#include "component/kind/AttachmentKind.h"
#include "component/kind/AttachmentListForm.h"
#include "framework/KXChild.h"
#include "payments/BillRecords.h"
#include "roommap/RoomMapSettings.h"
#include "shell/UserFormFields.h"
#include "charges/SetChargeItemNoteForm.h"
#include "rooms/SetRoomNoteForm.h"
#include "support/OwnedRowSave.h"
#include "support/OwnerNoteSteps.h"
#include "support/PeerWait.h"
#include "charges/ChargeTypeTree.h"
#include "charges/TotalMeterRecords.h"
#include "cashbook/MoneyKind.h"
#include "cashbook/MoneyTypeTree.h"
#include "complaints/ComplaintKind.h"
#include "component/kind/KindAudit.h"
#include "component/kind/KindRecordStatements.h"
#include "edifices/EdificeKind.h"
#include "employees/DeptRecords.h"
#include "employees/EmployeeKind.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/OwnerHold.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "framework/KXQuery.h"
#include "households/HouseholdKind.h"
#include "parking/ParkingKind.h"
#include "receivables/ReceivableRecords.h"
#include "report/ReportCatalogue.h"
#include "repairs/RepairKind.h"
#include "rooms/ProjectTreeRecords.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomRecordStatements.h"
#include "rooms/RoomStatusRecords.h"
#include "security/SecurityKind.h"
#include "shell/UserRecords.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"
#include "works/WorksKind.h"

#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <optional>

namespace {

using schema::ColumnType;

const QString kGone = "该记录所属的资料已被其它用户删除，不能保存";
// Said for a delete that gives no text of its own when it refuses.
const QString kRefused = "refused";

// The rows of one pair: its owner and its child, every value marked with the pair's number.
struct PairRows {
    schema::OwnerPair pair;
    const schema::TableDef* child;
    const schema::TableDef* owner;
    int number;

    // A literal that fits the column: texts are the pair's two-character mark, numbers its number.
    // A tree's parent is another node, so that no row stands as its own sub-node; a status is a
    // new record's, which its delete compares as read, unless it names the pair's owner.
    QString literal(const schema::ColumnDef& column, bool pairKey = true) const
    {
        switch (column.spec.type) {
        case ColumnType::Integer:
        case ColumnType::Numeric: return QString::number(number);
        case ColumnType::DateTime: return "'2024-01-02'";
        case ColumnType::Blob: return "''";
        case ColumnType::Text: break;
        }
        if (column.name == "PRIOR_ID")
            return "'G001'";
        if (column.name == "STATUS" && !pairKey)
            return "'未审核'";
        return "'" + mark().left(column.spec.width) + "'";
    }
    QString mark() const { return QString("%1").arg(number, 2, 36, QChar('0')).toUpper(); }

    QString insert(const schema::TableDef& table, const QStringList& keys) const
    {
        QStringList names, values;
        for (const schema::ColumnDef& column : table.columns) {
            const bool key = keys.contains(column.name);
            if (!key && !column.notNull && column.name != "STATUS")
                continue;
            QString value = literal(column, key);
            // A column under a foreign key other than the owner's names a row the referenced table holds.
            for (const schema::ForeignKeyDef& foreign : table.foreignKeys)
                if (const qsizetype at = foreign.columns.indexOf(column.name); !key && at >= 0)
                    value = "(SELECT " + foreign.referencedColumns[at] + " FROM " + foreign.referencedTable +
                            " ORDER BY " + foreign.referencedColumns.join(", ") + " LIMIT 1)";
            names << column.name;
            values << value;
        }
        return "INSERT INTO " + table.name + " (" + names.join(", ") + ") VALUES (" + values.join(", ") + ")";
    }
    QString where(const schema::TableDef& table, const QStringList& columns) const
    {
        QStringList parts;
        for (const QString& name : columns)
            parts << name + " = " + literal(*table.column(name));
        return parts.join(" AND ");
    }
    QVariantList values(const schema::TableDef& table, const QStringList& columns) const
    {
        QVariantList result;
        for (const QString& name : columns)
            result << literal(*table.column(name)).remove('\'');
        return result;
    }
    QString insertOwner() const { return insert(*owner, pair.owner.keyColumns + owner->primaryKey.columns); }
    QString insertChild() const { return insert(*child, pair.owner.columns); }
    QString ownerWhere() const { return where(*owner, pair.owner.keyColumns); }
    QString childWhere() const { return where(*child, pair.owner.columns); }
    QVariantList keys() const { return values(*owner, pair.owner.keyColumns); }
    // The owner's own key, by which its delete finds it.
    QString ownerId() const { return values(*owner, owner->primaryKey.columns).value(0).toString(); }
    bool refuses() const { return pair.owner.onDelete == schema::OwnerDelete::Refuse; }
    std::string name() const { return (pair.childTable + " under " + pair.owner.table).toStdString(); }
};

// An owner's delete as its window runs it: the refusal it says (in a box, for a delete that shows
// its own), empty when it deleted the owner.
using OwnerRemoval = std::function<QString(const PairRows&, ScriptedPresenter& boxes)>;

// The owner's row in a list of its own, as its window reads it.
struct OwnerList {
    QWidget holder;
    TKXQuery records{&holder};
    OwnerList(const TUpdateSql& statements, const PairRows& r)
    {
        records.updateObject = &statements;
        records.setSql("SELECT * FROM " + r.owner->name + " WHERE " + r.where(*r.owner, r.owner->primaryKey.columns));
        records.OpenData();
    }
};

QString kindRemoval(const KindSpec& kind, const PairRows& r)
{
    const TUpdateSql statements = KindRecordStatements(kind);
    OwnerList list(statements, r);
    TKXQuery& records = list.records;
    if (records.recordCount() != 1)
        return "no owner row to delete";
    QString refusal;
    return DeleteCurrentRecordQuietly(kind, records, &refusal) ? QString() : refusal.isEmpty() ? kRefused : refusal;
}

QString treeRemoval(const CodedTreeKind& kind, const PairRows& r)
{
    const CodedTreeDeleteResult result = DeleteCodedTreeNode(kind, r.ownerId());
    return result.outcome == CodedTreeDeleteOutcome::Deleted ? QString() : result.message;
}

const std::map<QString, OwnerRemoval>& ownerRemovals()
{
    static const std::map<QString, OwnerRemoval> removals = [] {
        std::map<QString, OwnerRemoval> all = {
            {"KX_ROOM_TYPE_TABLE",
             [](const PairRows& r, ScriptedPresenter&) {
                 return DeleteProjectRecord(r.ownerId()) == ProjectDeleteOutcome::Deleted ? QString() : kRefused;
             }},
            {"SYS_COMPANY_TABLE",
             [](const PairRows& r, ScriptedPresenter&) {
                 return DeleteDeptRecord(r.ownerId()) == DeptDeleteOutcome::Deleted ? QString() : kRefused;
             }},
            {"SYS_USER_TABLE", [](const PairRows& r, ScriptedPresenter&) { return DeleteUser(r.ownerId()) ? QString() : kRefused; }},
            {"KX_ROOM_STATUS_TABLE",
             [](const PairRows& r, ScriptedPresenter&) { return DeleteRoomStatusRecord(r.ownerId()); }},
            {"KX_CHARGE_TYPE_TABLE", [](const PairRows& r, ScriptedPresenter&) { return treeRemoval(ChargeTypeTreeKind(), r); }},
            {"KX_MONEY_INTO_OUT_TYPE_TABLE", [](const PairRows& r, ScriptedPresenter&) { return treeRemoval(MoneyTypeTreeKind(), r); }},
            {"KX_CHARGE_ITEM_TABLE", [](const PairRows& r, ScriptedPresenter&) { return DeleteChargeItemRecord(r.ownerId()); }},
            {"SYS_PRINT_NAME_TABLE",
             [](const PairRows& r, ScriptedPresenter&) {
                 const QVariantList key = r.values(*r.owner, {"PRINT_INDEX", "PRINT_NAME", "PRINT_ID"});
                 const TPrintTemplateEntry entry{key[0].toString(), key[1].toString(), "M", key[2].toString()};
                 return DeletePrintTemplate({r.child->name, {}}, entry) ? QString() : kRefused;
             }},
            // The meter list's delete of its current row, its refusal said as the window says it.
            {"KX_TOTAL_METER_TABLE",
             [](const PairRows& r, ScriptedPresenter& boxes) {
                 const TUpdateSql statements = TotalMeterStatements();
                 OwnerList list(statements, r);
                 list.records.SetTableName("KX_TOTAL_METER_TABLE");
                 list.records.NotAsk = true;
                 const std::size_t shown = boxes.boxes.size();
                 try {
                     list.records.DeleteRecord();
                     return QString();
                 } catch (const ERefused& refused) {
                     return refused.engineText();
                 } catch (const std::exception&) {
                     // The dataset said its refusal itself and gave up.
                     if (boxes.boxes.size() > shown)
                         return boxes.last().text;
                     throw;
                 }
             }},
            {"KX_CLIENT_OUGHT_MONEY_TABLE",
             [](const PairRows& r, ScriptedPresenter& boxes) {
                 OwnerList list(ReceivableStatements(), r);
                 const std::size_t shown = boxes.boxes.size();
                 if (DeleteReceivable(list.records, "audited"))
                     return QString();
                 return boxes.boxes.size() > shown ? boxes.last().text : kRefused;
             }},
        };
        for (const KindSpec* kind : {&RoomKind(), &EmployeeKind(), &HouseholdKind(), &RepairKind(), &ComplaintKind(),
                                     &SecurityKind(), &ParkingKind(), &EdificeKind(), &WorksKind(), &MoneyKind()})
            all[kind->recordTable] = [kind](const PairRows& r, ScriptedPresenter&) { return kindRemoval(*kind, r); };
        return all;
    }();
    return removals;
}

// --- the children written as their windows write them ----------------------------------------

// A child's row as its window's dataset saves it: the pair's mark in its owner columns and in every
// column that may not be null; a column under another foreign key names a row that table holds.
QVariantMap childRow(const PairRows& r)
{
    QVariantMap row;
    for (const schema::ColumnDef& column : r.child->columns) {
        const bool owned = r.pair.owner.columns.contains(column.name);
        if (!owned && !column.notNull && column.name != "STATUS")
            continue;
        QString text = r.literal(column);
        QVariant value = text.remove('\'');
        for (const schema::ForeignKeyDef& foreign : r.child->foreignKeys)
            if (const qsizetype at = foreign.columns.indexOf(column.name); !owned && at >= 0)
                value = SelectFirstValue(kMainDatabaseName, "SELECT " + foreign.referencedColumns[at] + " FROM " +
                                                                foreign.referencedTable + " ORDER BY " +
                                                                foreign.referencedColumns.join(", ") + " LIMIT 1");
        row[column.name] = value;
    }
    return row;
}

// Writes the pair's child as the window that makes it does, inside whatever transaction is open.
using ChildWriter = std::function<void(const PairRows&)>;

// A dataset's save over the window's write statements, which name the owners it holds.
ChildWriter throughStatements(std::function<TUpdateSql()> statements)
{
    return [statements](const PairRows& r) {
        const TUpdateSql written = statements();
        SaveNewRow(written, r.child->name, childRow(r));
    };
}
// The same over the statements a window builds for itself.
template <class Window>
ChildWriter throughWindowStatements()
{
    return [](const PairRows& r) {
        Window window;
        SaveNewRow(window.UpdateSQL1, r.child->name, childRow(r));
    };
}

// A note typed into its window, opened over the owner's list on the owner, and saved there.
template <class Window>
ChildWriter throughNoteWindow()
{
    return [](const PairRows& r) {
        TDataSet owners;
        owners.setSql("SELECT * FROM " + r.owner->name + " WHERE " + r.ownerWhere());
        owners.open();
        Window window;
        SaveOwnerNote(window, owners, "说明");
    };
}

using PairKey = std::pair<QString, QString>;  // child table, owner table

const std::map<PairKey, ChildWriter>& childWriters()
{
    static const std::map<PairKey, ChildWriter> writers = [] {
        std::map<PairKey, ChildWriter> all = {
            {{"KX_MONEY_MONTH_TABLE", "KX_MONEY_INTO_OUT_TYPE_TABLE"}, throughWindowStatements<TIntoOutMoneyAccountForm>()},
            {{"KX_CHARGE_ITEM_TABLE", "KX_CHARGE_TYPE_TABLE"}, throughStatements(ChargeItemStatements)},
            {{"KX_CHARGE_ITEM_PRICE_TABLE", "KX_CHARGE_ITEM_TABLE"},
             throughWindowStatements<TSelectChargeItemPriceEditForm>()},
            {{"KX_ROOM_CHARGE_ITEM_TABLE", "KX_ROOM_TABLE"}, throughStatements(RoomChargeItemStatements)},
            {{"KX_ROOM_CHARGE_ITEM_TABLE", "KX_CHARGE_ITEM_TABLE"}, throughStatements(RoomChargeItemStatements)},
            {{"KX_TOTAL_METER_TABLE", "KX_ROOM_TYPE_TABLE"}, throughStatements(TotalMeterStatements)},
            {{"KX_TOTAL_METER_TABLE", "KX_CHARGE_ITEM_TABLE"}, throughStatements(TotalMeterStatements)},
            {{"KX_MONTH_TOTAL_METER_TABLE", "KX_TOTAL_METER_TABLE"}, throughStatements(MonthReadingStatements)},
            {{"KX_CLIENT_OUGHT_MONEY_TABLE", "KX_ROOM_TABLE"}, throughStatements(ReceivableStatements)},
            {{"KX_CLIENT_OUGHT_MONEY_TABLE", "KX_CHARGE_ITEM_TABLE"}, throughStatements(ReceivableStatements)},
            {{"KX_CLIENT_PAY_MASTER_TABLE", "KX_ROOM_TABLE"}, throughStatements(BillHeadStatements)},
            {{"SYS_USER_REGION_RIGHT_TABLE", "SYS_USER_TABLE"}, throughStatements(ProjectRightStatements)},
            {{"SYS_USER_REGION_RIGHT_TABLE", "KX_ROOM_TYPE_TABLE"}, throughStatements(ProjectRightStatements)},
            {{"KX_ROOM_NOTE_TABLE", "KX_ROOM_TABLE"}, throughNoteWindow<TSetRoomNoteForm>()},
            {{"KX_CHARGE_ITEM_NOTE_TABLE", "KX_CHARGE_ITEM_TABLE"}, throughNoteWindow<TSetChargeItemNoteForm>()},
            // The status map's settings dialog.
            {{"SYS_ROOM_PICTURE_TABLE", "SYS_USER_TABLE"},
             [](const PairRows& r) { WriteRoomMapSettings(r.ownerId(), 4, 90); }},
            // The user window's tick of a right.
            {{"SYS_RIGHT_TABLE", "SYS_USER_TABLE"},
             [](const PairRows& r) {
                 QWidget window;
                 TKXChild rights(&window);
                 rights.DataBaseName = kMainDatabaseName;
                 const QString id = QString::number(r.number);
                 ASSERT_TRUE(rights.SetRightValue(r.ownerId(), id, id, 0, "是"));
             }},
        };
        for (const KindSpec* kind : {&RoomKind(), &EmployeeKind(), &HouseholdKind(), &RepairKind(), &ComplaintKind(),
                                     &SecurityKind(), &ParkingKind(), &EdificeKind(), &WorksKind(), &MoneyKind()})
            for (const schema::OwnerPair& pair : schema::OwnerPairs())
                if (pair.childTable == kind->recordTable)
                    all[{pair.childTable, pair.owner.table}] =
                        throughStatements([kind] { return KindRecordStatements(*kind); });
        // The rooms window writes its rooms through statements of its own, which hold the status too.
        for (const schema::OwnerPair& pair : schema::OwnerPairs())
            if (pair.childTable == RoomKind().recordTable)
                all[{pair.childTable, pair.owner.table}] = throughStatements(RoomRecordStatements);
        // A template body saved into the catalogue's table by the designer.
        for (const schema::OwnerPair& pair : schema::ChildrenOf("SYS_PRINT_NAME_TABLE"))
            all[{pair.childTable, pair.owner.table}] = [](const PairRows& r) {
                const QString id = r.values(*r.owner, {"PRINT_ID"}).value(0).toString();
                ASSERT_TRUE(SaveTemplateBody({r.child->name, {}}, id, "body", std::nullopt));
            };
        // A document or picture title saved in its list window.
        QList<std::function<AttachmentSpec()>> attachments{ChargeItemDocumentSpec, ChargeItemPictureSpec};
        for (const KindSpec* kind : {&RoomKind(), &EmployeeKind(), &HouseholdKind(), &RepairKind(), &ComplaintKind(),
                                     &SecurityKind(), &ParkingKind(), &EdificeKind(), &WorksKind(), &MoneyKind()})
            attachments += kind->attachments;
        for (const std::function<AttachmentSpec()>& spec : attachments) {
            const AttachmentSpec made = spec();
            all[{made.headerTable, made.ownerTable}] = [spec](const PairRows& r) {
                TAttachmentListForm window(spec(), [](TDataSet&) { return QString(); });
                SaveNewRow(window.UpdateSQL1, r.child->name, childRow(r));
            };
        }
        return all;
    }();
    return writers;
}

// Children whose writer this walk does not drive yet, and why.
const std::map<PairKey, const char*> kWriterNotDrivenHere = {
    // Its line save needs a whole bill of an audited receivable's room: BillWindowsTest races it.
    {{"KX_CLIENT_PAY_DETAIL_TABLE", "KX_CLIENT_OUGHT_MONEY_TABLE"}, "the bill editor's line save, raced over a bill"},
    // Kept by the schema for the old data's deletion; no window of these kinds shows pictures.
    {{"KX_DEMAND_MASTER_PICTURE_TABLE", "KX_CLIENT_DEMAND_TABLE"}, "no window writes it"},
    {{"KX_TRUCK_MASTER_PICTURE_TABLE", "KX_CLIENT_TRUCK_TABLE"}, "no window writes it"},
    {{"KX_SECURITY_MASTER_PICTURE_TABLE", "KX_CLIENT_SECURITY_TABLE"}, "no window writes it"},
    {{"KX_PARKING_SPACE_MASTER_PICTURE_TABLE", "KX_CLIENT_PARKING_SPACE_TABLE"}, "no window writes it"},
};

// Owners whose rows this walk does not delete through a delete of their own, and why. None now:
// a new owner is named here only while its delete is one a test cannot reach.
const std::map<QString, const char*> kNotRemovedHere = {};

class DeclaredOwnersTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        int number = 1;
        for (const schema::OwnerPair& pair : schema::OwnerPairs()) {
            const PairRows r{pair, schema::FindTable(pair.childTable), schema::FindTable(pair.owner.table), number++};
            if (ownerRemovals().count(pair.owner.table))
                rows.push_back(r);
            else
                EXPECT_TRUE(kNotRemovedHere.count(pair.owner.table)) << "no delete of " << r.name();
        }
    }
    int count(const QString& table, const QString& where)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM " + table + " WHERE " + where).toInt();
    }
    QString removeOwner(const PairRows& r)
    {
        boxes->answer(true);
        try {
            return ownerRemovals().at(r.owner->name)(r, *boxes);
        } catch (const std::exception& failed) {
            return QString("failed: ") + failed.what();
        }
    }
    std::vector<PairRows> rows;
    ScopedPresenter boxes;
};

TEST_P(DeclaredOwnersTest, AChildUnderAnOwnerDeletedMeanwhileIsRefusedAndLeavesNothing)
{
    ASSERT_FALSE(rows.empty());
    for (const PairRows& r : rows) {
        SCOPED_TRACE(r.name());
        exec(r.insertOwner());
        ASSERT_EQ(removeOwner(r).toStdString(), "");
        ASSERT_EQ(count(r.owner->name, r.ownerWhere()), 0);
        try {
            SqlTransaction transaction(kMainDatabaseName);
            HoldDeclaredOwner(kMainDatabaseName, r.child->name, r.owner->name, r.keys(), kGone);
            ExecBound(kMainDatabaseName, r.insertChild());
            transaction.commit();
            ADD_FAILURE() << "written under a deleted owner";
        } catch (const ERefused& refused) {
            EXPECT_EQ(refused.engineText(), kGone);
        }
        EXPECT_EQ(count(r.child->name, r.childWhere()), 0);
    }
}

// On SQLite the peer's write lock holds the whole file, so only PostgreSQL shows each pair's own
// hold; on both the delete must wait and then see the child.
TEST_P(DeclaredOwnersTest, TheOwnersDeleteWaitsForAChildBeingWrittenAndThenRefusesOrTakesIt)
{
    ASSERT_FALSE(rows.empty());
    for (const PairRows& r : rows) {
        SCOPED_TRACE(r.name());
        exec(r.insertOwner());
        const QString held = engine() == Engine::PostgreSQL
                                 ? "SELECT 1 FROM " + r.owner->name + " WHERE " + r.ownerWhere() + " FOR KEY SHARE"
                                 : QString("SELECT 1");
        SqlPeer writer(database(), {held, r.insertChild()}, 1000);
        ASSERT_TRUE(writer.waitHeld()) << writer.output().toStdString();
        QElapsedTimer waited;
        waited.start();
        const std::string refusal = removeOwner(r).toStdString();
        EXPECT_GE(waited.elapsed(), 700) << "the delete did not wait for the write";
        ASSERT_TRUE(writer.finish()) << writer.output().toStdString();
        if (r.refuses()) {
            EXPECT_EQ(refusal, (r.pair.owner.message ? r.pair.owner.message() : kRefused).toStdString());
            EXPECT_EQ(count(r.owner->name, r.ownerWhere()), 1) << "the owner went with a child under it";
            EXPECT_EQ(count(r.child->name, r.childWhere()), 1);
        } else {
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(count(r.owner->name, r.ownerWhere()), 0);
            EXPECT_EQ(count(r.child->name, r.childWhere()), 0) << "the child was left without its owner";
        }
    }
}

// Each child written as its window writes it, in a transaction left open: the owner's delete from
// another workstation waits until it commits, since the writer itself holds the owner. On SQLite
// the open transaction's write lock holds the whole file, so only PostgreSQL tells a writer that
// holds from one that does not.
TEST_P(DeclaredOwnersTest, EachChildsWriterHoldsItsOwnerUntilItCommits)
{
    ASSERT_FALSE(rows.empty());
    GCurrentUserName = "U1";
    for (const PairRows& r : rows) {
        SCOPED_TRACE(r.name());
        const PairKey key{r.child->name, r.owner->name};
        const auto writer = childWriters().find(key);
        if (writer == childWriters().end()) {
            EXPECT_TRUE(kWriterNotDrivenHere.count(key)) << "no writer for " << r.name();
            continue;
        }
        exec(r.insertOwner());
        // The child's other owners, so that its writer finds them all.
        for (const schema::OwnerPair& other : schema::OwnerPairs()) {
            if (other.childTable != r.child->name || other.owner.table == r.owner->name)
                continue;
            const PairRows o{other, r.child, schema::FindTable(other.owner.table), r.number};
            if (count(o.owner->name, o.ownerWhere()) == 0)
                exec(o.insertOwner());
        }
        try {
            SqlTransaction transaction(kMainDatabaseName);
            writer->second(r);
            ASSERT_EQ(count(r.child->name, r.childWhere()), 1) << "the writer wrote no child";
            // The owner's delete begins by locking its row (LockOwnerRow); on SQLite by writing.
            const QString key = r.owner->primaryKey.columns.value(0);
            const QString locking =
                engine() == Engine::PostgreSQL
                    ? "SELECT 1 FROM " + r.owner->name + " WHERE " + r.ownerWhere() + " FOR UPDATE"
                    : "UPDATE " + r.owner->name + " SET " + key + " = " + key + " WHERE " + r.ownerWhere();
            EXPECT_TRUE(PeerWaitsUntilCommit(database(), transaction, {locking}));
        } catch (const ERefused& refused) {
            ADD_FAILURE() << "refused: " << refused.engineText().toStdString();
        } catch (const std::exception& failed) {
            ADD_FAILURE() << "failed: " << failed.what() << " " << boxes->texts().join('|').toStdString();
        }
    }
}

TENEMO_ON_EVERY_ENGINE(DeclaredOwnersTest);

}  // namespace
