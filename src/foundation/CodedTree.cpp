/*
 * Builds SQL conditions that match ids by prefix, and follows parent links to assemble full names
 * or sort keys. Four small descriptors supply table, columns and separator, so one filter builder
 * and one walker serve room types, charge types, money types and companies. The filters only
 * return text and its bound value; the name and order functions read one row per level from the
 * main database.
 */
#include "foundation/CodedTree.h"

#include "foundation/SqlHelpers.h"
#include "foundation/TextHelpers.h"

#include <QSet>
#include <cmath>

namespace {

// The deepest level an id of VARCHAR(16) can have; a walk up the tree never goes further.
constexpr int kMaxLevels = 16 / 3;

struct TreeTable {
    const char* table;
    const char* idColumn;
    const char* nameColumn;
    const char* separator;
};

const TreeTable kRoomTypes{"KX_ROOM_TYPE_TABLE", "ROOM_TYPE_ID", "ROOM_TYPE_NAME", ""};
const TreeTable kChargeTypes{"KX_CHARGE_TYPE_TABLE", "CHARGE_TYPE_ID", "CHARGE_TYPE_NAME", "-"};
const TreeTable kMoneyTypes{"KX_MONEY_INTO_OUT_TYPE_TABLE", "MONEY_TYPE_ID", "MONEY_TYPE_NAME", "-"};
const TreeTable kCompanies{"SYS_COMPANY_TABLE", "COMPANY_ID", "COMPANY_NAME", ""};

// The whole id is compared with the first 3 x level characters of the column, so it must have
// exactly that length to match. Id "001002" with level 2 and alias "t" gives "
// SUBSTRING(t.ROOM_TYPE_ID,1,6) = ?" for room types. Level 0 gives an empty condition, which
// restricts nothing.
SqlCondition levelFilter(const char* idColumn, const QString& id, int level, const QString& alias,
                         bool blankAfterComma = false)
{
    if (level == 0)
        return {};
    const QString column = alias.isEmpty() ? QString(idColumn) : alias + "." + idColumn;
    const QString comma = blankAfterComma && alias.isEmpty() ? ", " : ",";
    return {QString(" SUBSTRING(%1,1%2%3) = ?").arg(column, comma).arg(3 * level), {id}};
}

// Rounds to the nearest level: 6 characters give 2, and so do 5 (1.67). An empty id gives 0, so a
// subtree filter then selects the whole tree.
int levelOfId(const QString& id) { return static_cast<int>(std::lround(id.size() / 3.0)); }

struct TreeRow {
    bool found = false;
    QString priorId;
    QVariant value;
};

TreeRow readRow(const TreeTable& tree, const char* valueColumn, const QString& id)
{
    const QVariant row = SelectFirstRow(
        kMainDatabaseName, QString("SELECT PRIOR_ID, %1 FROM %2 WHERE %3 = ?").arg(valueColumn, tree.table, tree.idColumn),
        {id});
    if (IsNullResult(row))
        return {};
    const QVariantList values = row.toList();
    return {true, values.value(0).toString(), values.value(1)};
}

// Walks from the node up to the root, collecting one value per level (root-most first). Stops at
// the deepest possible level and on a loop, so a broken chain cannot run forever.
bool walkUp(const TreeTable& tree, const char* valueColumn, const QString& id, QList<TreeRow>& chain)
{
    QSet<QString> seen;
    QString current = id;
    // kMaxLevels is 5 and depth starts at 0, so at most six rows are read.
    for (int depth = 0; depth <= kMaxLevels && !seen.contains(current); ++depth) {
        seen.insert(current);
        TreeRow row = readRow(tree, valueColumn, current);
        // Only a missing starting node counts as failure. A missing ancestor still returns true
        // with the rows gathered so far, so after true the chain holds at least one row and its
        // front can be read.
        if (!row.found)
            return depth > 0;
        chain.prepend(row);
        if (row.priorId == kTreeRootId)
            return true;
        current = row.priorId;
    }
    return true;
}

void namePath(const TreeTable& tree, const QString& id, QString& path)
{
    QList<TreeRow> chain;
    if (!walkUp(tree, tree.nameColumn, id, chain))
        return;
    QStringList names;
    for (const TreeRow& row : chain)
        names.append(row.value.toString());
    // A chain that does not reach the root starts with an empty ancestor name.
    const QString lead = chain.front().priorId == kTreeRootId ? QString() : QString(tree.separator);
    path = lead + names.join(tree.separator);
}

}  // namespace

SqlCondition RoomTypeLevelFilter(const QString& id, int level, const QString& alias)
{
    return levelFilter(kRoomTypes.idColumn, id, level, alias);
}

SqlCondition ChargeTypeLevelFilter(const QString& id, int level, const QString& alias)
{
    return levelFilter(kChargeTypes.idColumn, id, level, alias);
}

SqlCondition MoneyTypeLevelFilter(const QString& id, int level, const QString& alias)
{
    return levelFilter(kMoneyTypes.idColumn, id, level, alias);
}

SqlCondition CompanyLevelFilter(const QString& id, int level, const QString& alias)
{
    return levelFilter(kCompanies.idColumn, id, level, alias, true);
}

SqlCondition RoomTypeSubtreeFilter(const QString& id, const QString& alias)
{
    return RoomTypeLevelFilter(id, levelOfId(id), alias);
}

SqlCondition MoneyTypeSubtreeFilter(const QString& id, const QString& alias)
{
    return MoneyTypeLevelFilter(id, levelOfId(id), alias);
}

void RoomTypeNamePath(const QString& id, QString& path) { namePath(kRoomTypes, id, path); }
void CompanyNamePath(const QString& id, QString& path) { namePath(kCompanies, id, path); }
void ChargeTypeNamePath(const QString& id, QString& path) { namePath(kChargeTypes, id, path); }
void MoneyTypeNamePath(const QString& id, QString& path) { namePath(kMoneyTypes, id, path); }

// Levels are joined from the top down, so a parent's key is a prefix of its children's and sorts
// before them: ORDER_ID 2 below ORDER_ID 1 gives "001002". Unlike the name paths, an id without a
// row leaves the key empty.
void RoomTypeOrderKey(const QString& id, QString& key)
{
    key.clear();
    QList<TreeRow> chain;
    if (!walkUp(kRoomTypes, "ORDER_ID", id, chain))
        return;
    for (const TreeRow& row : chain)
        key += ZeroPadLeft(row.value.isNull() ? QString() : row.value.toString(), 3);
}
