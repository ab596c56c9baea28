// Values generated for a new record from the window's insert array: constants, flags, copies from
// another dataset, time-stamped keys and running numbers (also within a year, month or day).
#include "framework/KXQuery.h"
#include "foundation/SessionUser.h"

#include "foundation/Dialect.h"
#include "foundation/Refusal.h"

#include <algorithm>

bool TKXQuery::GenerateInsertValues()
{
    if (!m_insertData)
        return true;
    for (int i = 0; i < static_cast<int>(m_insertData->size()); ++i)
        if (!GenerateInsertValue(i, false))
            return false;
    return true;
}

bool TKXQuery::RegenerateInsertValue(const QString& fieldName)
{
    if (!m_insertData)
        return false;
    for (int i = 0; i < static_cast<int>(m_insertData->size()); ++i)
        if ((*m_insertData)[static_cast<size_t>(i)].FieldName == fieldName && GenerateInsertValue(i, true))
            return true;
    return false;
}

bool TKXQuery::GenerateInsertValue(int index, bool keyKindsOnly)
{
    const TInsertData& entry = m_insertData->at(static_cast<size_t>(index));
    const QString kind = entry.Kind.toUpper();
    const bool counter = kind == "C" || kind == "Y" || kind == "M" || kind == "D";
    if (keyKindsOnly && !counter && kind != "T")
        return false;
    if (kind == "A" || kind == "L") {
        if (entry.Value.isEmpty()) {
            CancelRecord();
            SayRefusal(connectionName, entry.Caption + "字段需插入的值是空的");
            return false;
        }
        if (kind == "A")
            fieldByName(entry.FieldName).setAsString(entry.Value);
        else
            fieldByName(entry.FieldName).setValue(entry.Value == "是");
        return true;
    }
    if (kind == "B") {
        const QString text = entry.Source ? entry.Source->fieldByName(entry.Value).asString() : QString();
        fieldByName(entry.FieldName).setAsString(text);
        return true;
    }
    if (kind == "T") {
        TField target = fieldByName(entry.FieldName);
        TDrawnKey drawn;
        target.setAsString(DrawTimeKey({connectionName, m_tableName, entry.FieldName}, entry.Prefix, KeyClockNow(), drawn));
        m_drawnKeys.push_back({index, drawn});
        return true;
    }
    if (counter)
        return GenerateRunningNumber(index, kind);
    return false;
}

bool TKXQuery::GenerateRunningNumber(int index, const QString& kind)
{
    const TInsertData& entry = m_insertData->at(static_cast<size_t>(index));
    std::optional<TField> target = findField(entry.FieldName);
    if (!target)
        return true;
    if (m_tableName.trimmed().isEmpty()) {
        SayRefusal(connectionName, objectName() + "必须有一个表名");
        return false;
    }
    if (kind == "D" && DayValue.trimmed().isEmpty()) {
        SayRefusal(connectionName, "没有Day值");
        return false;
    }
    TCounterRequest request{entry.Prefix, {}, 0, entry.Length, entry.Where, entry.WhereValues};
    if (kind == "Y") {
        request.period = YearMonth.left(4);
        request.periodLength = 4;
    } else if (kind == "M") {
        request.period = YearMonth;
        request.periodLength = 6;
    } else if (kind == "D") {
        request.period = DayValue;
        request.periodLength = 8;
    }
    TDrawnKey drawn;
    const std::optional<QString> value = DrawCounter({connectionName, m_tableName, entry.FieldName}, request, drawn);
    if (!value) {
        // A record being saved (its taken number drawn anew under the save's lock) keeps what was
        // typed; one being added is dropped.
        if (!SqlTransaction::isActive(connectionName))
            CancelRecord();
        SayRefusal(connectionName,
                   entry.FullMessage.isEmpty() ? entry.Caption + "字段需插入的值是空的" : entry.FullMessage);
        return false;
    }
    m_drawnKeys.push_back({index, drawn});
    target->setAsString(*value);
    return true;
}

void TKXQuery::FillWorkingPeriods()
{
    YearMonth = GServerDate.left(4) + GServerDate.mid(5, 2);
    DayValue = QDate::currentDate().toString("yyyyMMdd");
}

QDateTime TKXQuery::KeyClockNow()
{
    if (keyClock)
        return keyClock();
    if (SqlType != urSql_Server)
        return QDateTime::currentDateTime();
    auto query = OpenSelectQuery(connectionName, "SELECT " + SqlDialect::of(connectionName).currentDateTime());
    return query->value(0).toDateTime();
}

// A record dropped before it was saved gives its keys back, so the next one does not skip them.
void TKXQuery::ReleaseDrawnKeys()
{
    std::for_each(m_drawnKeys.rbegin(), m_drawnKeys.rend(), [](const DrawnValue& d) { ReleaseDrawnKey(d.key); });
    m_drawnKeys.clear();
}

// Two workstations may draw the same value before either saves. Under the value's lock, one that
// another workstation stored meanwhile is drawn anew, unless the user typed over it.
void TKXQuery::RenewTakenKeys(SqlTransaction& transaction)
{
    const std::vector<DrawnValue> drawn = m_drawnKeys;
    for (const DrawnValue& d : drawn) {
        const QString& field = m_insertData->at(static_cast<size_t>(d.entry)).FieldName;
        const std::optional<TField> target = findField(field);
        if (target && target->asString() == d.key.keyValue.toString() && IsDrawnKeyTaken(transaction, d.key))
            GenerateInsertValue(d.entry, true);
    }
}
