/*
 * Adds, changes and deletes projects in the stored tree and carries each successful change over to
 * the tree widget. Add and change reopen the shared query QyRoomType for their own row and save
 * through SaveFromDialog; delete goes through the functions of ProjectTreeRecords instead. A save
 * calls back into HoldNewProjectsParent, which reads m_parentId, so AddChildProject sets that
 * field before anything is saved. The widget is altered only after the database has accepted the
 * change, and ProjectsChanged tells the listener about it.
 */
#include "rooms/ProjectTreeEditor.h"

#include "component/edit/KXEdit.h"
#include "component/tree/KXTreeView.h"
#include "component/tree/CodedTreeRecords.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/Refusal.h"
#include "foundation/SqlHelpers.h"
#include "framework/ErrorReport.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXQuery.h"
#include "rooms/ProjectTreeRecords.h"
#include "rooms/SetRoomTypeForm.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

constexpr const char* kTable = "KX_ROOM_TYPE_TABLE";
constexpr int kDeepestLevel = 4;
constexpr const char* kSaveFailed = "物业项目数据保存过程发生错误";
constexpr const char* kFindFailed = "物业项目数据查找过程发生错误";
constexpr const char* kHasSubProjects = "请先删除该物业项目(节点)的下级物业项目(节点)";
constexpr const char* kHasRecords = "有该物业项目下的物业资料,该物业项目不能删除";

}  // namespace

// Sets up the query and the menu, and leaves the commands disabled until EnableByAddRight is
// called with true. The window becomes the Qt parent, so it deletes the editor; the tree, menu and
// button are only pointed to.
TProjectTreeEditor::TProjectTreeEditor(QWidget* window, TKXTreeView* tree, QMenu* menu, QToolButton* menuButton,
                                       std::function<bool()> addRight)
    : QObject(window), m_window(window), m_tree(tree), m_menu(menu), m_menuButton(menuButton),
      m_addRight(std::move(addRight)), m_createName(GCurrentUserName), m_createDate(GServerDate)
{
    QyRoomType = new TKXQuery(window);
    QyRoomType->setObjectName("QyRoomType");
    QyRoomType->SetTableName(kTable);
    QyRoomType->KEY_FIELD_NAME = "ROOM_TYPE_ID";
    QyRoomType->connectionName = kMainDatabaseName;
    QyRoomType->cachedUpdates = true;
    const QString columns = "ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID, NOTE, CREATE_NAME, CREATE_DATE";
    m_updateSql.insertSql = QString("INSERT INTO %1 (%2) VALUES (:ROOM_TYPE_ID, :ROOM_TYPE_NAME, :PRIOR_ID, "
                                    ":ORDER_ID, :NOTE, :CREATE_NAME, :CREATE_DATE)")
                                .arg(kTable, columns);
    // PRIOR_ID and the creation stamps are left out, so changing a project can neither move it
    // under another parent nor rewrite who created it. The row is found by its old id.
    m_updateSql.modifySql = QString("UPDATE %1 SET ROOM_TYPE_NAME = :ROOM_TYPE_NAME, ORDER_ID = :ORDER_ID "
                                    "WHERE ROOM_TYPE_ID = :OLD_ROOM_TYPE_ID")
                                .arg(kTable);
    m_updateSql.deleteSql = QString("DELETE FROM %1 WHERE ROOM_TYPE_ID = :OLD_ROOM_TYPE_ID").arg(kTable);
    // The query keeps the address of this member, and the hook below captures this editor, so
    // nothing may save through the query once the editor is gone.
    QyRoomType->updateObject = &m_updateSql;
    QyRoomType->beforeSaveHolds = [this](TKXQuery&) { HoldNewProjectsParent(); };

    QyRoomType->SetFieldsData(std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        DescribedField("ORDER_ID", "纪录编号", "N", true), DescribedField("ROOM_TYPE_ID", "纪录编号", "C"),
        DescribedField("ROOM_TYPE_NAME", GRoomTypeCaption, "C", true), DescribedField("NOTE", "备注", "C"),
        DescribedField("CREATE_NAME", "建档人员", "C"), DescribedField("CREATE_DATE", "建档日期", "D"),
        DescribedField("EDIT_NAME", "修改人员", "C"), DescribedField("EDIT_DATE", "修改日期", "D")}));
    // Order numbers are unique among siblings only: 3 under one parent and 3 under another both
    // pass, while a second 3 under the same parent is refused.
    TCheckData sameOrder = MustNotExistRule(kTable, {"PRIOR_ID", "ORDER_ID"}, "序号重复");
    // Index 1 is ORDER_ID, the second name in the list above, which is compared as a number.
    // Reordering those names would mark the wrong field.
    sameOrder.Fields[1].ValueType = "N";
    QyRoomType->SetCheckData(std::make_shared<std::vector<TCheckData>>(
        std::vector<TCheckData>{sameOrder, MustNotExistRule(kTable, {"ROOM_TYPE_ID"}, "纪录编号重复")}));

    // QMenu deletes the actions it owns here, so no pointer to an earlier item of this menu may be
    // used afterwards.
    menu->clear();
    MenuItem1 = menu->addAction("增加物业项目");
    MenuItem2 = menu->addAction("修改物业项目");
    MenuItem3 = menu->addAction("删除物业项目");
    MenuItem1->setObjectName("MenuItem1");
    MenuItem2->setObjectName("MenuItem2");
    MenuItem3->setObjectName("MenuItem3");
    // Qt does not support exceptions leaving a slot, so every menu command runs inside this
    // wrapper. MenuItem3Click relies on it when it rethrows EAbort.
    auto guarded = [window](void (TProjectTreeEditor::*command)(), TProjectTreeEditor* editor) {
        return [window, command, editor] {
            try {
                (editor->*command)();
            } catch (...) {
                ReportException(window, std::current_exception());
            }
        };
    };
    connect(MenuItem1, &QAction::triggered, this, guarded(&TProjectTreeEditor::MenuItem1Click, this));
    connect(MenuItem2, &QAction::triggered, this, guarded(&TProjectTreeEditor::MenuItem2Click, this));
    connect(MenuItem3, &QAction::triggered, this, guarded(&TProjectTreeEditor::MenuItem3Click, this));
    connect(menuButton, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    EnableByAddRight(false);
}

void TProjectTreeEditor::EnableByAddRight(bool add)
{
    for (QAction* item : {MenuItem1, MenuItem2, MenuItem3})
        item->setEnabled(add);
    m_menuButton->setEnabled(add);
    // A Qt widget stays disabled while its parent is, so enabling the button alone could have no
    // effect. Anything else in that parent is switched along with it.
    if (m_menuButton->parentWidget())
        m_menuButton->parentWidget()->setEnabled(add);
}

void TProjectTreeEditor::SpeedButton8Click()
{
    // The menu opens 30 pixels in from the button's left edge, level with its bottom. The call
    // returns at once; the chosen command arrives later through its action.
    m_menu->popup(m_menuButton->mapToGlobal(QPoint(30, m_menuButton->height())));
}

// Leaves the query open on the project with this id, compared without regard to case.
// AddChildProject passes an empty id to get an open query with no project in it, ready for a new
// record.
void TProjectTreeEditor::OpenRoomType(const QString& projectId)
{
    QyRoomType->CloseData();
    // Read afresh for each command, so that what another workstation changed meanwhile counts.
    QyRoomType->setSql(QString("SELECT * FROM %1 WHERE UPPER(ROOM_TYPE_ID) = UPPER(?)").arg(kTable));
    QyRoomType->setPositionalParams({projectId});
    QyRoomType->OpenData();
}

// Must run before AddRecord, which fills the new record from these rules. They are rebuilt for
// each add because the id and order number depend on the parent.
void TProjectTreeEditor::SetInsertRules(const QString& parentId)
{
    std::vector<TInsertData> rules = CodedTreeChildRules("ROOM_TYPE_ID", "ORDER_ID", parentId);
    rules.push_back(FixedInsertRule("CREATE_NAME", m_createName));
    rules.push_back(FixedInsertRule("CREATE_DATE", m_createDate));
    QyRoomType->SetInsertData(std::make_shared<std::vector<TInsertData>>(std::move(rules)));
}

bool TProjectTreeEditor::SaveFromDialog(const TSetRoomTypeForm& dialog)
{
    bool isNumber = false;
    const int order = dialog.KXEdit1->text().trimmed().toInt(&isNumber);
    // " 12 " is read as 12, while an empty text, "12a" or "1.5" ends here before any field is
    // written. The record is then still being edited, and the caller cancels it.
    if (!isNumber)
        return false;
    QyRoomType->fieldByName("ORDER_ID").setValue(order);
    QyRoomType->fieldByName("ROOM_TYPE_NAME").setAsString(dialog.KXEdit2->text());
    try {
        QyRoomType->SaveRecord();
    } catch (const EAbort&) {
        // The query has told the user why.
    } catch (...) {
        ReportException(m_window, std::current_exception());
    }
    // Success is read from the query rather than from the absence of an exception, so the handlers
    // above need no result of their own.
    return QyRoomType->Posted;
}

void TProjectTreeEditor::HoldNewProjectsParent()
{
    // Only a new row attaches itself to a parent; an edit keeps the one it has, and m_parentId may
    // then still belong to an earlier add.
    if (QyRoomType->state() != DataSetState::Insert)
        return;
    // Under the tree's lock and the parent's hold until the new row is written: a parent deleted
    // since the dialog opened would leave the new project outside the tree, and a run that locks
    // the parent's subtree must see no child come into it. This joins the save's own transaction
    // (open before its holds and checks), so the locks last until the save commits.
    SqlTransaction hold(kMainDatabaseName);
    // Said once the save's transaction has rolled back.
    if (!ProjectParentExists(hold, m_parentId))
        throw ERefused(kFindFailed);
    hold.commit();
}

void TProjectTreeEditor::ProjectsChanged()
{
    // The handler is optional, and calling an empty std::function would throw.
    if (OnProjectsChanged)
        OnProjectsChanged();
}

void TProjectTreeEditor::MenuItem1Click()
{
    // The right is asked for again at the click, because the items' enabled state dates from the
    // last EnableByAddRight.
    if (!m_addRight()) {
        ShowInfoBox("您没有编辑权限，不能增加新的物业项目");
        return;
    }
    // With nothing selected the project goes under the root, at the top of the tree.
    QTreeWidgetItem* parent = m_tree->currentItem() ? m_tree->currentItem() : m_tree->RootNode();
    // A parent at level 3 passes and its child lands on level 4; a parent at level 4 is refused.
    if (parent && TKXTreeView::Level(parent) >= kDeepestLevel) {
        ShowInfoBox("房产项目只能有四级");
        return;
    }
    AddChildProject(parent);
}

// Draws the new record first, then shows the dialog with the drawn order number, and saves what
// the user leaves in it. A null result with `cancelled` false means that the record could not be
// started or saved, as opposed to the user closing the dialog.
QTreeWidgetItem* TProjectTreeEditor::AddChildProject(QTreeWidgetItem* parent, bool* cancelled)
{
    if (cancelled)
        *cancelled = false;
    m_parentId = parent ? m_tree->GetNodeId(parent) : QString(kTreeRootId);
    OpenRoomType({});
    SetInsertRules(m_parentId);
    TSetRoomTypeForm dialog;
    // Whatever happens below, a record still being added is dropped and gives its drawn keys back.
    struct CancelPending {
        TKXQuery* query;
        ~CancelPending()
        {
            // After a successful save the query is no longer editing, so this does nothing then.
            // It matters for the early returns and for exceptions.
            if (query->isEditing())
                query->CancelRecord();
        }
    } cancelPending{QyRoomType};
    QyRoomType->AddRecord();
    // AddRecord can come back without having started a record, and there is then nothing to show
    // in the dialog.
    if (!QyRoomType->isEditing())
        return nullptr;
    dialog.KXEdit1->setText(QyRoomType->fieldByName("ORDER_ID").asString());
    if (RunModal(dialog) != QDialog::Accepted) {
        if (cancelled)
            *cancelled = true;
        return nullptr;
    }
    QyRoomType->fieldByName("PRIOR_ID").setAsString(m_parentId);
    if (!SaveFromDialog(dialog)) {
        // Cancelled before the message rather than left to the guard, so that the record is not
        // kept pending while the box waits for the user.
        if (QyRoomType->isEditing())
            QyRoomType->CancelRecord();
        ShowInfoBox(kSaveFailed);
        return nullptr;
    }
    ProjectsChanged();
    // The id exists only in the record, which drew it, so the node is built from the query and not
    // from the dialog.
    return m_tree->AddNode(parent, QyRoomType->fieldByName("ROOM_TYPE_NAME").asString(),
                           QyRoomType->fieldByName("ROOM_TYPE_ID").asString());
}

QTreeWidgetItem* TProjectTreeEditor::SelectedProject()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node) {
        ShowInfoBox("必须选择一个物业项目(节点)");
        return nullptr;
    }
    // The root counts as such either by being the root node or by carrying the root id, since it
    // stands for no stored project.
    if (node == m_tree->RootNode() || m_tree->GetNodeId(node) == kTreeRootId) {
        ShowInfoBox("当前节点不是物业项目(节点)");
        return nullptr;
    }
    return node;
}

void TProjectTreeEditor::MenuItem2Click()
{
    if (!m_addRight()) {
        ShowInfoBox("您没有编辑权限，不能修改物业项目");
        return;
    }
    QTreeWidgetItem* node = SelectedProject();
    if (!node)
        return;
    const QString projectId = m_tree->GetNodeId(node);
    TSetRoomTypeForm dialog;
    // The order number comes from the database because the node shows only the name.
    dialog.KXEdit1->setText(StoredProjectOrder(projectId));
    dialog.KXEdit2->setText(node->text(0));
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    // Opened only after OK, so no edit is pending while the dialog is up. A project deleted in the
    // meantime gives an empty result and is reported as not found.
    OpenRoomType(projectId);
    if (QyRoomType->isEmpty()) {
        ShowInfoBox(kFindFailed);
        return;
    }
    QyRoomType->EditRecord();
    if (!SaveFromDialog(dialog)) {
        if (QyRoomType->isEditing())
            QyRoomType->CancelRecord();
        ShowInfoBox(kSaveFailed);
        return;
    }
    const QString name = QyRoomType->fieldByName("ROOM_TYPE_NAME").asString();
    node->setText(0, name);
    m_tree->SetNodeName(node, name);
    ProjectsChanged();
}

// Checks three times, each closer to the stored state: the children shown in the tree, the
// database before the question, and the database again inside the delete.
void TProjectTreeEditor::MenuItem3Click()
{
    if (!m_addRight()) {
        ShowInfoBox("您没有编辑权限，不能删除物业项目");
        return;
    }
    QTreeWidgetItem* node = SelectedProject();
    if (!node)
        return;
    // An unread node with sub-projects has its placeholder child.
    if (node->childCount() > 0) {
        ShowInfoBox(kHasSubProjects);
        return;
    }
    const QString projectId = m_tree->GetNodeId(node);
    // Returns true when it has shown a refusal and the command must stop. Deletable and Deleted
    // both reach the default, so it serves before and after the delete.
    auto refuse = [](ProjectDeleteOutcome outcome) {
        switch (outcome) {
        case ProjectDeleteOutcome::HasSubProjects:
            ShowInfoBox(kHasSubProjects);
            return true;
        case ProjectDeleteOutcome::HasRecords:
            ShowInfoBox(kHasRecords);
            return true;
        case ProjectDeleteOutcome::NotFound:
            ShowInfoBox(kFindFailed);
            return true;
        default:
            return false;
        }
    };
    // Asked before the confirmation, so the user is not made to confirm a delete that is already
    // known to be impossible.
    if (refuse(ProjectDeleteRefusal(projectId)))
        return;
    if (!AskYesNo("是否删除物业项目：" + node->text(0)))
        return;
    ProjectDeleteOutcome outcome;
    try {
        // Checked again inside the delete: another workstation may have added to it meanwhile.
        outcome = DeleteProjectRecord(projectId);
    } catch (const EAbort&) {
        // Passed on to the menu's wrapper; without this handler the last one would add the
        // delete-failed message to it.
        throw;
    } catch (const ERefused& refusal) {
        ShowRefusal(refusal.engineText());
        return;
    } catch (...) {
        ReportException(m_window, std::current_exception());
        ShowInfoBox("物业项目数据删除过程发生错误");
        return;
    }
    if (refuse(outcome))
        return;
    // Reached only when the row is gone from the database, so a refused or failed delete leaves
    // the node in place.
    m_tree->DeleteNode(node, true);
    ProjectsChanged();
}
