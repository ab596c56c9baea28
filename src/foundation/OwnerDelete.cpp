/*
 * Walks the owner declarations of the schema from a table down to its children and writes SQL from
 * them: conditions under which a delete is refused, and the deletes of the rows that go with their
 * owner. DeclaredRefusalOf runs the first kind and DeleteDeclaredChildren the second. Each
 * statement they run holds the key's placeholders once, so the same key values, in the order of
 * the key columns, bind to all of them.
 */
#include "foundation/OwnerDelete.h"

#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QSqlQuery>
#include <stdexcept>

namespace {

using Predicate = std::function<QString(const QString& row)>;

// A chain of owners deeper than this is a declaration that loops.
constexpr int kDeepest = 8;

void requireDepth(int depth, const QString& table)
{
    // The walks start at depth 1, so a call at depth 8 passes and one at depth 9 throws; without
    // this a loop would recurse without end.
    if (depth > kDeepest)
        throw std::logic_error(("owners declared in a loop through " + table).toStdString());
}

// `child`.columns = `owner`.keyColumns, each side named by its row reference.
QString link(const schema::OwnerDef& owner, const QString& childRow, const QString& ownerRow)
{
    // Columns pair up by position, so both lists need the same length and order: columns A, B with
    // key columns X, Y give "D1.A = T.X AND D1.B = T.Y" for the rows D1 and T.
    QStringList parts;
    for (qsizetype i = 0; i < owner.columns.size(); ++i)
        parts << childRow + "." + owner.columns[i] + " = " + ownerRow + "." + owner.keyColumns[i];
    return parts.join(" AND ");
}

// `wrap` puts a predicate on a row of `ownerTable` (named `ownerRow`) in terms of the deleted owner.
void collectRefusals(const QString& ownerTable, const QString& ownerRow, int depth,
                     const std::function<QString(const QString&)>& wrap, QList<DeclaredRefusal>& out)
{
    requireDepth(depth, ownerTable);
    for (const schema::OwnerPair& pair : schema::ChildrenOf(ownerTable)) {
        // Named by depth, so that nested subqueries keep their rows apart even when one table
        // comes twice in a chain.
        const QString alias = "D" + QString::number(depth);
        // The bracket stays open for a deeper condition and is closed by whoever uses the text.
        // With C under T and a refusing G under C this gives "EXISTS (... C D1 WHERE D1.x = T.k
        // AND EXISTS (... G D2 WHERE D2.y = D1.k))".
        const QString exists = "EXISTS (SELECT 1 FROM " + pair.childTable + " " + alias + " WHERE " +
                               link(pair.owner, alias, ownerRow);
        if (pair.owner.onDelete == schema::OwnerDelete::Refuse) {
            out.append({pair.childTable, wrap(exists + ")"), pair.owner.message});
            continue;
        }
        // Rows of this child do not refuse by themselves, but rows below them may.
        collectRefusals(pair.childTable, alias, depth + 1,
                        [wrap, exists](const QString& inner) { return wrap(exists + " AND " + inner + ")"); }, out);
    }
}

// `under` is a predicate on a row of `ownerTable` that holds when it stands under the deleted owner.
void collectCascades(const QString& ownerTable, const Predicate& under, int depth, QList<DeclaredCascade>& out)
{
    requireDepth(depth, ownerTable);
    for (const schema::OwnerPair& pair : schema::ChildrenOf(ownerTable)) {
        if (pair.owner.onDelete != schema::OwnerDelete::Cascade)
            continue;
        const QString alias = "P" + QString::number(depth);
        // Captures by value, since each level's predicate wraps a copy of the one above it; the
        // innermost is the key test on the deleted owner.
        const Predicate childUnder = [pair, ownerTable, alias, under](const QString& row) {
            return "EXISTS (SELECT 1 FROM " + ownerTable + " " + alias + " WHERE " + link(pair.owner, row, alias) +
                   " AND " + under(alias) + ")";
        };
        // Deeper tables come first in the list: their deletes find their rows through the parents,
        // which must still be there. For the same reason the owner's own row has to exist until
        // all of these have run.
        collectCascades(pair.childTable, childUnder, depth + 1, out);
        out.append({pair.childTable, "DELETE FROM " + pair.childTable + " WHERE " + childUnder(pair.childTable),
                    pair.owner.message});
    }
}

void requireKnown(const QString& ownerTable, const QStringList& keyColumns)
{
    // A misspelt table or column stops here as a programming error, before any SQL is built from
    // it.
    for (const QString& column : keyColumns)
        if (!schema::FindColumn(ownerTable, column))
            throw std::logic_error(("no owner column " + ownerTable + "." + column).toStdString());
}

}  // namespace

QList<DeclaredRefusal> DeclaredDeleteRefusals(const QString& ownerTable)
{
    QList<DeclaredRefusal> refusals;
    collectRefusals(ownerTable, ownerTable, 1, [](const QString& inner) { return inner; }, refusals);
    return refusals;
}

QList<DeclaredCascade> DeclaredDeleteCascades(const QString& ownerTable, const QStringList& keyColumns)
{
    requireKnown(ownerTable, keyColumns);
    const Predicate picked = [keyColumns](const QString& row) {
        QStringList parts;
        for (const QString& column : keyColumns)
            parts << row + "." + column + " = ?";
        return parts.join(" AND ");
    };
    QList<DeclaredCascade> cascades;
    collectCascades(ownerTable, picked, 1, cascades);
    return cascades;
}

QString DeclaredRefusalOf(const QString& connection, const QString& ownerTable, const QStringList& keyColumns,
                          const QVariantList& keys, const QString& unnamed)
{
    requireKnown(ownerTable, keyColumns);
    QStringList picked;
    for (const QString& column : keyColumns)
        picked << ownerTable + "." + column + " = ?";
    for (const DeclaredRefusal& refusal : DeclaredDeleteRefusals(ownerTable)) {
        // The owner table stands here without an alias, because the refusal conditions name its
        // row by the table's name.
        const QString sql =
            "SELECT 1 FROM " + ownerTable + " WHERE " + picked.join(" AND ") + " AND " + refusal.condition;
        // The first condition that finds a row decides, in the order of the declarations; an empty
        // return at the end means none did.
        if (ExecBound(connection, sql, keys).next())
            return refusal.message ? refusal.message() : unnamed;
    }
    return {};
}

void DeleteDeclaredChildren(const QString& connection, const QString& ownerTable, const QStringList& keyColumns,
                            const QVariantList& keys)
{
    for (const DeclaredCascade& cascade : DeclaredDeleteCascades(ownerTable, keyColumns)) {
        try {
            ExecBound(connection, cascade.sql, keys);
        } catch (const EDatabaseError&) {
            // Without a declared message the engine's own error goes on unchanged.
            if (!cascade.failure)
                throw;
            // Said once the delete's transaction is rolled back.
            throw ERefused(cascade.failure());
        }
    }
}
