/*
 * Edits a table whose rows form a tree, with the tree on the left and the selected node's row in
 * boxes on the right. The CodedTreeKind supplies the table, column names, wording and depth limit,
 * so one form serves different tables. Selecting a node reopens Query on that single row; add,
 * edit, save and delete then work on it through TKXDForm, and the tree is brought into line after
 * the database has changed. FormCreate sets the rules and the selection handler before FormShow
 * fills the tree. An add remembers its parent in m_addParent and m_addParentId until the save.
 */
#include "component/tree/CodedTreeForm.h"

#include "component/edit/KXDBEdit.h"
#include "component/tree/CodedTreeRecords.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "framework/StampedInsertRules.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TCodedTreeForm::TCodedTreeForm(const CodedTreeKind& kind, const CodedTreeWindow& window, QWidget* owner)
    : TKXDForm(owner), Kind(kind)
{
    setObjectName(window.formKey);
    setWindowTitle(window.caption);
    KXChild->DataBaseName = kMainDatabaseName;
    GroupName = window.groupName;
    ProgramName = window.programName;
    for (QToolButton* hidden : {button_find, button_print, Button_Other})
        hidden->hide();
    DS->ButtonFind = DS->ButtonPrint = nullptr;

    const QString table = kind.tree.table;
    const QString id = kind.tree.idColumn;
    const QString name = kind.tree.nameColumn;
    Query->SetTableName(table);
    Query->KEY_FIELD_NAME = id;
    // %1 is the table, %2 the id column and %3 the name column, each also used as a parameter
    // name. With columns ID and NAME the text reads "(ID, NAME, PRIOR_ID, ..." and "VALUES (:ID,
    // :NAME, :PRIOR_ID, ...".
    UpdateSQL1.insertSql = QString("INSERT INTO %1 (%2, %3, PRIOR_ID, ORDER_ID, NOTE, CREATE_NAME, CREATE_DATE) "
                                   "VALUES (:%2, :%3, :PRIOR_ID, :ORDER_ID, :NOTE, :CREATE_NAME, :CREATE_DATE)")
                               .arg(table, id, name);
    // Neither the id nor PRIOR_ID is written, so editing a node can rename or reorder it but not
    // move it to another parent.
    UpdateSQL1.modifySql = QString("UPDATE %1 SET %3 = :%3, ORDER_ID = :ORDER_ID, NOTE = :NOTE, "
                                   "EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE WHERE %2 = :OLD_%2")
                               .arg(table, id, name);
    UpdateSQL1.deleteSql = QString("DELETE FROM %1 WHERE %2 = :OLD_%2").arg(table, id);
    Query->beforePost = [this](TDataSet&) { QueryBeforePost(); };

    auto* layout = new QHBoxLayout(Panel1);
    KXTreeView = new TKXTreeView(Panel1);
    KXTreeView->setObjectName("KXTreeView");
    KXTreeView->setHeaderHidden(true);
    layout->addWidget(KXTreeView, 1);
    auto* fields = new QFormLayout;
    // Creates a box bound to one field of DS and adds it as the next row, so the order of the
    // calls is the order on screen.
    auto edit = [this, fields](const QString& objectName, const QString& field, const QString& caption) {
        auto* control = new TKXDBEdit(Panel1);
        control->setObjectName(objectName);
        control->SetDataField(field);
        control->SetDataSource(DS);
        fields->addRow(caption, control);
        return control;
    };
    KXDBEdit1 = edit("KXDBEdit1", name, kind.word);
    KXDBEdit2 = edit("KXDBEdit2", "NOTE", "备注");
    KXDBEdit3 = edit("KXDBEdit3", "ORDER_ID", "序号");
    const std::pair<const char*, const char*> stamps[] = {
        {"CREATE_NAME", "建档人员"}, {"CREATE_DATE", "建档日期"}, {"EDIT_NAME", "修改人员"}, {"EDIT_DATE", "修改日期"}};
    int number = 4;
    // The numbering goes on from the three boxes above, giving KXDBEdit4 to KXDBEdit7. They are
    // read-only because these fields record who created or changed the row and when.
    for (const auto& [field, caption] : stamps) {
        TKXDBEdit* stamp = edit(QString("KXDBEdit%1").arg(number++), field, caption);
        stamp->setProperty("tag", 2);
        stamp->SetReadOnly(true);
        StampEdits << stamp;
    }
    layout->addLayout(fields, 1);
    // The tree stays as it is while a node is being added or edited.
    DS->OnStateChange = [this](QObject*) { KXTreeView->setEnabled(!Query->isEditing()); };
}

void TCodedTreeForm::FormCreate()
{
    TKXDForm::FormCreate();
    const QString table = Kind.tree.table;
    auto fields = std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        DescribedField(Kind.tree.nameColumn, Kind.word, "C", true), DescribedField("ORDER_ID", "纪录编号", "N", true),
        DescribedField(Kind.tree.idColumn, "纪录编号", "C"), DescribedField("NOTE", "备注", "C"),
        DescribedField("CREATE_NAME", "建档人员", "C"), DescribedField("CREATE_DATE", "建档日期", "D"),
        DescribedField("EDIT_NAME", "修改人员", "C"), DescribedField("EDIT_DATE", "修改日期", "D")});
    Query->SetFieldsData(fields);
    // The order number has to be unique among the children of one parent, not in the whole table:
    // 3 may occur under two parents but not twice under the same one.
    TCheckData sameOrder = MustNotExistRule(table, {"ORDER_ID", "PRIOR_ID"}, "序号重复");
    // Fields[0] is ORDER_ID, the first name in the list above; changing that order would mark the
    // wrong field as numeric.
    sameOrder.Fields[0].ValueType = "N";
    sameOrder.NoRegenerate = true;  // a typed order is refused, not replaced
    Query->SetCheckData(std::make_shared<std::vector<TCheckData>>(
        std::vector<TCheckData>{sameOrder, MustNotExistRule(table, {Kind.tree.idColumn}, "纪录编号重复")}));
    Query->SetActiveControl("KXDBEdit1");
    KXTreeView->OnChange = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewChange(node); }); };
}

void TCodedTreeForm::FormShow()
{
    TKXDForm::FormShow();
    PrepareCodedTree(*KXTreeView, Kind);
    // Called directly so that the boxes match the starting node whether or not filling the tree
    // reported a selection.
    KXTreeViewChange(KXTreeView->currentItem());
}

// Closes the query before giving it a new statement. The id is bound as a parameter; the table and
// column names cannot be bound and are put into the text from Kind.
void TCodedTreeForm::OpenNode(const QString& id)
{
    Query->CloseData();
    Query->setSql(QString("SELECT * FROM %1 WHERE %2 = ?").arg(QString(Kind.tree.table), QString(Kind.tree.idColumn)));
    Query->setPositionalParams({id});
    Query->OpenData();
}

void TCodedTreeForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    // Reopening the query would throw away what is being typed, so a selection change during an
    // add or edit is ignored here, in addition to the tree being disabled.
    if (Query->isEditing())
        return;
    // The root is no row: the query then holds none.
    OpenNode(node && node != KXTreeView->RootNode() ? KXTreeView->GetNodeId(node) : QString());
}

// Tells the user when nothing is selected and returns null, so callers just return without a
// message of their own.
QTreeWidgetItem* TCodedTreeForm::SelectedNode() const
{
    QTreeWidgetItem* node = KXTreeView->currentItem();
    if (!node)
        ShowInfoBox("必须选择一个节点");
    return node;
}

// Sets the values a new row starts with: the tree's own rules for id and order number under this
// parent, the parent's id in PRIOR_ID, and the stamps. The rules are built for one parent and so
// have to be set again whenever the parent changes.
void TCodedTreeForm::SetInsertRules(const QString& parentId)
{
    std::vector<TInsertData> rules = CodedTreeChildRules(Kind.tree.idColumn, "ORDER_ID", parentId);
    rules.push_back(FixedInsertRule("PRIOR_ID", parentId));
    SetInsertRulesWithStamps(*Query, std::move(rules));
}

void TCodedTreeForm::button_addClick()
{
    RequireAddRight();
    RequireEditQueryOpen();
    QTreeWidgetItem* node = SelectedNode();
    if (!node)
        return;
    // The new node would be one level below the selected one. With a deepest level of 3, a node on
    // level 2 may still get a child, while one on level 3 is refused.
    if (TKXTreeView::Level(node) >= Kind.deepestLevel) {
        ShowInfoBox(Kind.tooDeepMessage);
        return;
    }
    GetServerDate();
    // Remembered before the insert begins, as the save needs both: the id to check that the parent
    // still exists, the item to hang the new node on.
    m_addParent = node;
    m_addParentId = KXTreeView->GetNodeId(node);
    SetInsertRules(m_addParentId);
    TKXDForm::button_addClick();
}

void TCodedTreeForm::button_editClick()
{
    RequireAddRight();
    QTreeWidgetItem* node = SelectedNode();
    if (!node)
        return;
    // The root stands for no row of the table, so there is nothing to edit.
    if (node == KXTreeView->RootNode())
        return;
    GetServerDate();
    // An edited node stays where it is, so the rules are given its parent's id and not its own.
    SetInsertRules(KXTreeView->GetNodeId(node->parent()));
    TKXDForm::button_editClick();
}

// Runs before a row is written and stops the save by throwing if the parent of a new node is gone.
// Edits need no such check because they do not write PRIOR_ID.
void TCodedTreeForm::QueryBeforePost()
{
    if (Query->state() != DataSetState::Insert)
        return;
    // Under the tree's lock until the new row is written: a parent deleted meanwhile would leave
    // the new node outside the tree.
    SqlTransaction transaction(kMainDatabaseName);
    // Said once the save's transaction has rolled back.
    if (!CodedTreeParentExists(Kind, transaction, m_addParentId))
        throw ERefused("上级" + Kind.word + "已经被其他用户删除，不能保存");
    transaction.commit();
}

void TCodedTreeForm::button_saveClick()
{
    const QString name = Kind.tree.nameColumn;
    // Whether this is an insert, and the name before the change, have to be read now: once the
    // save has gone through, the query is no longer in that state.
    const bool adding = Query->state() == DataSetState::Insert;
    const QString oldName = Query->isEditing() ? Query->fieldByName(name).oldString() : QString();
    TKXDForm::button_saveClick();
    // A query still in edit mode means that the save did not go through, and an empty one has no
    // row to show. In both cases the tree is left as it is.
    if (Query->isEditing() || Query->isEmpty())
        return;
    const QString id = Query->fieldByName(Kind.tree.idColumn).asString();
    const QString newName = Query->fieldByName(name).asString();
    if (adding) {
        if (m_addParent)
            KXTreeView->AddNode(m_addParent, newName, id);
        m_addParent = nullptr;
        // The boxes show the selected node again, not the new one the tree does not select.
        KXTreeViewChange(KXTreeView->currentItem());
    } else if (newName != oldName) {
        // The tree is touched only if the name differs; a change of note or order number alone
        // leaves its text as it was.
        KXTreeView->RenameNodes(id, newName);
    }
}

// Works from the cheapest refusal to the final step: root, children in the tree, the database's
// own reasons, the user's answer, then the delete. The tree and the boxes change only after the
// database has deleted the row.
void TCodedTreeForm::button_deleteClick()
{
    RequireAddRight();
    RequireEditQueryOpen();
    QTreeWidgetItem* node = SelectedNode();
    if (!node)
        return;
    if (node == KXTreeView->RootNode()) {
        ShowInfoBox("根节点不能删除");
        return;
    }
    const QString id = KXTreeView->GetNodeId(node);
    // A node whose children are not read yet still has its placeholder.
    if (node->childCount() > 0) {
        ShowInfoBox("请先删除该" + Kind.word + "的下级" + Kind.word);
        return;
    }
    // Asked before the confirmation, so the user does not confirm a delete that is then refused.
    if (const CodedTreeDeleteResult stop = CodedTreeDeleteRefusal(Kind, id); !stop.message.isEmpty()) {
        ShowInfoBox(stop.message);
        return;
    }
    if (!AskYesNo("请确认是否删除"))
        return;
    // Checked again inside the delete: another workstation may have used the node meanwhile.
    if (const CodedTreeDeleteResult done = DeleteCodedTreeNode(Kind, id); !done.message.isEmpty()) {
        ShowInfoBox(done.message);
        return;
    }
    // The table row is already gone at this point; what remains is the copy the query may still
    // hold.
    if (!Query->isEmpty())
        Query->deleteAsStored();
    KXTreeView->DeleteNode(node, true);
    // Removing the node can move the selection, so the row of whichever node is current now is
    // loaded. The local node pointer must not be used after the removal.
    KXTreeViewChange(KXTreeView->currentItem());
}
