#pragma once
// Picks a first-level property project; only the projects the user may see unless AllProjects.

#include <QDialog>
#include <QString>

class QTreeWidgetItem;
class TKXTreeView;

class TSelectRegionRootForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectRegionRootForm(QWidget* parent = nullptr);

    QString RegionId = "G001";
    QString RegionName = "物业项目";
    bool AllProjects = false;

    TKXTreeView* KXTreeView() const { return m_tree; }

protected:
    void showEvent(QShowEvent* event) override;
    // Makes the root node afresh and selects it.
    void buildTree();
    // Windows built on this one name the window, the root and the refusal after their caption.
    void SetProjectCaption(const QString& caption);
    // Whether "确定" accepts the root node.
    bool RootMayBeChosen = false;
    // Asked by "确定" for a node other than the root; a refusal tells the user why and keeps the
    // window open.
    virtual bool AcceptsNode(QTreeWidgetItem*) { return true; }

private:
    void KXTreeViewExpanding(QTreeWidgetItem* node);
    void KXTreeViewCollapsing(QTreeWidgetItem* node);
    void KXTreeViewChange(QTreeWidgetItem* node);
    void Button_okClick();

    TKXTreeView* m_tree;
    bool m_builtForAll = false;
    QString m_noNodeText = "必须选择一个物业项目节点";
};
