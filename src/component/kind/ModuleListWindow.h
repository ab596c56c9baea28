#pragma once
// The module list window of a kind: a project tree on the left and, on the right, the kind's
// records of the chosen project and every project below it that match the find condition, with
// columns that follow the office's design. The find dialog is shown at the first showing (a
// cancelled find lists nothing), the sort is asked once per find, and choosing the node already
// listed reads nothing again. Records are added and changed in the kind's editor, audited and
// deleted on their shown status; a system user redesigns the fields, after which every open list
// of the kind follows the new design. A kind's window gives its description and overrides the
// hooks where it differs.

#include "component/find/FindPopup.h"
#include "component/grid/GridCellAttr.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/kind/KindColumnVariants.h"
#include "component/kind/KindListQuery.h"
#include "component/kind/OwnerPicker.h"
#include "framework/KXDForm.h"

#include <QColor>
#include <memory>
#include <optional>

class QLabel;
class QToolButton;
class QTreeWidgetItem;
class QVBoxLayout;
class TFindFormDialog;
class TKX3DLabel;
class TKXNDBGrid;
class TKXTreeView;
class TEmployeePicker;
class QToolButton;

struct ModuleListSpec {
    // The list's entry in the kind's windows: layout table, form name, sorts.
    int window = 0;
    QString caption;
    QString findCaption;
    QString groupName;
    QString programName;
    CodedTreeTable tree = kProjectTree;
    // The tree holds the first level alone: its nodes are leaves.
    bool firstLevelOnly = false;
    QString treeRootName = "物业项目";
    bool findAtFirstShow = true;
    // The label over the empty list of a cancelled first find.
    QString cancelledFindCaption = "查找条件：不显示资料";
    // A query window: it finds, lists and prints, but adds, changes, audits, deletes and designs nothing.
    bool readOnly = false;
    // "相关电子文档资料" under the grid opens the current record's documents.
    bool documentsButton = false;
    // The button beside it that shows the current record's owner on its card; none when empty.
    QString ownerCardCaption;
    // In place of the documents: the button before the card's that lists the records behind the
    // current line; none when empty.
    QString recordsButtonCaption;
    // The captions follow the kind's module title after a rename: title + these tails.
    bool titledCaptions = false;
    QString captionTail = "管理窗口";
    QString programTail = "管理";
    QString findCaptionTail = "资料";
    // The described columns stand in the order of the design, not of the table.
    bool columnsInDesignOrder = false;
    // A set-up that fails (the default design cannot be written) is reported and closes the
    // window; otherwise the window lists what is stored.
    bool closeOnFailedSetUp = false;
    // A page of another window: no tool bar, tree or size of its own; the host lists it for the
    // node of its own tree (ListProject) and hands it the commands of its tool bar.
    bool embedded = false;
};

// The list of a kind with a module title, in the program group: title + "管理窗口", its program
// title + "管理", the tree of first-level projects and the documents button.
ModuleListSpec TitledModuleListSpec(const KindSpec& kind, const QString& group);
// The caption, find caption and program of the kind's title as it stands now, with the spec's tails.
void TakeKindTitle(ModuleListSpec& spec, const KindSpec& kind);

// The colour of a record still to be audited.
inline const QColor kUncheckedRowColour(255, 210, 255);

class TDataSet;
// Paints a row still to be audited: its background, or its text while it is selected.
void PaintUncheckedRow(TDataSet& records, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state);

class TModuleListWindow : public TKXDForm {
    Q_OBJECT
public:
    TModuleListWindow(const KindSpec& kind, ModuleListSpec spec, QWidget* owner = nullptr);
    ~TModuleListWindow() override;

    const KindSpec& Kind;
    const ModuleListSpec Spec;

    TKXNDBGrid* DBGrid1;
    TKXTreeView* KXTreeView;
    TFindFormDialog* FindFormDialog;
    TKX3DLabel* KX3DLabel1;
    QLabel* PanelShow;  // "正在处理数据......" while the columns are rebuilt
    QVBoxLayout* TreeSide;  // under the tree: a kind's own panels
    QVBoxLayout* ListSide;  // under the grid: a kind's own panels
    QToolButton* SpeedButton1 = nullptr;  // the owner's card, where the list has it
    QToolButton* SpeedButton4 = nullptr;  // the documents, or the records behind a line

    // State of the list.
    QString FindCondition;
    SqlParams FindValues;  // bound to FindCondition's "?"
    QString ProjectId;
    QString ProjectName;
    QString LastProjectId;
    QString ProjectFilter;
    // The chosen ORDER BY list; empty until asked, asked again after each find.
    QString SortOrder;
    bool Loading = true;
    // The level of the host's chosen node, for an embedded page.
    int HostLevel = 0;
    // The set-up failed and was reported.
    bool SetUpFailed = false;
    QList<UserFieldDefinition> Definitions;
    ColumnSet Columns;
    // Kept between editors and finds once made.
    std::unique_ptr<TEmployeePicker> EmployeePicker;

    void FormCreate() override;
    void FormShow() override;
    void button_findClick() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_checkClick() override;
    // The current record's owner on its card.
    void SpeedButton1Click();
    // "设 置": the field designer, after which every list of the kind follows the new design.
    void Button_OtherClick() override;
    // The list through the print dialog, under the window's print index and template table.
    void button_printClick() override;
    // The documents of the current record.
    virtual void SpeedButton4Click();
    // A double click on a row: the editor on that record, as the edit button opens it; nothing on
    // an empty list.
    virtual void DBGrid1DblClick();

    // Reads the design again and rebuilds the columns, drops the grid's layout and lists anew.
    void FollowDesignChange();
    // Lists the records unless the chosen node is listed already.
    void RefreshList();
    // The host's tree chose a node (an embedded page): lists its records once the page is shown.
    void ListProject(const QString& id, const QString& name, int level);
    void RebuildColumns();
    bool MaySeeAll() const;
    // Whether the tree holds a project below its root (read by opening the root).
    bool TreeHasProjects();
    const KindWindow& Window() const;

protected:
    // Hooks of the kind's own window.
    virtual ColumnSet BuildListColumns(const QList<UserFieldDefinition>& rows);
    virtual KindListStatement BuildListStatement(const KindListRequest& request);
    virtual void OpenEditor(bool add);
    // The owner a new record starts with: the chosen node of a tree of owners, else the owner of
    // the current row; none for kinds whose tree does not hold their owners.
    virtual OwnerValues StartOwner() const;
    // Whether the editor may open on the list: not for a query window, nor while the list is being
    // changed or is not read; an edit on an empty list says so.
    bool MayOpenEditor(bool add);
    virtual void AuditCurrent();
    virtual std::optional<QColor> RowColour(const QString& status) const;
    // After a design change, which may have renamed the module: the captions and the program whose
    // rights the window reads.
    virtual void FollowTitle();
    // The value pickers of the find dialog: the value lists of the kind's text fields.
    virtual TPopupWindowEvent FindPopup(TFieldsDataArray fields);
    // Runs the find dialog; false when it was cancelled. On OK sets FindCondition and the label.
    bool RunFind();
    // The showing after the base's: columns, tree, the first find and the list.
    void ShowList();

private:
    void KXTreeViewExpanding(QTreeWidgetItem* node);
    void KXTreeViewChange(QTreeWidgetItem* node);
    void DBGrid1ApplyCellAttr(const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) const;
};
