#pragma once
// The dataset every window reads and writes its records through: the dataset layer plus record
// operations for the windows' buttons, descriptor arrays, field checks and check rules, the save
// paths and the hooks around the window's own dataset handlers.

#include "foundation/SessionTypes.h"
#include "framework/KXQueryLinks.h"
#include "framework/KXQueryTypes.h"
#include "framework/RecordKeyDraw.h"
#include "framework/dataset/DataSet.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class SqlTransaction;

class TKXQuery : public QObject, public TDataSet {
public:
    explicit TKXQuery(QWidget* owner);
    ~TKXQuery() override;

    static constexpr int kMaxShownRows = 261632;

    // --- properties ---
    const QString& TableName() const { return m_tableName; }
    void SetTableName(const QString& name);
    bool GetActive() const { return isActive(); }
    QString ActiveControl;
    void SetActiveControl(const QString& name) { ActiveControl = name; }
    TSqlType SqlType = urStandard;
    TColor ColorOnFocus = 0;
    bool ActiveStatus = false;
    // Refuses the delete of a current record whose status the rules lock: said now, or after the
    // rollback when a transaction is open (ERefused).
    void CheckStatusForDelete();
    void SetStatusEditValue(const QString& status);
    void SetStatusEditEndValue(const QString& status);
    TKXQuery* QyMaster = nullptr;
    TKXQuery* QyDetail = nullptr;
    QString KEY_FIELD_NAME;
    QString KeyValue;
    QString DetailTable;
    QString DetailDError;
    QString StatusMsg;
    // What a save, a delete and a status change say when another user moved the record's stored
    // status on since it was read; "%1" stands for the stored status.
    struct StaleStatusTexts {
        QString save = "该记录的状态已经被其他用户修改成 %1，不能保存您修改后的数据";
        QString remove = "该记录的状态已经被其他用户修改成 %1，不能被删除";
        QString audit = "该记录的状态已经被其他用户审核成 %1，请重新打开窗口刷新数据后再审核";
    };
    StaleStatusTexts StaleTexts;
    enum class StatusWrite { Save, Delete, Audit };
    // The refusal of a write over the current record as it is stored now: that it is gone, or the
    // stale-status text of `write`; empty while it stands with the status it was read with (for a
    // save, also while its rules still allow editing the stored status). Inside
    // an open transaction the row is held until the transaction ends.
    QString StaleRecordRefusal(StatusWrite write, const QString& statusField = "STATUS");
    IKXPlainGrid* DBGride = nullptr;
    IKXLayoutGrid* DBNGride = nullptr;
    IKXDataSource* KXDS = nullptr;
    bool NotEdit = false;
    // True while the owner form is being set up: a table name then keeps the designed SQL text.
    bool ComponentLoading = false;

    // --- public fields that windows set in code ---
    bool NotCheck = false;
    bool QuietEdit = false;
    bool NotAsk = false;
    bool PostOnly = false;
    bool Posted = false;
    bool SaveBySelect = false;
    bool InsertOnSave = false;
    bool NotFieldCheck = false;
    bool NotCommit = false;
    bool ReInsert = false;
    bool CollectMessages = false;
    QString CheckMessages;
    QString YearMonth;
    QString DayValue;
    // YearMonth from the working date GServerDate, DayValue from the workstation's clock, as the
    // base windows set them when they show.
    void FillWorkingPeriods();
    QString UserName;
    QString WorkDate;
    QString StatusField;
    QString VerifyNameField;
    QString VerifyDateField;
    QString KeyText;

    // The text of every field when the record was put into edit, in field order.
    QStringList OldValues;
    QString LastCheckSql;
    bool Opening() const { return m_opening; }

    // --- descriptor arrays ---
    void SetFieldsData(TFieldsDataArray data) { m_fieldsData = std::move(data); }
    void SetCheckData(TCheckDataArray data) { m_checkData = std::move(data); }
    void SetInsertData(TInsertDataArray data) { m_insertData = std::move(data); }
    void SetEditData(TEditDataArray data) { m_editData = std::move(data); }
    // The four audit columns: CREATE_NAME and CREATE_DATE set on insert, EDIT_NAME and EDIT_DATE on
    // every save, from the session's user and working date.
    void SetAuditStamps();
    const TFieldsDataArray& FieldsData() const { return m_fieldsData; }
    const TCheckDataArray& CheckData() const { return m_checkData; }
    const TInsertDataArray& InsertData() const { return m_insertData; }
    const TEditDataArray& EditData() const { return m_editData; }

    // --- record operations ---
    void OpenData();
    void CloseData();
    void AddRecord();
    void EditRecord();
    void CancelRecord();
    void SaveRecord();
    void DeleteRecord();
    void VerifyRecord(const QString& status);

    // --- parts of the save path, public for the windows and batch routines that call them ---
    // The field checks and every check rule, for a caller that checks before it writes itself.
    // SaveRecord makes the rules' tests inside its transaction, after its holds, where it writes.
    bool CheckFieldValues();
    // What SaveRecord checks before its transaction: the field checks and the warnings, which ask.
    // For a window that checks several records before it saves any; the save then makes the other
    // rules inside its transaction, and a warning answered here is not asked again.
    bool CheckBeforeWrite();
    void ClearCheckOldValues();
    void FocusFieldControl(const QString& fieldName);
    bool GenerateInsertValues();
    bool GenerateInsertValue(int index, bool keyKindsOnly);
    bool RegenerateInsertValue(const QString& fieldName);

    // The re-read condition of the window's modify statement, with its bound values.
    struct RereadCondition {
        QString sql;
        SqlParams values;
        bool isEmpty() const { return sql.isEmpty(); }
    };
    // `without` leaves that column out: the record found by its key alone.
    RereadCondition BuildUpdateStatements(const QString& without = {});
    bool ApplyRecordBySelect(const RereadCondition& condition, bool editing);
    bool DeleteDetailRows();
    bool DeleteStoredRow(const RereadCondition& condition);

    // Runs inside the save's transaction before its holds, the stored status's re-read and the
    // check rules: for values the write must take as they are stored now, not as the window read
    // them (a new room's initial status), and for what the window holds from its checks to the
    // write (a ledger type's lock). It refuses by throwing ERefused.
    std::function<void(TKXQuery&)> beforeSaveHolds;

    // The named lock a duplicate test holds from its test to the write: one per table and set of
    // compared values ("COLUMN=value", in any order).
    static QString CheckLockName(const QString& table, QStringList comparedValues);
    // The named locks the duplicate tests of the record being edited take, as its save takes them:
    // what another workstation's save of the same values waits on.
    QStringList CheckLockNames();

    // The clock of time-stamped keys; empty reads the server's clock under urSql_Server and the
    // workstation's otherwise.
    std::function<QDateTime()> keyClock;

    // Finds the control bound to a field of this query; the default looks under the owner for a
    // widget whose "dataField" property names the field and whose tag is 0, 2, 500 or 502.
    std::function<QWidget*(TKXQuery&, const QString& fieldName)> fieldControlLookup;
    // Lets go of every handler the window gave, for a window that is being destroyed.
    void DetachWindowHandlers();

    QWidget* Owner() const { return m_owner; }
    // The name a field without a label goes by: its description's caption, else the label beside
    // its edit in the window being worked in or the owner.
    QString CaptionWithoutLabel(const QString& fieldName) const;

private:
    struct CheckSql {
        bool changed = false;
        QString text;  // empty: the rule is skipped
        SqlParams values;
        QStringList compared;  // "COLUMN=value" of each compared column, for the rule's lock
        QString key() const;
    };
    CheckSql BuildCheckSql(int ruleIndex);
    bool RunFieldChecks();
    // The warnings alone, asked before the write; or every rule, each duplicate test under its
    // named lock in `held` when given.
    enum class CheckPass { Warnings, All };
    bool HasCheckRules() const;
    bool RunCheckRules(CheckPass pass, SqlTransaction* held);
    void FailCheckRule(const TCheckData& rule);
    void FocusRuleControl(const TCheckData& rule);

    bool GenerateRunningNumber(int index, const QString& kind);
    QDateTime KeyClockNow();
    void ReleaseDrawnKeys();
    void RenewTakenKeys(SqlTransaction& transaction);
    // Holds the owners of the updateObject that this save adds or moves the record under, in
    // `transaction` (opened when none is); ERefused when one is gone.
    void HoldOwners(std::optional<SqlTransaction>& transaction);
    // Keys a user typed lose their outer blanks before they are checked and stored.
    void TrimTypedKeys();
    // The updateObject's dependents this delete (every one) or edit (those whose key fields it
    // changes) would leave behind under the row as stored.
    std::vector<DependentRecords> DependentsAtStake(bool deleting);
    QVariantList StoredKeyOf(const DependentRecords& dependent);
    // The refusal of the first of them that stands under the row; empty when none does.
    QString DependentRefusal(const std::vector<DependentRecords>& atStake);
    // Inside an open transaction: locks the row against writes under it, then throws ERefused
    // when one of them stands under it.
    void RefuseOverDependents(const std::vector<DependentRecords>& atStake);

    // Status rules: which list, if any, locks a status text of this query's records.
    enum class StatusLock { None, Forbidden, NotAllowed };
    StatusLock LockOf(const QString& status) const;
    QString CurrentStatus();
    void CheckMasterForInsert();
    void CheckStatusForEdit();
    void RequireStoredStatusUnchanged(const QString& statusField, StatusWrite write);
    void DeleteNow(const RereadCondition& condition);

    void InstallHooks();
    void HookBeforeInsert();
    void HookBeforeEdit();
    void HookBeforePost();
    void HookAfterScroll();
    void HookUpdateError(const EDatabaseError& error, UpdateKind kind, UpdateAction& action);
    void KeepCheckOldValues();
    void FocusActiveControl();
    void ColorActiveControl();
    void UpdateGridsEnabled();
    void RecalculateFooters(bool disableControls);
    void SetControlsEnabled(bool enabled);
    void ApplyStoredLayout();
    void ApplyFieldDescriptions();
    void ReportRowCount();
    void WriteSavedRecord(const RereadCondition& condition);
    void ClearSaveFlags();
    QString FieldText(int index);

    QWidget* m_owner;
    QString m_tableName;
    std::optional<QStringList> m_statusEditValues;
    std::optional<QStringList> m_statusEditEndValues;
    TFieldsDataArray m_fieldsData;
    TCheckDataArray m_checkData;
    TInsertDataArray m_insertData;
    TEditDataArray m_editData;

    bool m_hooksInstalled = false;
    bool m_opening = false;
    bool m_suppressFormBeforePost = false;
    bool m_restoringEdit = false;  // an update error puts the record back into edit
    struct DrawnValue {
        int entry;
        TDrawnKey key;
    };
    std::vector<DrawnValue> m_drawnKeys;  // handed out for the record being added
    DataSetEvent m_formBeforeInsert, m_formBeforeEdit, m_formAfterOpen, m_formBeforePost, m_formAfterScroll;
    std::function<void(TDataSet&, const EDatabaseError&, UpdateKind, UpdateAction&)> m_formUpdateError;

    // The inner query of the re-read path, with its own copy of the window's statements.
    std::unique_ptr<TDataSet> m_inner;
    TUpdateSql m_innerStatements;
};
