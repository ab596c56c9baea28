// Status rules on a query's own records and on its master's, delete with the detail-table rows
// (refused while dependents stand under the row), and the audit stamp of a status change.
#include "framework/KXQuery.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Refusal.h"
#include "foundation/UserStanding.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "framework/ErrorReport.h"

namespace {

// The master messages quote a status found in the forbidden list tighter than one missing from the
// allowed list.
QString masterRefusal(bool forbidden, const QString& statusMsg, const QString& status, const QString& action,
                      const QString& tail)
{
    if (!statusMsg.isEmpty())
        return statusMsg + (forbidden ? "的状态是 “" : "的状态是 “ ") + status + " ” , " + action;
    if (forbidden)
        return "主档纪录状态为：  “" + status + " ”  " + tail;
    return "主档纪录状态为： “ " + status + " ”" + tail;
}

}  // namespace

TKXQuery::StatusLock TKXQuery::LockOf(const QString& status) const
{
    if (!ActiveStatus || status.trimmed().isEmpty())
        return StatusLock::None;
    if (m_statusEditEndValues)
        return m_statusEditEndValues->contains(status) ? StatusLock::Forbidden : StatusLock::None;
    if (m_statusEditValues)
        return m_statusEditValues->contains(status) ? StatusLock::None : StatusLock::NotAllowed;
    return StatusLock::None;
}

QString TKXQuery::CurrentStatus()
{
    const std::optional<TField> status = findField("STATUS");
    return status ? status->asString() : QString();
}

void TKXQuery::CheckMasterForInsert()
{
    if (!QyMaster)
        return;
    if (QyMaster->isEmpty())
        Refuse(connectionName, "主数据库页面没有数据纪录，从数据页面不能有新的纪录");
    const QString status = QyMaster->CurrentStatus();
    const StatusLock lock = QyMaster->LockOf(status);
    if (lock != StatusLock::None)
        Refuse(connectionName, masterRefusal(lock == StatusLock::Forbidden, StatusMsg, status, "不能增加新的记录",
                                             "的从档不能增加新记录"));
}

void TKXQuery::CheckStatusForEdit()
{
    if (ActiveStatus && !m_restoringEdit)
        RequireStoredStatusUnchanged("STATUS", StatusWrite::Save);
    const QString own = CurrentStatus();
    if (LockOf(own) != StatusLock::None)
        Refuse(connectionName, "状态为： “ " + own + " ”  " + "的记录不能编辑");
    if (!QyMaster)
        return;
    const QString status = QyMaster->CurrentStatus();
    const StatusLock lock = QyMaster->LockOf(status);
    if (lock != StatusLock::None)
        Refuse(connectionName,
               masterRefusal(lock == StatusLock::Forbidden, StatusMsg, status, "不能修改记录", "的记录不能编辑"));
}

void TKXQuery::CheckStatusForDelete()
{
    if (ActiveStatus && !PostOnly && !NotCheck) {
        RequireStoredStatusUnchanged("STATUS", StatusWrite::Delete);
        const QString own = CurrentStatus();
        const StatusLock lock = LockOf(own);
        if (lock == StatusLock::Forbidden)
            Refuse(connectionName, "状态为：  “ " + own + " ”  " + " 的记录不能删除");
        if (lock == StatusLock::NotAllowed)
            Refuse(connectionName, "状态为： “ " + own + " ”  " + " 的记录不能删除");
    }
    if (!QyMaster)
        return;
    const QString status = QyMaster->CurrentStatus();
    if (QyMaster->LockOf(status) == StatusLock::None)
        return;
    if (!StatusMsg.isEmpty())
        Refuse(connectionName, masterRefusal(false, StatusMsg, status, "该记录不能删除", {}));
    Refuse(connectionName, "主档纪录状态为： “ " + status + " ”  " + " 的记录不能删除");
}

QString TKXQuery::StaleRecordRefusal(StatusWrite write, const QString& statusField)
{
    const int index = fieldIndex(statusField);
    // A new record, or one whose insert is still queued, has no stored status yet.
    if (index < 0 || m_tableName.isEmpty() || state() == DataSetState::Insert || currentIsQueuedInsert())
        return {};
    // A status shown from a joined table is not this table's to read.
    if (IsKnownTable(m_tableName) && !IsKnownColumn(m_tableName, statusField))
        return {};
    // Found by its key alone: a condition that also compares the status cannot tell a record
    // audited meanwhile from one deleted.
    const RereadCondition key = BuildUpdateStatements(statusField);
    if (key.isEmpty())
        return {};
    QString select = "SELECT " + statusField + " FROM " + m_tableName + " WHERE " + key.sql;
    if (SqlTransaction::isActive(connectionName))
        select = SqlDialect::of(connectionName).lockingRead(select);
    auto stored = OpenSelectQuery(connectionName, select, key.values);
    if (!stored->isValid())
        return "该记录已被其它用户删除或在其它窗口被删除";
    const QString now = stored->value(0).toString();
    if (now == field(index).oldValue().toString())
        return {};
    // An edit goes on while the status it finds still allows it (a room's move meanwhile).
    if (write == StatusWrite::Save && LockOf(now) == StatusLock::None)
        return {};
    const QString& text = write == StatusWrite::Save     ? StaleTexts.save
                          : write == StatusWrite::Delete ? StaleTexts.remove
                                                         : StaleTexts.audit;
    return QString(text).replace("%1", now);
}

// The status a change starts from must still be the stored one: another user may have audited or
// deleted the record since it was read.
void TKXQuery::RequireStoredStatusUnchanged(const QString& statusField, StatusWrite write)
{
    if (const QString refusal = StaleRecordRefusal(write, statusField); !refusal.isEmpty())
        Refuse(connectionName, refusal);
}

// --- delete ---------------------------------------------------------------------------------

void TKXQuery::DeleteRecord()
{
    Posted = false;
    m_suppressFormBeforePost = false;
    if (isEmpty())
        throw EAbort();
    CheckStatusForDelete();
    // Said before the question where no transaction is open; asked again inside the delete's.
    if (!SqlTransaction::isActive(connectionName))
        if (const QString refusal = DependentRefusal(DependentsAtStake(true)); !refusal.isEmpty())
            Refuse(connectionName, refusal);
    if (!NotAsk && !AskYesNo("请确认是否删除"))
        throw EAbort();
    NotAsk = false;
    OldValues.clear();
    for (int i = 0; i < fieldCount(); ++i)
        OldValues.append(FieldText(i));
    const RereadCondition condition = BuildUpdateStatements();
    if (!KeyValue.isEmpty())
        KeyText = fieldByName(KeyValue).asString();
    DeleteNow(condition);
    NotCheck = false;
    PostOnly = false;
    QuietEdit = false;
    Posted = true;
}

// The record and its detail rows go in one transaction, so a failure leaves both, and a refusal is
// said once it has rolled back; a batch (PostOnly) applies later inside the caller's.
void TKXQuery::DeleteNow(const RereadCondition& condition)
{
    const bool byStoredRow = cachedUpdates && !PostOnly && (SqlType == urStandard || SaveBySelect) &&
                             !m_tableName.isEmpty() && !condition.isEmpty();
    if (cachedUpdates && !PostOnly && SqlType != urStandard && SaveBySelect && !byStoredRow)
        Refuse(connectionName, "没有TableName或LSQLEND");
    const std::vector<DependentRecords> atStake = DependentsAtStake(true);
    if (cachedUpdates && PostOnly) {
        // A batch's delete runs in its caller's transaction, when it has one.
        if (SqlTransaction::isActive(connectionName))
            RefuseOverDependents(atStake);
        else if (const QString refusal = DependentRefusal(atStake); !refusal.isEmpty())
            Refuse(connectionName, refusal);
        deleteRecord();
        DeleteDetailRows();
        return;
    }
    try {
        SqlTransaction transaction(connectionName);
        try {
            // Checked before the question, and again here under the row's lock: another user may
            // have audited the record while the question was on screen.
            RequireSessionUserStands(connectionName);
            CheckStatusForDelete();
            RefuseOverDependents(atStake);
            if (byStoredRow) {
                DeleteDetailRows();
                DeleteStoredRow(condition);
                transaction.commit();
                deleteAsStored();
                CancelRecord();
            } else if (!cachedUpdates) {
                DeleteDetailRows();
                deleteRecord();
                transaction.commit();
            } else {
                deleteRecord();
                DeleteDetailRows();
                applyUpdates();
                transaction.commit();
            }
        } catch (...) {
            try {
                transaction.rollback();
            } catch (const EDatabaseError&) {
                // The engine drops an unfinished transaction with the failed statement's connection.
            }
            if (updatesPending())
                cancelUpdates();
            CancelRecord();
            throw;
        }
    } catch (const ERefused& refusal) {
        SayRefusalAfterRollback(refusal, connectionName);
    }
}

bool TKXQuery::DeleteDetailRows()
{
    if (DetailTable.isEmpty())
        return true;
    if (QyDetail)
        QyDetail->CloseData();
    if (KeyValue.isEmpty())
        Refuse(connectionName, "没有KeyValue 属性");
    // The names come from the window's data; only the catalogue's own may reach the statement.
    if (!IsKnownTable(DetailTable) || !IsKnownColumn(DetailTable, KeyValue) ||
        !ExecSqlText(connectionName, "DELETE FROM " + DetailTable + " WHERE " + KeyValue + " = ?", {KeyText}))
        Refuse(connectionName, DetailDError + "删除过程发生错误");
    return true;
}

bool TKXQuery::DeleteStoredRow(const RereadCondition& condition)
{
    if (!ExecSqlText(connectionName, "DELETE FROM " + m_tableName + " WHERE " + condition.sql, condition.values))
        Refuse(connectionName, "数据删除过程发生错误");
    m_suppressFormBeforePost = true;
    return true;
}

// --- verify ---------------------------------------------------------------------------------

void TKXQuery::VerifyRecord(const QString& status)
{
    if (!isActive() || isEmpty())
        return;
    const QString statusField = StatusField.isEmpty() ? "STATUS" : StatusField;
    try {
        SqlTransaction transaction(connectionName);
        // Two users auditing the same record take turns, so the second sees the first's status.
        const RereadCondition condition = BuildUpdateStatements(statusField);
        QStringList keyTexts;
        for (const QVariant& value : condition.values)
            keyTexts.append(value.toString());
        transaction.lockName("STATUS|" + m_tableName.toUpper() + u'|' + keyTexts.join(u'|'));
        try {
            RequireSessionUserStands(connectionName);
            RequireStoredStatusUnchanged(statusField, StatusWrite::Audit);
            NotCheck = true;
            EditRecord();
            fieldByName(statusField).setAsString(status);
            fieldByName(VerifyNameField.isEmpty() ? "VERIFY_NAME" : VerifyNameField).setAsString(UserName);
            fieldByName(VerifyDateField.isEmpty() ? "VERIFY_DATE" : VerifyDateField).setAsString(WorkDate);
            if (SqlType == urSql_Server && cachedUpdates && PostOnly)
                applyUpdates();
            else
                SaveRecord();
        } catch (...) {
            NotCheck = false;
            if (isEditing())
                CancelRecord();
            throw;
        }
        NotCheck = false;
        if (isEditing())
            CancelRecord();
        else
            transaction.commit();
    } catch (const ERefused& refusal) {
        // The status lock is let go before the refusal is said.
        SayRefusalAfterRollback(refusal, connectionName);
    }
}
