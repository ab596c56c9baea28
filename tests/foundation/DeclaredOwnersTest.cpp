// Every child and owner pair the schema catalogue declares, raced from other workstations (peer
// processes, so that it runs between two SQLite processes too): the hold the writers take from the
// declaration refuses a child under an owner deleted meanwhile, and the owner's delete, which locks
// the owner first, waits for a child being written and then finds it. Each pair has rows of its
// own, so that no pair's hold covers another's.
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "support/SchemaDatabase.h"
#include "support/SqlPeer.h"

#include <QThread>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace {

using schema::ColumnType;

const QString kGone = "该记录所属的资料已被其它用户删除，不能保存";
// Peers started at once; PostgreSQL gives each a connection of its own.
constexpr std::size_t kPeersAtOnce = 12;

// The rows of one pair: its owner and its child, every value marked with the pair's number.
struct PairRows {
    schema::OwnerPair pair;
    const schema::TableDef* child;
    const schema::TableDef* owner;
    int number;

    // A literal that fits the column: texts are the pair's two-character mark, numbers its number.
    QString literal(const schema::ColumnDef& column) const
    {
        switch (column.spec.type) {
        case ColumnType::Integer:
        case ColumnType::Numeric: return QString::number(number);
        case ColumnType::DateTime: return "'2024-01-02'";
        case ColumnType::Blob: return "''";
        case ColumnType::Text: break;
        }
        return "'" + mark().left(column.spec.width) + "'";
    }
    QString mark() const { return QString("%1").arg(number, 2, 36, QChar('0')).toUpper(); }

    QString insert(const schema::TableDef& table, const QStringList& keys) const
    {
        QStringList names, values;
        for (const schema::ColumnDef& column : table.columns) {
            const bool key = keys.contains(column.name);
            if (!key && !column.notNull)
                continue;
            QString value = literal(column);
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
    QString insertOwner() const { return insert(*owner, pair.owner.keyColumns); }
    QString insertChild() const { return insert(*child, pair.owner.columns); }
    QString ownerWhere() const { return where(*owner, pair.owner.keyColumns); }
    QString childWhere() const { return where(*child, pair.owner.columns); }
    QVariantList keys() const
    {
        QVariantList values;
        for (const QString& name : pair.owner.keyColumns)
            values << literal(*owner->column(name)).remove('\'');
        return values;
    }
    std::string name() const { return (pair.childTable + " under " + pair.owner.table).toStdString(); }
};

class DeclaredOwnersTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        int number = 1;
        for (const schema::OwnerPair& pair : schema::OwnerPairs())
            rows.push_back({pair, schema::FindTable(pair.childTable), schema::FindTable(pair.owner.table), number++});
    }
    int count(const QString& table, const QString& where)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM " + table + " WHERE " + where).toInt();
    }
    std::vector<PairRows> rows;
};

TEST_P(DeclaredOwnersTest, AChildUnderAnOwnerDeletedMeanwhileIsRefusedAndLeavesNothing)
{
    ASSERT_FALSE(rows.empty());
    QStringList removals;
    for (const PairRows& r : rows) {
        exec(r.insertOwner());
        removals << "DELETE FROM " + r.owner->name + " WHERE " + r.ownerWhere();
    }
    SqlPeer remover(database(), removals);
    ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
    for (const PairRows& r : rows) {
        SCOPED_TRACE(r.name());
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

// The owner's delete locks the owner, then deletes it only where nothing stands under it, as the
// program's deletes do. On SQLite the open transaction's write lock holds the whole file, so only
// PostgreSQL shows each pair's own hold.
TEST_P(DeclaredOwnersTest, TheOwnersDeleteWaitsForAChildBeingWrittenAndThenFindsIt)
{
    for (std::size_t first = 0; first < rows.size(); first += kPeersAtOnce) {
        const std::size_t end = std::min(rows.size(), first + kPeersAtOnce);
        for (std::size_t i = first; i < end; ++i)
            exec(rows[i].insertOwner());
        SqlTransaction transaction(kMainDatabaseName);
        for (std::size_t i = first; i < end; ++i) {
            HoldDeclaredOwner(kMainDatabaseName, rows[i].child->name, rows[i].owner->name, rows[i].keys(), kGone);
            ExecBound(kMainDatabaseName, rows[i].insertChild());
        }
        std::vector<std::unique_ptr<SqlPeer>> removers;
        for (std::size_t i = first; i < end; ++i) {
            const PairRows& r = rows[i];
            const QString lock = "SELECT 1 FROM " + r.owner->name + " WHERE " + r.ownerWhere() +
                                 (engine() == Engine::PostgreSQL ? " FOR UPDATE" : "");
            removers.push_back(std::make_unique<SqlPeer>(
                database(), QStringList{lock, "DELETE FROM " + r.owner->name + " WHERE " + r.ownerWhere() +
                                                  " AND NOT EXISTS (SELECT 1 FROM " + r.child->name + " WHERE " +
                                                  r.childWhere() + ")"}));
        }
        QThread::msleep(1000);
        std::vector<bool> ranThrough;
        for (const auto& remover : removers)
            ranThrough.push_back(remover->waitHeld(1) || remover->output().contains("ERROR"));
        transaction.commit();
        for (std::size_t i = first; i < end; ++i) {
            const PairRows& r = rows[i];
            SCOPED_TRACE(r.name());
            SqlPeer& remover = *removers[i - first];
            EXPECT_FALSE(ranThrough[i - first]) << "the delete did not wait: " << remover.output().toStdString();
            EXPECT_TRUE(remover.finish()) << remover.output().toStdString();
            EXPECT_EQ(count(r.owner->name, r.ownerWhere()), 1) << "the owner went with a child under it";
            EXPECT_EQ(count(r.child->name, r.childWhere()), 1);
        }
    }
}

TENEMO_ON_EVERY_ENGINE(DeclaredOwnersTest);

}  // namespace
