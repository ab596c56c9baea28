#include "rooms/RoomBatch.h"

#include "component/dialog/BatchRun.h"
#include "component/dialog/KXThread.h"
#include "foundation/SqlHelpers.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionUser.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/UserStanding.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "rooms/ProjectTreeEditor.h"
#include "rooms/ProjectTreeRecords.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomKeySeries.h"
#include "rooms/RoomOrder.h"
#include "rooms/RoomProjectHold.h"
#include "rooms/RoomStatusRecords.h"
#include "rooms/SelectCopyRegionForm.h"

#include <QSqlQuery>

namespace {

struct SourceProject {
    QString id, name, priorId, note;
    QVariant order;
};

// The project rows of the source's subtree, the source first.
QList<SourceProject> readProjects(const QString& sourceId)
{
    const SqlCondition subtree = RoomTypeLevelFilter(sourceId, static_cast<int>(sourceId.size() / 3));
    QSqlQuery rows = ExecBound(kMainDatabaseName,
                               "SELECT ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID, NOTE FROM KX_ROOM_TYPE_TABLE "
                               "WHERE " + subtree.text + " ORDER BY ROOM_TYPE_ID",
                               subtree.values);
    QList<SourceProject> projects;
    while (rows.next())
        projects.append({rows.value(0).toString().trimmed(), rows.value(1).toString(), rows.value(2).toString().trimmed(),
                         rows.value(4).toString(), rows.value(3)});
    return projects;
}

// The id under the new project of a node under the source: the new id followed by what follows
// the source's id.
QString rebased(const QString& id, const QString& sourceId, const QString& newId)
{
    return newId + id.mid(sourceId.size()).trimmed();
}

// The sub-projects stand or fall together.
void copyProjects(const QList<SourceProject>& projects, const QString& sourceId, const QString& newId)
{
    UserWriteTransaction transaction(kMainDatabaseName);
    if (!ProjectParentExists(transaction, newId))
        throw ERefused(kProjectGoneMessage);
    for (const SourceProject& project : projects) {
        if (project.id == sourceId)
            continue;
        ExecBound(kMainDatabaseName,
                  "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID, NOTE, CREATE_NAME, "
                  "CREATE_DATE) VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {rebased(project.id, sourceId, newId), project.name, rebased(project.priorId, sourceId, newId),
                   project.order, project.note, GCurrentUserName, GServerDate});
    }
    transaction.commit();
}

struct SourceRoom {
    QString key, projectId;
};

QList<SourceRoom> readRooms(const QString& sourceId)
{
    const SqlCondition subtree = RoomTypeLevelFilter(sourceId, static_cast<int>(sourceId.size() / 3));
    QSqlQuery rows = ExecBound(kMainDatabaseName,
                               "SELECT ROOM_RECORD_ID, ROOM_TYPE_ID FROM KX_ROOM_TABLE WHERE " + subtree.text +
                                   " ORDER BY ROOM_ORDER, ROOM_ID",
                               subtree.values);
    QList<SourceRoom> rooms;
    while (rows.next())
        rooms.append({rows.value(0).toString(), rows.value(1).toString().trimmed()});
    return rooms;
}

// Every column of the source room, except those a new room gets afresh: its id, project and
// address, the initial status, an order among the new project's rooms, no balance, no audit and
// no change stamps, and the creation stamps of this user.
void copyRoom(const SourceRoom& source, const QString& key, const QString& projectId)
{
    const schema::TableDef* table = schema::FindTable("KX_ROOM_TABLE");
    UserWriteTransaction transaction(kMainDatabaseName);
    HoldRoomProject(kMainDatabaseName, projectId);
    const QString initialStatus = HoldStoredInitialRoomStatus(kMainDatabaseName);
    QString namePath;
    RoomTypeNamePath(projectId, namePath);
    TDrawnKey drawn;
    const QString order = DrawRoomOrder(transaction, projectId, drawn);
    const QMap<QString, QVariant> fresh{{"ROOM_RECORD_ID", key},        {"ROOM_TYPE_ID", projectId},
                                        {"ROOM_ADD", namePath},         {"STATUS", initialStatus},
                                        {"ROOM_ORDER", order},          {"CREATE_NAME", GCurrentUserName},
                                        {"CREATE_DATE", GServerDate}};
    const QStringList cleared{"VERIFY_NAME", "VERIFY_DATE", "EDIT_NAME", "EDIT_DATE"};
    QStringList columns, values;
    SqlParams params;
    for (const schema::ColumnDef& column : table->columns) {
        columns << column.name;
        if (fresh.contains(column.name)) {
            values << "?";
            params << fresh.value(column.name);
        } else if (cleared.contains(column.name)) {
            values << "NULL";
        } else if (column.name == "CLIENT_PAY_SURPLUS") {
            values << "0";
        } else {
            values << column.name;
        }
    }
    params << source.key;
    try {
        ExecBound(kMainDatabaseName,
                  "INSERT INTO KX_ROOM_TABLE (" + columns.join(", ") + ") SELECT " + values.join(", ") +
                      " FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?",
                  params);
        transaction.commit();
    } catch (...) {
        ReleaseDrawnKey(drawn);
        throw;
    }
}

}  // namespace

void BatchCopyRooms(TRoomForm& form)
{
    if (!form.Rights.Add) {
        ShowInfoBox("有编辑权限才能批量复制物业资料");
        return;
    }
    TKXTreeView& tree = *form.KXTreeView;
    QTreeWidgetItem* target = tree.currentItem();
    if (!target || target == tree.RootNode()) {
        ShowInfoBox("必须选择一个物业项目节点");
        return;
    }
    const int level = TKXTreeView::Level(target);
    if (level >= 4) {
        ShowInfoBox("房产项目只能有四级");
        return;
    }
    TSelectCopyRegionForm picker;
    picker.AllProjects = form.MaySeeAll();
    picker.ParentLevel = level;
    ForceFocus(&picker);
    if (RunModal(picker) != QDialog::Accepted)
        return;
    const QString sourceId = picker.ChosenId();
    const QList<SourceProject> projects = readProjects(sourceId);
    const QList<SourceRoom> rooms = readRooms(sourceId);

    bool cancelled = false;
    QTreeWidgetItem* created = form.ProjectTree->AddChildProject(target, &cancelled);
    if (!created) {
        if (cancelled)
            ShowInfoBox("没有输入新的物业项目，不能复制物业");
        return;
    }
    const QString newId = tree.GetNodeId(created);
    try {
        copyProjects(projects, sourceId, newId);
    } catch (const ERefused&) {
        throw;
    } catch (const EDatabaseError&) {
        ShowInfoBox("物业项目复制过程发生错误");
        return;
    }
    if (projects.size() > 1)
        tree.MarkExpandable(created);
    form.ProjectTree->ProjectsChanged();

    RoomKeySeries keys(form.Query->connectionName);
    BatchRun run;
    run.caption = "正在复制.....";
    run.count = static_cast<int>(rooms.size());
    run.recordName = [&](int index) { return "物业资料:" + rooms[index].key; };
    run.step = [&](int index) {
        copyRoom(rooms[index], keys.next(), rebased(rooms[index].projectId, sourceId, newId));
        return BatchStep{};
    };
    const BatchReport report = RunBatch(*form.KXThread, run);
    form.LastProjectId.clear();
    form.RefreshList();
    ShowBatchFailures(report);
}
