#pragma once
// What the slot dialog decides, without its widgets: how it shows a slot, what a change of the pool
// choice does to the input way, and what "确定" checks and writes. The write is one transaction.

#include "component/kind/KindDescription.h"
#include "foundation/SqlHelpers.h"

#include <QString>

inline constexpr const char* kTypedInput = "直接输入";
inline constexpr const char* kPickedInput = "选择输入";

struct SlotDialogInput {
    QString fieldName;
    QString displayName;
    QString findType;
    bool sortFlag = false;
};

// What the dialog's inputs hold.
struct SlotDialogState {
    QString caption;
    QString poolText;
    bool poolLocked = false;
    QString mode;
    bool modeLocked = false;
    bool sortFlag = false;
};

struct SlotDialogOutput {
    QString fieldName;
    QString displayName;
    QString fieldType;
    QString findType;
    QString fieldWidth;
    QString displayWidth;
};

enum class SlotDialogFocus { None, Caption, Pool, Mode };

struct SlotDialogResult {
    bool ok = false;
    QString message;
    SlotDialogFocus focus = SlotDialogFocus::None;
    SlotDialogOutput out;
    // The slot a fixed or required column was taken from, 0 for none.
    int vacatedSlot = 0;
};

class SlotDialogModel {
public:
    SlotDialogModel(const KindSpec& kind, int slot, SlotDialogInput input,
                    QString databaseName = kMainDatabaseName);

    SlotDialogState show() const;
    void onPoolTextChanged(SlotDialogState& state) const;
    // A refusal leaves the table as it was. A database error while writing throws, after the
    // transaction rolled back.
    SlotDialogResult confirm(const SlotDialogState& state) const;

    int slot() const { return m_slot; }

    // The named lock a save of the kind's design holds from its checks to its write.
    static QString designLockName(const KindSpec& kind);
    // Said when the field the dialog opened with left this slot meanwhile.
    static constexpr const char* kSlotChangedMessage = "该字段设置已经被其他用户修改，不能保存您修改后的数据";

private:
    SlotDialogResult clear() const;
    // Inside the write's transaction: removes the field the dialog opened with from this slot, on
    // the condition that it still stands there. False when it stands elsewhere now.
    bool removeFormerField(const QString& table) const;
    SlotDialogResult refuse(const QString& message, SlotDialogFocus focus) const;
    QString positionRefusal(const PoolEntry& e) const;

    const KindSpec& m_kind;
    int m_slot;
    SlotDialogInput m_input;
    QString m_databaseName;
};
