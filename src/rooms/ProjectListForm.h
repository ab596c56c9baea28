#pragma once
// A module list of records of the rooms of the project chosen in its tree: the tree, the find
// condition's label, the grid and a centred button row under it, by default with the room card
// ("物业资料"). The list is read again when another node is chosen and after a find, which forgets
// the sort order so that it is asked anew; a cancelled first find lists nothing and shows
// "查找条件：不显示资料".

#include "component/kind/SortChoice.h"
#include "foundation/CodedTree.h"
#include "framework/KXDForm.h"
#include "rooms/ProjectListPanel.h"

#include <QVariantList>

class QHBoxLayout;
class QPushButton;
class QTreeWidgetItem;
class SqlDialect;
class TFindFormDialog;

// The statement of a list: its text with positional parameters.
struct ProjectListStatement {
    QString sql;
    QVariantList values;
};

class TProjectListForm : public TKXDForm {
    Q_OBJECT
public:
    enum class RoomCard { Shown, None };

    // `formKey` names the window and its grid's stored layouts in `layoutTable`.
    TProjectListForm(QWidget* owner, const QString& formKey, const QString& layoutTable,
                     RoomCard roomCard = RoomCard::Shown);

    TKXTreeView* KXTreeView;
    TKX3DLabel* KX3DLabel1;
    TKXNDBGrid* DBGrid1;
    TFindFormDialog* FindFormDialog;
    QHBoxLayout* ButtonBar;    // under the grid, centred
    QPushButton* Button_Room;  // 物业资料; null without the room card

    QString ProjectId;
    QString ProjectName;
    QString FindCondition;
    QVariantList FindValues;
    QString SortOrder;

    void FormCreate() override;
    void FormShow() override;
    void button_findClick() override;

    // Reads the list again; unless forced, only when the chosen node is not the one listed.
    void RefreshList(bool force = false);

protected:
    // The list's select without condition or order: the records as "A", the room as "B".
    virtual QString ListSelect(const SqlDialect& dialect) const;
    // The whole statement for the find, the project condition and `order` (empty: none); by
    // default the select with both conditions and the order.
    virtual ProjectListStatement ListStatement(const SqlCondition& project, const QString& order,
                                               const SqlDialect& dialect) const;
    virtual ColumnSet SortChoices() const = 0;
    // The order when the sort dialog is closed without a choice.
    virtual QString DefaultOrder() const = 0;

    // The columns of the query and the grid, and those the find dialog offers.
    void SetListFields(const TFieldsDataArray& fields);
    void SetListFields(const TFieldsDataArray& fields, const TFieldsDataArray& findFields);
    // Adds a button to the row under the grid, after those already there.
    void AddButton(QWidget* button);
    bool MaySeeAll() const;
    // The condition on the rooms ("B") of the chosen node and of the user's projects.
    SqlCondition ProjectFilter() const;

    // The sort order a cancelled first find takes; empty: it is still asked for.
    QString CancelledFindOrder;

private:
    void KXTreeViewChange(QTreeWidgetItem* node);
    bool RunFind();
    void Button_RoomClick();

    QString m_listedProjectId;
    bool m_loading = true;
};
