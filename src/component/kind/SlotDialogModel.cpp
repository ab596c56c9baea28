/*
 * Translates between a slot's stored design row, the dialog's inputs and the kind's definition
 * table. Showing a slot and reacting to a pool choice only compute a state. Confirming either
 * clears the slot, when the caption is blank, or writes the row of the chosen column, whose key is
 * FIELD_NAME. Both writes hold the same named lock, and both first remove the column the slot held
 * before, if it is being given up. Refusals come back as a result with a message and the input to
 * focus.
 */
#include "component/kind/SlotDialogModel.h"

#include "component/kind/KindSql.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/UserStanding.h"

#include <cmath>
#include <optional>

namespace {

// Blanks and control characters at either end go.
QString trimmedCaption(const QString& text)
{
    // The two ends close in on each other without crossing, so a text of nothing but blanks gives
    // an empty caption, which confirm takes as a request to clear the slot.
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto cut = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    while (first < last && cut(text.at(first)))
        ++first;
    while (last > first && cut(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

// A free entry, or a text that matches no entry, only unlocks the input way and keeps its value.
// Any other entry dictates the value and locks it.
void applyMode(const PoolEntry* e, SlotDialogState& state)
{
    if (!e || e->modeOnChoose == ChooseMode::Free) {
        state.modeLocked = false;
        return;
    }
    state.mode = e->modeOnChoose == ChooseMode::LockedPicked ? kPickedInput : kTypedInput;
    state.modeLocked = true;
}

// A null text would bind as NULL, and "FIELD_NAME <> NULL" holds for no row: an empty slot's
// caption would then clash with none.
QString notNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

struct StoredRow {
    QString displayName;
    QString order;
};

}  // namespace

// Holds the kind by reference; it must stay alive as long as the model.
SlotDialogModel::SlotDialogModel(const KindSpec& kind, int slot, SlotDialogInput input, QString databaseName)
    : m_kind(kind), m_slot(slot), m_input(std::move(input)), m_databaseName(std::move(databaseName))
{
}

SlotDialogState SlotDialogModel::show() const
{
    SlotDialogState state;
    state.caption = m_input.displayName;
    // The reverse of the find type chosen in confirm: "DT" and "D" read back as picked input,
    // everything else as typed.
    state.mode = m_input.findType == "DT" || m_input.findType == "D" ? kPickedInput : kTypedInput;
    state.sortFlag = m_input.sortFlag;
    const PoolEntry* e = m_kind.entry(m_input.fieldName);
    if (!e)
        return state;
    state.poolText = e->entryText;
    if (m_kind.fixedColumn(e->column)) {
        // A fixed column's slot keeps it: only its caption may change.
        state.poolLocked = true;
        state.modeLocked = true;
        return state;
    }
    applyMode(e, state);
    return state;
}

void SlotDialogModel::onPoolTextChanged(SlotDialogState& state) const
{
    applyMode(m_kind.entryByText(state.poolText), state);
}

SlotDialogResult SlotDialogModel::refuse(const QString& message, SlotDialogFocus focus) const
{
    SlotDialogResult result;
    result.message = message;
    result.focus = focus;
    return result;
}

// An empty answer allows the column. One without a fixed slot may go anywhere, a fixed one only
// into its own: a note fixed in slot 33 is refused in slot 5 and accepted in 33.
QString SlotDialogModel::positionRefusal(const PoolEntry& e) const
{
    const FixedSlot* f = m_kind.fixedColumn(e.column);
    if (!f || f->slot == m_slot)
        return {};
    switch (f->role) {
    case FixedRole::NumberBox:
        return e.role == UserFieldRole::RecordNumber ? "第一个字段才能是\"编号字段\"" : m_kind.messages.namePosition;
    case FixedRole::NameBox:
    case FixedRole::PlacedAsText:
        return m_kind.messages.namePosition;
    case FixedRole::Note:
        return "最后一个字段才能是\"备注字段\"";
    }
    return {};
}

// Named after the definition table, so saves of different designs do not wait for each other.
QString SlotDialogModel::designLockName(const KindSpec& kind) { return "field design " + kind.definitionTable; }

// Example: the dialog opened on a column in slot 5 and another user has since moved it to slot 7.
// The DELETE asks for slot 5's order and hits no row, the column is still found in the table, and
// the answer is false. Had the row been deleted instead, the answer would be true.
bool SlotDialogModel::removeFormerField(const QString& table) const
{
    if (m_input.fieldName.isEmpty())
        return true;
    // A fixed slot's row is its column wherever it stands; any other slot's is the row at its order.
    QString sql = "DELETE FROM " + table + " WHERE FIELD_NAME = ?";
    SqlParams params{m_input.fieldName};
    if (!m_kind.fixedSlot(m_slot)) {
        sql += " AND FIELD_ORDER = ?";
        params << m_kind.storedOrder(m_slot);
    }
    if (ExecBound(m_databaseName, sql, params).numRowsAffected() > 0)
        return true;
    // Not in the slot: a proposal never stored, or a row cleared meanwhile, leaves nothing to remove.
    return !SelectRowExists(m_databaseName, "SELECT FIELD_NAME FROM " + table + " WHERE FIELD_NAME = ?",
                            {m_input.fieldName});
}

// Fixed slots and required columns cannot be cleared. A slot that was empty already succeeds
// without a transaction.
SlotDialogResult SlotDialogModel::clear() const
{
    if (m_kind.fixedSlot(m_slot) || m_kind.isRequired(m_input.fieldName))
        return refuse("该字段是关键字段,必须输入字段名称", SlotDialogFocus::Caption);
    const QString table = CheckedTable(m_kind.definitionTable, "FIELD_NAME");
    if (!m_input.fieldName.isEmpty()) {
        try {
            UserWriteTransaction transaction(m_databaseName);
            transaction.lockName(designLockName(m_kind));
            if (!removeFormerField(table)) {
                transaction.rollback();
                return refuse(kSlotChangedMessage, SlotDialogFocus::None);
            }
            transaction.commit();
        } catch (const ERefused& refusal) {
            return refuse(refusal.engineText(), SlotDialogFocus::None);
        } catch (const EDatabaseError&) {
            return refuse("设置保存错误", SlotDialogFocus::None);
        }
    }
    // Everything but the caption stays empty, which tells the caller that the slot holds no
    // column.
    SlotDialogResult result;
    result.ok = true;
    result.out.displayName = kUndefinedSlotCaption;
    return result;
}

// Checks that need no database come first, then the lock is taken and the rest is checked against
// the table. A blank caption goes to clear before the other inputs are looked at, so they may hold
// anything.
SlotDialogResult SlotDialogModel::confirm(const SlotDialogState& state) const
{
    const QString caption = trimmedCaption(state.caption);
    if (caption.isEmpty())
        return clear();
    // A locked input is disabled and cannot take the focus, so none is named for it.
    const SlotDialogFocus poolFocus = state.poolLocked ? SlotDialogFocus::None : SlotDialogFocus::Pool;
    const QString poolText = state.poolText.trimmed();
    if (poolText.isEmpty())
        return refuse("必须选择一个字段", poolFocus);
    if (state.mode.trimmed().isEmpty())
        return refuse("必须选择输入方式", state.modeLocked ? SlotDialogFocus::None : SlotDialogFocus::Mode);
    // May be null for a typed text outside the pool. That is refused further down, after the check
    // for a duplicate caption, so the duplicate is reported first.
    const PoolEntry* e = m_kind.entryByText(state.poolText);
    if (e) {
        if (const QString refusal = positionRefusal(*e); !refusal.isEmpty())
            return refuse(refusal, poolFocus);
    }
    const QString chosen = e ? e->column : QString();
    const QString table = CheckedTable(m_kind.definitionTable, "FIELD_NAME");
    // The checks read the design as the write finds it: another workstation's save of the same
    // design waits on the lock, and a refusal is said after the rollback.
    UserWriteTransaction transaction(m_databaseName);
    transaction.lockName(designLockName(m_kind));
    const auto refuseAfterRollback = [&](const QString& message, SlotDialogFocus focus) {
        transaction.rollback();
        return refuse(message, focus);
    };
    // Two rows are left out of the count: the chosen column's, which is about to be overwritten,
    // and the former column's, which is about to be removed. Moving a slot from one column to
    // another can therefore keep its caption; a third column with that caption counts 1 and
    // refuses.
    const int clashes = SelectFirstNumber(m_databaseName,
                                          "SELECT COUNT(*) FROM " + table +
                                              " WHERE FIELD_DISPLAY_NAME = ? AND FIELD_NAME <> ? AND FIELD_NAME <> ?",
                                          {caption, notNull(chosen), notNull(m_input.fieldName)})
                            .toInt();
    if (clashes > 0)
        return refuseAfterRollback("字段名称重复", SlotDialogFocus::Caption);

    // The chosen column's row wherever it stands in the grid; its presence decides between UPDATE
    // and INSERT below.
    std::optional<StoredRow> stored;
    try {
        auto query = OpenSelectQuery(m_databaseName,
                                     "SELECT FIELD_DISPLAY_NAME, FIELD_ORDER FROM " + table + " WHERE FIELD_NAME = ?",
                                     {chosen});
        if (query->isValid())
            stored = StoredRow{query->value(0).toString(), query->value(1).toString()};
    } catch (const EDatabaseError&) {
        return refuseAfterRollback("数据库打开错误", SlotDialogFocus::None);
    }
    if (!e)
        return refuseAfterRollback("字段类别错误", SlotDialogFocus::None);

    const int order = m_kind.storedOrder(m_slot);
    // A fixed or required column may be pulled here from another position, while an ordinary one
    // must first be cleared there. The UPDATE then moves the row: a required column stored at slot
    // 7's order and confirmed in slot 3 reports 7 as vacated.
    const bool takenOver = m_kind.fixedColumn(chosen) || m_kind.isRequired(chosen);
    SlotDialogResult result;
    if (stored && MoneyTextToFloat(stored->order) != order) {
        if (!takenOver)
            return refuseAfterRollback("该字段已被定义为：" + stored->displayName + "\r\n" + "不能重复定义",
                                       SlotDialogFocus::None);
        // The slot the row stood in, when it is one of the grid's.
        const double left = MoneyTextToFloat(stored->order);
        for (int s = 1; s <= m_kind.slotCount; ++s) {
            if (s != m_slot && m_kind.storedOrder(s) == left)
                result.vacatedSlot = s;
        }
    }

    // Picked input turns a String entry's find type into "DT", unless it is "D" already. Typed
    // input and other field types keep the entry's own.
    const QString findType =
        e->fieldType == "String" && state.mode == kPickedInput && e->findType != "D" ? QString("DT") : e->findType;
    const QString orderType = state.sortFlag ? "是" : "否";
    // With an unchanged column there is nothing to remove: its row is updated in place.
    if (chosen != m_input.fieldName) {
        try {
            if (!removeFormerField(table))
                return refuseAfterRollback(kSlotChangedMessage, SlotDialogFocus::None);
        } catch (const EDatabaseError&) {
            return refuseAfterRollback("设置保存错误", SlotDialogFocus::None);
        }
    }
    // Shared by both statements, so their placeholders must keep one order, with FIELD_NAME last:
    // it is the WHERE value of the UPDATE and the final column of the INSERT.
    const SqlParams values{caption, e->fieldType, e->fieldWidth, e->displayWidth, orderType, findType, order, chosen};
    if (stored)
        ExecBound(m_databaseName,
                  "UPDATE " + table +
                      " SET FIELD_DISPLAY_NAME = ?, FIELD_TYPE = ?, FIELD_WIDTH = ?, FIELD_DISPLAY_WIDTH = ?, "
                      "FIELD_ORDER_TYPE = ?, FIELD_FIND_TYPE = ?, FIELD_ORDER = ? WHERE FIELD_NAME = ?",
                  values);
    else
        ExecBound(m_databaseName,
                  "INSERT INTO " + table +
                      " (FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, FIELD_DISPLAY_WIDTH, FIELD_ORDER_TYPE, "
                      "FIELD_FIND_TYPE, FIELD_ORDER, FIELD_NAME) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  values);
    transaction.commit();

    result.ok = true;
    result.out = {chosen, caption, e->fieldType, findType, QString::number(e->fieldWidth),
                  QString::number(e->displayWidth)};
    return result;
}
