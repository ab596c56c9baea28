#pragma once
// A module list of the charge records of a project's rooms (the receivables, the bills): the tool
// bar with the audit button under its own caption and "批处理" (F8) in place of save, cancel and
// other, the charge decimals, the room card's text of the current record, the room and
// charge-item pickers its editors share, made once when first asked for, and the batches' run.

#include "component/dialog/KXThread.h"
#include "foundation/FormDecimals.h"
#include "rooms/ProjectListForm.h"

#include <functional>
#include <memory>

class QToolButton;
class TSelectChargeItemEditForm;
class TSelectRegionRoomForm;

// The refusal of an editor before any project exists.
inline constexpr const char* kNoProjectsText = "必须先打开物业资料录入编辑窗口,录入物业资料";

class TChargeListForm : public TProjectListForm {
    Q_OBJECT
public:
    TChargeListForm(QWidget* owner, const QString& formKey, const QString& layoutTable, const QString& checkCaption);
    ~TChargeListForm() override;

    QToolButton* button_batch;  // 批处理

    FormDecimals Decimals;

    std::unique_ptr<TSelectChargeItemEditForm> ChargeItemPicker;
    std::unique_ptr<TSelectRegionRoomForm> RoomPicker;

    void FormCreate() override;
    virtual void button_batchClick() = 0;

protected:
    // The room of the current record: its place, number and occupant.
    QString RoomText() const;
    TSelectChargeItemEditForm* ChargeItems();
    // Lists every project's rooms when the user may see all.
    TSelectRegionRoomForm* Rooms();
    // A batch: `step` for rows 0 to count - 1 under a progress window the user may stop, then the
    // list read again. A step's ERefused ends the run and is said after the list was read.
    void RunListedBatch(const QString& caption, TOptionKind kind, int count, const std::function<void(int)>& step);
};
