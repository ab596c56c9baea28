#pragma once
// The base of the receivables' list windows over the project tree: the tree, the find label, the
// grid and the find dialog; the first find when the window shows (cancelled: nothing listed, the
// label "查找条件：不显示资料"); the project condition of the chosen node; and a new listing when
// another node is chosen.

#include "foundation/CodedTree.h"
#include "framework/KXDForm.h"
#include "framework/KXQueryTypes.h"
#include "receivables/ProjectListPanel.h"

#include <functional>

class QTreeWidgetItem;
class TFindFormDialog;

class TProjectListForm : public TKXDForm {
    Q_OBJECT
public:
    TProjectListForm(QWidget* owner, const QString& formName, const QString& layoutTable);

    TKXTreeView* KXTreeView;
    TKX3DLabel* KX3DLabel1;
    TKXNDBGrid* DBGrid1;
    TFindFormDialog* FindFormDialog;

    QString ProjectId;
    QString ProjectName;
    QString FindCondition;
    QVariantList FindValues;
    QString SortOrder;

    // Lists the chosen node again; unless forced, only when it is not the node listed last.
    virtual void RefreshList(bool force = false) = 0;

protected:
    using FindPicker = std::function<void(QString& value, QString& id, QString& fieldName)>;
    // For FormCreate: the find dialog's fields, colours and pickers, and the project tree.
    void SetUpFindAndTree(const TFieldsDataArray& findFields, FindPicker pick);
    // For FormShow: the root chosen and the first find; a cancelled one lists nothing and takes
    // `cancelledOrder` as the sort order (empty: the order is still asked for).
    void ShowWithFirstFind(const QString& cancelledOrder);
    bool RunFind();
    bool MaySeeAll() const;
    SqlCondition ProjectFilter() const;
    // Whether the chosen node is listed; the listing marks it.
    bool IsListed() const;
    void MarkListed() { m_listedProjectId = ProjectId; }

    ProjectListPanel Panel;

private:
    void KXTreeViewChange(QTreeWidgetItem* node);

    QString m_listedProjectId;
    bool m_loading = true;
};
