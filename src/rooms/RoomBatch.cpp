/*
 * Offers the batch commands on the room list and carries out the audit, move and delete; copy and
 * import are handed on. Each of the three checks the user's right and that there are rows, then
 * gives RunBatch a step that handles one row and reports it as done, skipped or failed. Failures
 * are shown together after the run. The steps move the current row of the form's own query, so
 * names and keys are read from whichever row it stands on.
 */
#include "rooms/RoomBatch.h"

#include "component/dialog/BatchRun.h"
#include "component/dialog/KXThread.h"
#include "component/dialog/SetStatusForm.h"
#include "component/kind/KindAudit.h"
#include "component/pick/ChoiceDialogs.h"
#include "component/pick/SelectRegionForm.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "framework/KXQuery.h"
#include "rooms/RoomAudit.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomMove.h"
#include "rooms/RoomOrder.h"
#include "rooms/SelectRoomExcelIntoForm.h"

namespace {

// "物业资料:" and the room's address, number and occupant.
QString roomName(TKXQuery& rooms)
{
    return "物业资料:" + rooms.fieldByName("ROOM_ADD").asString() + rooms.fieldByName("ROOM_ID").asString() + " " +
           rooms.fieldByName("CLIENT_NAME").asString();
}

// A query that is not open counts as empty, and isEmpty is asked only of an open one.
bool listEmpty(TKXQuery& rooms) { return !rooms.GetActive() || rooms.isEmpty(); }

}  // namespace

void RunRoomBatchMenu(TRoomForm& form)
{
    // The batch commands move the query's current row, which must not happen under an unsaved
    // edit.
    if (form.Query->isEditing())
        return;
    switch (ChooseOfFive("批量审核", "批量复制", "批量导入", "批量移动", "批量删除", "操作选择")) {
    case 1:
        return BatchAuditRooms(form);
    case 2:
        return BatchCopyRooms(form);
    case 3:
        return RunRoomImport(form);
    case 4:
        return BatchMoveRooms(form);
    case 5:
        return BatchDeleteRooms(form);
    default:
        return;
    }
}

void BatchAuditRooms(TRoomForm& form)
{
    TKXQuery& rooms = *form.Query;
    if (!form.Rights.Verify) {
        ShowInfoBox("有审核权限才能审核物业资料");
        return;
    }
    if (listEmpty(rooms)) {
        ShowInfoBox("没有需要审核的物业记录");
        return;
    }
    const QString chosen = ChooseBatchStatus(StatusNames(form.Statuses), rooms);
    if (chosen.isEmpty())
        return;
    // The lambdas below refer to this function's locals, so the run must not outlive the call.
    BatchRun run;
    run.caption = "正在审核.....";
    run.count = rooms.recordCount();
    run.recordName = [&](int) { return roomName(rooms); };
    run.step = [&](int index) {
        rooms.moveTo(index);
        const QString listed = rooms.fieldByName("STATUS").asString();
        // A room already listed in the chosen status is skipped, neither written again nor counted
        // as a failure.
        if (listed == chosen)
            return BatchStep::Skip();
        // The status another user set meanwhile is not overwritten.
        const QString stored = StoredRoomStatus(rooms.connectionName, rooms.fieldByName("ROOM_RECORD_ID").asString());
        // Listed as A but stored as B fails with B named in the message. An empty stored status is
        // not taken as a change and goes on to VerifyRecord.
        if (!stored.isEmpty() && stored != listed)
            return BatchStep::Fail(roomName(rooms), RoomKind().messages.staleAuditHead + stored);
        // Under a transaction of the step's own, the audit's refusal comes back to be listed at
        // the end, not shown part-way through the run.
        try {
            SqlTransaction step(rooms.connectionName);
            rooms.VerifyRecord(chosen);
            step.commit();
        } catch (const ERefused& refused) {
            return BatchStep::Fail(roomName(rooms), refused.engineText());
        }
        return BatchStep{};
    };
    ShowBatchFailures(RunBatch(*form.KXThread, run));
}

void BatchMoveRooms(TRoomForm& form)
{
    TKXQuery& rooms = *form.Query;
    if (!form.Rights.Add) {
        ShowInfoBox("有编辑权限才能批量移动物业资料");
        return;
    }
    // A current row without a project id is also treated as having nothing to move.
    if (listEmpty(rooms) || rooms.fieldByName("ROOM_TYPE_ID").asString().isEmpty()) {
        ShowInfoBox("没有要移动的物业记录");
        return;
    }
    // A reference to the form's own pointer: the picker is created at the first move and kept for
    // later ones, which is why AllProjects is set again each time.
    auto& picker = form.RoomMove.ProjectPicker;
    if (!picker)
        picker = std::make_unique<TSelectRegionForm>();
    picker->AllProjects = form.MaySeeAll();
    ForceFocus(picker.get());
    if (RunModal(*picker) != QDialog::Accepted)
        return;
    const QString destination = picker->RegionId;
    // A full destination is refused once, before the run; one that fills up during it refuses
    // each room left, in the run's list.
    if (RoomProjectIsFull(destination, rooms.connectionName)) {
        ShowInfoBox(kRoomOrderRefusal);
        return;
    }
    BatchRun run;
    run.caption = "正在移动.....";
    run.count = rooms.recordCount();
    run.recordName = [&](int) { return roomName(rooms); };
    run.step = [&](int index) {
        rooms.moveTo(index);
        // Each room draws its own order among the destination's rooms.
        MoveRoomToProject(rooms, destination);
        return BatchStep{};
    };
    const BatchReport report = RunBatch(*form.KXThread, run);
    // The list is refreshed before the failures are shown, so the moves are already visible behind
    // the message.
    form.LastProjectId.clear();
    form.RefreshList();
    ShowBatchFailures(report);
}

void BatchDeleteRooms(TRoomForm& form)
{
    TKXQuery& rooms = *form.Query;
    if (!form.Rights.Add) {
        ShowInfoBox("有编辑权限才能批量删除物业资料");
        return;
    }
    if (!AskYesNo("只有物业状态是 " + GRoomInitialStatus +
                  " 并且没有物业应收记录和物业付款记录及其它相关资料的物业资料才可以被删除，是否开始删除"))
        return;
    if (listEmpty(rooms))
        return;
    BatchRun run;
    run.caption = "正在删除.....";
    run.count = rooms.recordCount();
    // From the last row up, so that a deleted row does not move the ones still to come.
    const int last = run.count - 1;
    run.recordName = [&](int) { return roomName(rooms); };
    run.step = [&](int index) {
        // With 5 rows, last is 4: index 0 takes row 4 and index 4 takes row 0. A row that is
        // refused stays, without shifting the rows above it.
        rooms.moveTo(last - index);
        // Name and key are read before the delete, after which the query no longer stands on this
        // room.
        const QString name = roomName(rooms);
        const QString key = rooms.fieldByName("ROOM_RECORD_ID").asString();
        const QString listed = rooms.fieldByName("STATUS").asString();
        const QString stored = StoredRoomStatus(rooms.connectionName, key);
        // The stored status decides when there is one; the listed one is used only when the lookup
        // finds nothing.
        const QString status = stored.isEmpty() ? listed : stored;
        if (status != GRoomInitialStatus)
            return BatchStep::Fail(name, "状态为 " + status + " 的物业资料不能删除");
        QString refusal;
        // The reason is handed back instead of shown, so the run is not interrupted; a refusal
        // without a reason gets a general text.
        if (!DeleteCurrentRecordQuietly(RoomKind(), rooms, &refusal))
            return BatchStep::Fail(name, refusal.isEmpty() ? QString("该物业资料没有删除") : refusal);
        return BatchStep{};
    };
    ShowBatchFailures(RunBatch(*form.KXThread, run));
}
