// SaveRecord and its write paths: cached updates through the window's statements, the re-read
// path that copies the record onto the stored row, and the plain post of a batch.
#include "framework/KXQuery.h"

#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/OwnerHold.h"
#include "foundation/Refusal.h"
#include "foundation/UserStanding.h"
#include "foundation/ValueCheck.h"
#include "foundation/schema/UniqueKeys.h"
#include "framework/ErrorReport.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/UpdateWriter.h"

#include <QRegularExpression>

namespace {
// The SQLSTATE a server gives for a duplicate key, so that the refusal is translated like the
// engine's own.
constexpr const char* kDuplicateKeyCode = "23505";

bool isRefusalToPassOn(const EDatabaseError& error)
{
    return error.nativeCode() == kValueTooLargeCode || error.nativeCode() == kRowChangedCode
           || !ValueErrorText(error.nativeCode(), error.engineText()).isEmpty();
}
}  // namespace

void TKXQuery::ClearSaveFlags()
{
    NotCheck = false;
    PostOnly = false;
    NotFieldCheck = false;
    QuietEdit = false;
    LastCheckSql.clear();
}

bool TKXQuery::CheckBeforeWrite()
{
    if (NotCheck || NotFieldCheck)
        return true;
    if (!QuietEdit && !RunFieldChecks())
        return false;
    return !HasCheckRules() || RunCheckRules(CheckPass::Warnings, nullptr);
}

void TKXQuery::SaveRecord()
{
    if (!isEditing())
        throw EAbort();
    Posted = false;
    m_suppressFormBeforePost = false;
    if (InsertOnSave && state() == DataSetState::Insert && !GenerateInsertValues())
        Refuse(connectionName, "自动数据生成过程发生错误");
    if (KXDS && (NotCheck || QuietEdit))
        KXDS->setActiveColor(false);
    TrimTypedKeys();
    // What needs no database, and the warnings, which ask, come before the transaction; every
    // other check rule is made inside it, after the holds, where the record is written.
    const bool rulesRun = !NotCheck && !NotFieldCheck && HasCheckRules();
    if (!CheckBeforeWrite())
        throw EAbort();
    // A new record's generated keys are tested and written under their locks, so that another
    // workstation's record with the same key cannot come in between; its owner is held before
    // them, so that nothing is drawn or written under one that is gone.
    std::optional<SqlTransaction> keyLock;
    const bool inserting = state() == DataSetState::Insert;
    // A batch that only posts writes later, in its caller's transaction when it has one.
    const bool writesNow = !(cachedUpdates && PostOnly) || SqlTransaction::isActive(connectionName);
    // A refusal of the check rules keeps the one-shot flags for the retry, as a refused check
    // before the write always did.
    bool checksRefused = false;
    std::optional<ERefused> checkRefusal;
    // Whatever the write does, the grids, colours, footers and one-shot flags are settled after it.
    const auto settle = [this] {
        UpdateGridsEnabled();
        if (KXDS)
            KXDS->setActiveColor(true);
    };
    try {
        // The user it is written for, and the status an edit stands on, are held from here to the
        // write (a status change holds its status itself); a batch checks them once for all rows.
        // A quiet edit is the program's own write, which the edit's status rule never stopped.
        const bool statusHeld = ActiveStatus && state() == DataSetState::Edit && !NotCheck && !QuietEdit;
        if (!PostOnly && (statusHeld || SessionUserIsChecked())) {
            keyLock.emplace(connectionName);
            RequireSessionUserStands(connectionName);
        }
        if (!keyLock && writesNow && (rulesRun || beforeSaveHolds))
            keyLock.emplace(connectionName);
        // The window's holds come before the record's own row, as its other writers take them
        // (a type's ledger, then its month; a room's status, then the room).
        if (beforeSaveHolds)
            beforeSaveHolds(*this);
        if (!PostOnly && statusHeld)
            RequireStoredStatusUnchanged("STATUS", StatusWrite::Save);
        HoldOwners(keyLock);
        if (const std::vector<DependentRecords> atStake = DependentsAtStake(false); !atStake.empty()) {
            if (!keyLock)
                keyLock.emplace(connectionName);
            RefuseOverDependents(atStake);
        }
        if (state() == DataSetState::Insert && cachedUpdates && !PostOnly && !m_drawnKeys.empty()) {
            if (!keyLock)
                keyLock.emplace(connectionName);
            RenewTakenKeys(*keyLock);
        }
        try {
            checksRefused = rulesRun && !RunCheckRules(CheckPass::All, keyLock ? &*keyLock : nullptr);
            if (checksRefused)
                throw EAbort();
        } catch (const ERefused& refused) {
            checksRefused = true;
            checkRefusal = refused;
            throw;
        }
        WriteSavedRecord(BuildUpdateStatements());
        if (keyLock && Posted)
            keyLock->commit();
    } catch (const EDatabaseError& error) {
        settle();
        // A check rule refused under the transaction: said once it has rolled back, as a check
        // made outside one is, and the save stops there.
        if (checkRefusal) {
            keyLock.reset();
            SayRefusalAfterRollback(*checkRefusal, connectionName);
        }
        // Another workstation stored the same unique values after the checks ran (its write held
        // this one until it committed): the check that would have found them says so.
        const bool duplicate = ClassifyDatabaseError(error.nativeCode()) == DatabaseErrorKind::DuplicateKey;
        if (duplicate && isEditing()) {
            keyLock.reset();
            // Still a new record: nothing of it is stored, so every value counts as entered. An
            // edited one is checked on what it changed.
            if (inserting)
                ClearCheckOldValues();
            if (!CheckFieldValues()) {
                ClearSaveFlags();
                throw EAbort();
            }
        }
        ClearSaveFlags();
        throw;
    } catch (...) {
        settle();
        if (!checksRefused)
            ClearSaveFlags();
        throw;
    }
    UpdateGridsEnabled();
    if (KXDS)
        KXDS->setActiveColor(true);
    RecalculateFooters(true);
    ClearSaveFlags();
}

void TKXQuery::TrimTypedKeys()
{
    const bool adding = state() == DataSetState::Insert;
    for (const QString& column : schema::TypedKeyColumns(m_tableName)) {
        if (fieldIndex(column) < 0)
            continue;
        TField f = fieldByName(column);
        if (f.isNull() || (!adding && f.value() == f.oldValue()))
            continue;
        if (const QString stored = StoredKeyText(f.asString()); stored != f.asString())
            f.setAsString(stored);
    }
}

void TKXQuery::HoldOwners(std::optional<SqlTransaction>& transaction)
{
    if (!updateObject || (cachedUpdates && PostOnly && !SaveBySelect))
        return;
    // A row that stays under the owner it was stored under needs no hold: the owner's delete
    // already finds it there.
    const bool adding = state() == DataSetState::Insert;
    for (const OwnerHoldSpec& owner : updateObject->owners) {
        if (fieldIndex(owner.field) < 0)
            continue;
        const TField f = fieldByName(owner.field);
        // A coded tree's root has no row of its own and is never deleted.
        if (f.asString().trimmed().isEmpty() || f.asString() == kTreeRootId)
            continue;
        QStringList columns{owner.keyColumn};
        QVariantList keys{f.asString()};
        bool moved = adding || f.value() != f.oldValue();
        for (const QString& also : owner.alsoKeys) {
            const TField part = fieldByName(also);
            columns << also;
            keys << part.asString();
            moved = moved || part.value() != part.oldValue();
        }
        if (!moved)
            continue;
        if (!transaction)
            transaction.emplace(connectionName);
        QString name;
        for (const QString& nameField : owner.nameFields)
            if (fieldIndex(nameField) >= 0)
                name += fieldByName(nameField).asString();
        if (name.trimmed().isEmpty())
            name = f.asString();
        const QString gone = owner.goneMessage.contains("%1") ? owner.goneMessage.arg(name) : owner.goneMessage;
        HoldOwner(connectionName, owner.table, columns, keys, gone, owner.strength);
    }
}

void TKXQuery::WriteSavedRecord(const RereadCondition& condition)
{
    const bool editing = state() == DataSetState::Edit;
    auto bySelect = [&]() {
        if (ApplyRecordBySelect(condition, editing)) {
            Posted = true;
            postAsStored();
        }
    };
    if (!cachedUpdates || (PostOnly && !SaveBySelect)) {
        post();
        Posted = true;
    } else if (PostOnly) {
        post();
        Posted = true;
    } else if (SqlType == urStandard) {
        if (!m_tableName.isEmpty() && !condition.isEmpty()) {
            bySelect();
        } else {
            post();
            applyUpdates();
            Posted = true;
        }
    } else if (SaveBySelect) {
        if (m_tableName.isEmpty() || condition.isEmpty())
            Refuse(connectionName, "没有TableName或LSQLEND");
        bySelect();
    } else {
        // Each statement commits by itself, so there is nothing left to commit afterwards.
        post();
        Posted = true;
        applyUpdates();
    }
}

TKXQuery::RereadCondition TKXQuery::BuildUpdateStatements(const QString& without)
{
    if (!updateObject)
        return {};
    m_innerStatements = *updateObject;
    const QString modify = QString(updateObject->modifySql).replace(u'\r', u' ').replace(u'\n', u' ').toUpper();
    const qsizetype at = modify.indexOf(" WHERE ");
    if (at < 0)
        return {};
    static const QRegularExpression separator(R"(\s+(?:AND|OR)\s+)");
    RereadCondition condition;
    QStringList parts;
    for (const QString& part : modify.mid(at + 7).split(separator)) {
        const QString column = part.section(u'=', 0, 0).trimmed();
        const int index = fieldIndex(column);
        if (index < 0 || column.compare(without, Qt::CaseInsensitive) == 0)
            continue;
        // The stored value names the row the user edited, also when the kept texts are of another.
        TField f = field(index);
        parts.append(column + " = ?");
        condition.values.append(BindableValue(f.def(), state() == DataSetState::Edit ? f.oldValue() : f.value()));
    }
    condition.sql = parts.join(" AND ");
    return condition;
}

bool TKXQuery::ApplyRecordBySelect(const RereadCondition& condition, bool editing)
{
    if (m_formBeforePost)
        m_formBeforePost(*this);
    m_suppressFormBeforePost = true;

    TDataSet& inner = *m_inner;
    inner.connectionName = connectionName;
    inner.close();
    auto reopen = [&]() {
        inner.close();
        inner.setSql("SELECT * FROM " + m_tableName + " WHERE " + condition.sql);
        inner.setPositionalParams(condition.values);
        inner.open();
    };
    try {
        reopen();
        if (inner.isEmpty()) {
            if (!editing || ReInsert) {
                inner.append();
                ReInsert = false;
            } else {
                inner.close();
                if (NotCheck)
                    CancelRecord();
                // The condition may compare the status too: whether the record went or moved on.
                const QString stale = StaleRecordRefusal(StatusWrite::Save);
                SayRefusal(connectionName, stale.isEmpty() ? QString("该记录已被其它用户删除或在其它窗口被删除") : stale);
                return false;
            }
        } else if (!editing) {
            inner.close();
            throw EDatabaseError(kDuplicateKeyCode, "a record with this key is already stored");
        } else {
            // A field the user changed must still hold what the user read, and so must every computed
            // column this edit recomputed and each of its inputs.
            const auto changed = [this](int i) { return field(i).value() != field(i).oldValue(); };
            const std::set<int> recomputed = RecomputedFields(
                updateObject ? updateObject->computed : std::vector<ComputedColumn>{},
                [this](const QString& name) { return fieldIndex(name); }, changed);
            for (int i = 0; i < fieldCount(); ++i) {
                TField mine = field(i);
                const int j = inner.fieldIndex(mine.fieldName());
                if (j < 0 || (!changed(i) && recomputed.count(i) == 0))
                    continue;
                if (inner.field(j).asString() != ValueText(mine.def(), mine.oldValue())) {
                    inner.close();
                    throw EDatabaseError(kRowChangedCode, "the record was changed by another user");
                }
            }
            inner.edit();
        }
        // An edit carries only what this user changed onto the stored row; the rest stays as stored.
        const bool ontoStoredRow = inner.state() == DataSetState::Edit && editing;
        for (int i = 0; i < fieldCount(); ++i) {
            const int j = inner.fieldIndex(fieldDef(i).name);
            if (j >= 0 && (!ontoStoredRow || field(i).value() != field(i).oldValue()))
                inner.field(j).setValue(field(i).value());
        }
        inner.post();
        inner.applyUpdates();
        inner.close();
        if (!editing) {
            reopen();
            const bool found = !inner.isEmpty();
            inner.close();
            if (!found) {
                SayRefusal(connectionName, "数据保存过程发生错误,可能数据库索引已损坏，请先修复损坏的数据库索引");
                return false;
            }
        }
        return true;
    } catch (const EDatabaseError& error) {
        if (!isEditing()) {
            const bool notCheck = NotCheck;
            EditRecord();
            NotCheck = notCheck;
        }
        if (error.nativeCode() == kDuplicateKeyCode || isRefusalToPassOn(error)) {
            inner.close();
            throw;
        }
        // The inner query is settled first: inside a transaction the refusal leaves by exception.
        const bool abandoned = inner.isEditing();
        if (abandoned) {
            const bool notCheck = NotCheck;
            NotCheck = true;
            inner.cancel();
            NotCheck = notCheck;
        }
        inner.close();
        SayRefusal(connectionName, "数据保存过程发生错误");
        if (abandoned)
            throw EAbort();
        return false;
    }
}
