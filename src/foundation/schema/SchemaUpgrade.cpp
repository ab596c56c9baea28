/*
 * Brings a stored schema up to the version this program expects by running numbered steps inside
 * one transaction. The step list is checked for order when it is built or replaced, so
 * UpgradeSchema can find the step for a stored version by plain index arithmetic. Replaced steps
 * are process-wide state that UpgradeSteps looks at first, and the program's version follows from
 * the length of whichever list is in force.
 */
#include "foundation/schema/SchemaUpgrade.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/schema/UniqueKeys.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/schema/SchemaInspection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

namespace schema {

namespace {

// The steps of this build.
QList<UpgradeStep> buildSteps()
{
    // Each step passes on the version it leads to, one above its own `from`: the step from 3 adds
    // the keys of version 4.
    return {
        // A database whose rows break a key keeps them; each start tries the key again.
        {1, "应收费用的唯一约束", [](QSqlDatabase& db) { AddKeysOfVersion(db.connectionName(), 2); }},
        {2, "用户名称、单据编号和各类记录编号的唯一约束",
         [](QSqlDatabase& db) { AddKeysOfVersion(db.connectionName(), 3); }},
        // The earlier key stays until the new one is in, so duplicates it lists lose no row.
        {3, "按一级帐款类别编号的唯一约束", [](QSqlDatabase& db) { AddKeysOfVersion(db.connectionName(), 4); }},
        // The keys on typed texts, each replaced by one that also trims the other blanks.
        {4, "不计首尾全角空格、制表符等空白的唯一约束", [](QSqlDatabase& db) { AddKeysOfVersion(db.connectionName(), 5); }},
    };
}

void checkOrder(const QList<UpgradeStep>& steps)
{
    // Index 0 must hold the step from 1, index 1 the step from 2, and so on. An empty list passes
    // and stands for version 1.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (steps[i].from != 1 + i || !steps[i].apply)
            throw std::logic_error("upgrade steps must lead from version 1 one version at a time");
    }
}

std::optional<QList<UpgradeStep>>& replacedSteps()
{
    static std::optional<QList<UpgradeStep>> steps;
    return steps;
}

}  // namespace

QList<UpgradeStep> UpgradeSteps()
{
    // Replaced steps skip the comparison with kSchemaVersion below, so they may end at another
    // version.
    if (replacedSteps())
        return *replacedSteps();
    static const QList<UpgradeStep> steps = [] {
        QList<UpgradeStep> s = buildSteps();
        checkOrder(s);
        // Four steps lead from version 1 to 5, so raising kSchemaVersion without adding a step
        // throws here on first use.
        if (1 + s.size() != kSchemaVersion)
            throw std::logic_error("the upgrade steps do not lead to the catalogue's version");
        return s;
    }();
    return steps;
}

int ProgramSchemaVersion() { return 1 + static_cast<int>(UpgradeSteps().size()); }

void ReplaceUpgradeSteps(std::optional<QList<UpgradeStep>> steps)
{
    // Checked before the assignment, so a refused list leaves the one in force untouched.
    if (steps)
        checkOrder(*steps);
    replacedSteps() = std::move(steps);
}

void ExecUpgradeStatement(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw EDatabaseError(query.lastError(), sql);
}

}  // namespace schema

void UpgradeSchema(const QString& connectionName, int storedVersion, const SchemaProgress& progress)
{
    const QList<schema::UpgradeStep> steps = schema::UpgradeSteps();
    const int target = schema::ProgramSchemaVersion();
    // A database already at the target is refused too, so the caller compares versions first. This
    // throw stands outside the try and stays a std::logic_error.
    if (storedVersion < 1 || storedVersion >= target)
        throw std::logic_error("no upgrade leads from this version");
    // With false, Qt does not open the connection here; it has to be open already.
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    const schema::UpgradeStep* current = nullptr;
    try {
        SqlTransaction transaction(connectionName);
        const int total = target - storedVersion;
        for (int done = 0; done < total; ++done) {
            // From version 3 to 5 the indexes are 2 and 3, the steps from 3 and from 4. The
            // pointer stays valid in the handlers because `steps` is declared before the try.
            current = &steps[storedVersion - 1 + done];
            current->apply(db);
            if (progress)
                progress(done + 1, total);
        }
        // A failure after this point belongs to no step and is reported with target - 1 and an
        // empty title.
        current = nullptr;
        const QStringList missing = MissingTables(connectionName);
        if (!missing.isEmpty())
            throw EUpgradeFailed(target - 1, QString(), "缺少数据表：" + missing.join("、"));
        // The version is the table's key, so inserting alone would leave the old row beside the
        // new one.
        schema::ExecUpgradeStatement(db, QString("DELETE FROM %1").arg(schema::kSchemaVersionTable));
        QSqlQuery version(db);
        version.prepare(QString("INSERT INTO %1 (SCHEMA_VERSION) VALUES (?)").arg(schema::kSchemaVersionTable));
        version.addBindValue(target);
        if (!version.exec())
            throw EDatabaseError(version.lastError(), version.lastQuery());
        transaction.commit();
    } catch (const EUpgradeFailed&) {
        // EUpgradeFailed is itself a std::exception; without this handler the last one would wrap
        // it again.
        throw;
    } catch (const EDatabaseError& e) {
        throw EUpgradeFailed(current ? current->from : target - 1, current ? current->title : QString(),
                             e.engineText());
    } catch (const std::exception& e) {
        throw EUpgradeFailed(current ? current->from : target - 1, current ? current->title : QString(),
                             QString::fromUtf8(e.what()));
    }
}
