// Field checks against the field descriptions, and the window's check rules: duplicate tests
// and look-ups run against the database, inside the save's transaction where it has one.
#include "framework/KXQuery.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Refusal.h"
#include "foundation/ValueCheck.h"
#include "foundation/schema/UniqueKeys.h"
#include "framework/FormControls.h"
#include "framework/dataset/CellValue.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QWidget>

namespace {
bool isFocusableDataTag(int tag) { return tag == 0 || tag == 2 || tag == 500 || tag == 502; }

// Puts a compared value into the form it is bound in. A moment of 5 March 2024, 07:08 binds as
// "2024-03-05 07:08:00"; a date that can't be read is bound as typed, while a number that can't be
// read falls back to a default Decimal.
QVariant typedCheckValue(const QString& valueType, const QString& text)
{
    if (valueType == "N")
        return QString::fromStdString(ReadTypedNumber(text).value_or(Decimal()).toString());
    if (valueType == "D") {
        const QDateTime moment = ReadDateTimeText(text);
        return moment.isValid() ? QVariant(moment.toString("yyyy-MM-dd hh:mm:ss")) : QVariant(text);
    }
    return text;
}

// The digits a number field may have: its table's column when the catalogue knows it, else what
// the result declared.
ValueColumn numberColumnOf(const QString& table, const FieldDef& def)
{
    // A catalogue column with a non-zero width is passed over, and the result's own declaration is
    // used instead.
    if (const std::optional<ValueColumn> known = CatalogueColumn(table, def.name); known && known->width == 0)
        return *known;
    return {def.precision, def.kind == FieldKind::Float || def.kind == FieldKind::Text ? -1 : def.scale, 0};
}

void focus(QWidget* control)
{
    if (control)
        control->setFocus();
}

// The table a rule reads: the one its head selects from.
QString ruleTable(const TCheckData& rule)
{
    // A head of "select 1 from customer where " gives CUSTOMER; a head with no FROM gives an empty
    // name.
    static const QRegularExpression from(R"(\bFROM\s+(\w+))", QRegularExpression::CaseInsensitiveOption);
    return from.match(rule.SqlHead).captured(1).toUpper();
}
}  // namespace

QString TKXQuery::CheckLockName(const QString& table, QStringList comparedValues)
{
    // The order a rule lists its columns in does not matter: the same values take the same lock.
    comparedValues.sort();
    // For table "t" with "B=2" and "A=1" this gives "CHECK|T|A=1|B=2".
    return "CHECK|" + table.toUpper() + u'|' + comparedValues.join(u'|');
}

QStringList TKXQuery::CheckLockNames()
{
    QStringList names;
    if (!HasCheckRules())
        return names;
    for (int r = 0; r < static_cast<int>(m_checkData->size()); ++r) {
        const TCheckData& rule = (*m_checkData)[static_cast<size_t>(r)];
        if (!rule.MustNotExist || rule.SqlHead.trimmed().isEmpty())
            continue;
        // An empty text means the rule is skipped for this record, so there is nothing to lock.
        if (const CheckSql check = BuildCheckSql(r); !check.text.isEmpty())
            names.append(CheckLockName(ruleTable(rule), check.compared));
    }
    return names;
}

QString TKXQuery::CheckSql::key() const
{
    // The separator keeps values apart: "1","23" and "12","3" would otherwise run together into
    // the same key.
    QStringList parts{text};
    for (const QVariant& value : values)
        parts.append(value.toString());
    return parts.join(u'\x1f');
}

void TKXQuery::FocusFieldControl(const QString& fieldName)
{
    // A lookup set by the window replaces the search below entirely; when it returns null, no
    // control gets the focus.
    if (fieldControlLookup) {
        focus(fieldControlLookup(*this, fieldName));
        return;
    }
    if (!m_owner)
        return;
    for (QWidget* control : m_owner->findChildren<QWidget*>()) {
        if (isFocusableDataTag(ControlTag(control))
            && control->property("dataField").toString().compare(fieldName, Qt::CaseInsensitive) == 0) {
            control->setFocus();
            return;
        }
    }
}

void TKXQuery::ClearCheckOldValues()
{
    if (!m_checkData)
        return;
    // BuildCheckSql compares against these texts, so after clearing, a field with any text counts
    // as changed and its duplicate test runs again.
    for (TCheckData& rule : *m_checkData)
        for (TCheckFieldsData& slot : rule.Fields)
            slot.OldValue.clear();
}

void TKXQuery::KeepCheckOldValues()
{
    if (!m_checkData)
        return;
    for (TCheckData& rule : *m_checkData) {
        // These guards match the ones in BuildCheckSql, so a slot that takes part in a test has
        // its old text kept here.
        if (fieldIndex(rule.KeyField) < 0 || rule.SqlHead.trimmed().isEmpty())
            continue;
        for (TCheckFieldsData& slot : rule.Fields)
            if (!slot.FieldName.isEmpty() && !slot.Column.isEmpty() && fieldIndex(slot.FieldName) >= 0)
                slot.OldValue = fieldByName(slot.FieldName).asString();
    }
}

bool TKXQuery::CheckFieldValues()
{
    // NotFieldCheck turns off the rules as well as the field checks. QuietEdit drops only the
    // field checks, and RunCheckRules still runs the rules marked AlwaysCheck.
    if (NotFieldCheck)
        return true;
    if (!QuietEdit && !RunFieldChecks())
        return false;
    return RunCheckRules(CheckPass::All, nullptr);
}

// Stops at the first field that fails. It is not a pure test: accepted dates are rewritten in the
// record, including those of fields ahead of the failing one.
bool TKXQuery::RunFieldChecks()
{
    if (!m_fieldsData)
        return true;
    for (const TFieldsData& d : *m_fieldsData) {
        const int index = fieldIndex(d.FieldName);
        if (d.FieldName.isEmpty() || index < 0)
            continue;
        TField f = field(index);
        const QString text = f.asString();
        QString failure;
        // An empty required field passes while its control shows text. The field's text is not
        // trimmed here, so blanks alone also count as filled.
        if (d.Required && text.isEmpty() && !(d.Control && !ControlText(d.Control).isEmpty())) {
            failure = RequiredFieldText(d.Caption);
        } else if (d.FieldType == "N" && !text.trimmed().isEmpty()) {
            // An integer field already holding a 64-bit integer needs no reading; anything else is
            // read against the digits its column may have.
            failure = f.kind() == FieldKind::Integer && f.value().typeId() == QMetaType::LongLong
                          ? QString()
                          : ReadNumber(text, numberColumnOf(m_tableName, f.def()), d.Caption).refusal;
        } else if (d.FieldType == "D" && !text.trimmed().isEmpty()) {
            failure = DateRefusal(text, d.Caption);
            // The time of day is dropped: an accepted 2024-03-05 14:30 is stored as "2024-03-05".
            if (failure.isEmpty())
                f.setAsString(ReadDateTimeText(text).toString("yyyy-MM-dd"));
        }
        if (!failure.isEmpty()) {
            SayRefusal(connectionName, failure, [&] {
                if (d.Control)
                    d.Control->setFocus();
                else
                    FocusFieldControl(d.FieldName);
            });
            return false;
        }
    }
    return true;
}

// Builds one rule's statement from the current record. The index must be valid and m_checkData
// set. When KeyField is not in the result, every slot is passed over, leaving the head and
// ExtraWhere with no conditions and `changed` false.
TKXQuery::CheckSql TKXQuery::BuildCheckSql(int ruleIndex)
{
    const TCheckData& rule = m_checkData->at(static_cast<size_t>(ruleIndex));
    CheckSql result;
    QStringList conditions;
    const QStringList typed = schema::TypedKeyColumns(m_tableName);
    for (const TCheckFieldsData& slot : rule.Fields) {
        if (fieldIndex(rule.KeyField) < 0 || slot.FieldName.isEmpty() || slot.Column.isEmpty())
            continue;
        const QString text = fieldByName(slot.FieldName).asString();
        // The field's own text decides this, even where a FixedValue is what gets compared. During
        // an insert, one usable slot is enough to count as changed.
        if (text != slot.OldValue || state() == DataSetState::Insert)
            result.changed = true;
        QString value = slot.FixedValue;
        if (value.isEmpty()) {
            value = text;
            // One empty value skips the whole rule, whatever the slots before it added; without
            // SkipWhenEmpty the empty text is compared like any other.
            if (value.isEmpty() && rule.SkipWhenEmpty)
                return {};
        }
        // A typed key is unique without its outer blanks, whatever an older build stored.
        if (typed.contains(slot.Column, Qt::CaseInsensitive)) {
            conditions.append(TrimmedKeySql(slot.Column) + " = ?");
            result.values.append(StoredKeyText(value));
        } else {
            conditions.append(slot.Column + " = ?");
            result.values.append(typedCheckValue(slot.ValueType, value));
        }
        // Taken from the bound value, not the typed one, so two spellings that convert alike share
        // a lock.
        result.compared.append(slot.Column.toUpper() + u'=' + result.values.last().toString());
    }
    // The head must lead straight into a condition. "SELECT 1 FROM T WHERE " with columns A and B
    // and the extra " AND C = 1" gives "SELECT 1 FROM T WHERE A = ? and B = ? AND C = 1".
    result.text = rule.SqlHead + conditions.join(" and ") + rule.ExtraWhere;
    if (!rule.ExtraWhere.trimmed().isEmpty())
        result.compared.append(rule.ExtraWhere.trimmed());
    return result;
}

void TKXQuery::FocusRuleControl(const TCheckData& rule)
{
    if (rule.Control)
        rule.Control->setFocus();
    else
        FocusFieldControl(rule.KeyField);
}

bool TKXQuery::HasCheckRules() const { return m_checkData && !m_checkData->empty(); }

// Runs the rules in order and returns false at the first that fails; fields filled by earlier
// look-ups keep their new values.
bool TKXQuery::RunCheckRules(CheckPass pass, SqlTransaction* held)
{
    if (!HasCheckRules())
        return true;
    for (int r = 0; r < static_cast<int>(m_checkData->size()); ++r) {
        const TCheckData& rule = (*m_checkData)[static_cast<size_t>(r)];
        if ((QuietEdit && !rule.AlwaysCheck) || rule.SqlHead.trimmed().isEmpty())
            continue;
        if (pass == CheckPass::Warnings && !rule.WarnOnly)
            continue;
        CheckSql check = BuildCheckSql(r);
        if (check.text.isEmpty())
            continue;
        // With its values untouched, an edited record would find its own stored row and be refused
        // as a duplicate.
        if (rule.MustNotExist && !check.changed)
            continue;

        QSqlQuery query(QSqlDatabase::database(connectionName, false));
        // Captures `check` by reference, so a second call after a key is regenerated locks and
        // tests the new values.
        auto run = [&]() {
            // Two workstations testing the same values take turns from the test to the write, so
            // the second sees what the first stored (SQLite's write lock already serves).
            if (held && rule.MustNotExist)
                held->lockName(CheckLockName(ruleTable(rule), check.compared));
            bool ok = query.prepare(check.text);
            for (const QVariant& value : check.values)
                query.addBindValue(value);
            ok = ok && query.exec();
            if (!ok) {
                SayRefusal(connectionName, "数据库操作过程发生错误");
                return -1;
            }
            int rows = 0;
            while (query.next())
                ++rows;
            return rows;
        };
        int rows = run();
        if (rows < 0)
            return false;

        // A duplicate test passes on no rows, a look-up on at least one.
        bool passed = rule.MustNotExist ? rows == 0 : rows > 0;
        // A taken key is redrawn once only. If the new one is taken too, `passed` is still false
        // and the rule fails below.
        if (rule.MustNotExist && rows > 0 && !rule.NoRegenerate && RegenerateInsertValue(rule.KeyField)) {
            check = BuildCheckSql(r);
            rows = run();
            if (rows < 0)
                return false;
            if (rows == 0)
                continue;  // the new key is free; nothing to fill
        }
        if (!passed && rule.WarnOnly) {
            // No question waits for its answer under a lock: a warning is asked before the write
            // and, answered, not again; one found only under the lock refuses this save.
            if (check.key() != LastCheckSql && SqlTransaction::isActive(connectionName))
                SayRefusal(connectionName, rule.Message, [&] { FocusRuleControl(rule); });
            if (check.key() != LastCheckSql && !AskYesNo(rule.Message)) {
                // Forgetting the key after a "no" makes the next attempt ask again.
                LastCheckSql.clear();
                FocusRuleControl(rule);
                return false;
            }
            LastCheckSql = check.key();
            passed = true;
        }
        if (!passed) {
            const auto focusRule = [&] { FocusRuleControl(rule); };
            // A rule without a message fails silently, moving only the focus. Collected messages
            // are joined in CheckMessages, skipping text already there, and the check still
            // returns false.
            if (rule.Message.isEmpty() || CollectMessages) {
                if (!rule.Message.isEmpty() && !CheckMessages.contains(rule.Message))
                    CheckMessages += (CheckMessages.isEmpty() ? QString() : QString("\n\r")) + rule.Message;
                focusRule();
            } else {
                SayRefusal(connectionName, rule.Message, focusRule);
            }
            return false;
        }
        if (!rule.MustNotExist && !rule.FillFields.isEmpty()) {
            // The first row found gives its columns, in order, to the named fields.
            if (query.first()) {
                const QStringList names = rule.FillFields.split(',');
                // Stops at the shorter list: two names against three columns fill two fields.
                for (int k = 0; k < names.size() && k < query.record().count(); ++k)
                    fieldByName(names[k].trimmed()).setAsString(query.value(k).toString());
            }
        }
    }
    return true;
}
