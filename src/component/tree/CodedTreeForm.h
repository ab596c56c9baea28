#pragma once
// The window of a coded tree's nodes: the tree on the left, the selected node's name, note, order
// and stamps on the right. A node is added under the selected one with the next id and order among
// its siblings, down to the kind's deepest level; a renamed node shows its name on every tree node
// of its id; a node with children or with records that name it is not deleted.

#include "component/tree/CodedTreeKind.h"
#include "framework/KXDForm.h"

class QTreeWidgetItem;
class TKXDBEdit;
class TKXTreeView;

struct CodedTreeWindow {
    QString formKey;
    QString caption;
    QString groupName;
    QString programName;
};

class TCodedTreeForm : public TKXDForm {
    Q_OBJECT
public:
    TCodedTreeForm(const CodedTreeKind& kind, const CodedTreeWindow& window, QWidget* owner = nullptr);

    const CodedTreeKind& Kind;
    TKXTreeView* KXTreeView;
    TKXDBEdit* KXDBEdit1;  // the name
    TKXDBEdit* KXDBEdit2;  // NOTE
    TKXDBEdit* KXDBEdit3;  // ORDER_ID
    QList<TKXDBEdit*> StampEdits;  // CREATE_NAME, CREATE_DATE, EDIT_NAME, EDIT_DATE

    void FormCreate() override;
    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_saveClick() override;

private:
    void OpenNode(const QString& id);
    // The selected node; null, after the refusal, when none is selected.
    QTreeWidgetItem* SelectedNode() const;
    void KXTreeViewChange(QTreeWidgetItem* node);
    void QueryBeforePost();
    void SetInsertRules(const QString& parentId);

    QTreeWidgetItem* m_addParent = nullptr;  // the node a node being added goes under
    QString m_addParentId;
};
