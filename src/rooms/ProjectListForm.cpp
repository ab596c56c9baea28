#include "rooms/ProjectListForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/KindListQuery.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "rooms/ShowRoomForm.h"

#include <QHBoxLayout>
#include <QPushButton>

TProjectListForm::TProjectListForm(QWidget* owner, const QString& formKey, const QString& layoutTable,
                                   RoomCard roomCard)
    : TKXDForm(owner)
{
    setObjectName(formKey);
    FitToMainClientArea();
    FindFormDialog = new TFindFormDialog(this);
    // Only its being set matters: the dialog then offers its all-data choice.
    FindFormDialog->TableName = "ARCHIVE_RECORD_TABLE";
    const ProjectListPanel panel = BuildProjectListPanel(Panel1, Query, formKey, layoutTable);
    KXTreeView = panel.tree;
    KX3DLabel1 = panel.findLabel;
    DBGrid1 = panel.grid;
    ButtonBar = AddCentredRow(panel, {});
    Button_Room = nullptr;
    if (roomCard == RoomCard::Shown) {
        Button_Room = new QPushButton("物业资料", Panel1);
        Button_Room->setObjectName("Button_Room");
        AddButton(Button_Room);
        connect(Button_Room, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button_RoomClick(); }); });
    }
}

void TProjectListForm::AddButton(QWidget* button) { ButtonBar->insertWidget(ButtonBar->count() - 1, button); }

bool TProjectListForm::MaySeeAll() const { return MaySeeAllProjects(Rights.Currency); }

void TProjectListForm::SetListFields(const TFieldsDataArray& fields) { SetListFields(fields, fields); }

void TProjectListForm::SetListFields(const TFieldsDataArray& fields, const TFieldsDataArray& findFields)
{
    Query->SetFieldsData(fields);
    DBGrid1->SetFieldsData(fields);
    FindFormDialog->SetFieldsData(findFields);
    FindFormDialog->TakeSessionSettings();
}

void TProjectListForm::FormCreate()
{
    TKXDForm::FormCreate();
    m_loading = true;
    SetUpProjectTree(*KXTreeView, GRoomTypeCaption, *this, [this] { return MaySeeAll(); },
                     [this](QTreeWidgetItem* node) { KXTreeViewChange(node); });
    ProjectId = kTreeRootId;
    ProjectName = GRoomTypeCaption;
}

void TProjectListForm::FormShow()
{
    TKXDForm::FormShow();
    KXTreeView->CreateRootNode();
    KXTreeView->setCurrentItem(KXTreeView->RootNode());
    if (!RunFind()) {
        FindCondition = "1 = 0";
        FindValues.clear();
        if (!CancelledFindOrder.isEmpty())
            SortOrder = CancelledFindOrder;
        KX3DLabel1->SetCaption("查找条件：不显示资料");
    }
    m_loading = false;
    RefreshList(true);
}

void TProjectListForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    if (!node) {
        Query->CloseData();
        ProjectId = kTreeRootId;
        ProjectName = GRoomTypeCaption;
        m_listedProjectId.clear();
        return;
    }
    ProjectId = KXTreeView->GetNodeId(node);
    ProjectName = KXTreeView->GetNodeName(node);
    if (!m_loading)
        RefreshList();
}

SqlCondition TProjectListForm::ProjectFilter() const
{
    QTreeWidgetItem* node = KXTreeView->currentItem();
    const int level = node && ProjectId != kTreeRootId ? TKXTreeView::Level(node) : 0;
    return ProjectCondition({ProjectId, level, MaySeeAll(), GCurrentUserId}, "B", SqlDialect::of(kMainDatabaseName));
}

QString TProjectListForm::ListSelect(const SqlDialect&) const { return {}; }

ProjectListStatement TProjectListForm::ListStatement(const SqlCondition& project, const QString& order,
                                                     const SqlDialect& dialect) const
{
    ProjectListStatement statement{ListSelect(dialect), FindValues + project.values};
    QStringList conditions;
    if (!FindCondition.isEmpty())
        conditions << FindCondition;
    if (!project.isEmpty())
        conditions << project.text;
    if (!conditions.isEmpty())
        statement.sql += " WHERE " + conditions.join(" AND ");
    if (!order.isEmpty())
        statement.sql += " ORDER BY " + order;
    return statement;
}

void TProjectListForm::RefreshList(bool force)
{
    if (Query->isEditing())
        return;
    if (!force && Query->GetActive() && m_listedProjectId == ProjectId)
        return;
    if (SortOrder.isEmpty())
        SortOrder = ChooseListOrder(SortChoices());
    if (SortOrder.isEmpty())
        SortOrder = DefaultOrder();
    // A blank order is that of a cancelled first find that asked for none.
    const ProjectListStatement statement =
        ListStatement(ProjectFilter(), SortOrder.trimmed(), SqlDialect::of(kMainDatabaseName));
    m_listedProjectId = ProjectId;
    Query->CloseData();
    Query->setSql(statement.sql);
    Query->setPositionalParams(statement.values);
    Query->OpenData();
}

bool TProjectListForm::RunFind()
{
    TFindOutcome outcome;
    if (!FindFormDialog->ExecuteInto(outcome))
        return false;
    FindCondition = outcome.condition;
    FindValues = outcome.values;
    KX3DLabel1->SetCaption(outcome.caption);
    return true;
}

void TProjectListForm::button_findClick()
{
    if (Query->isEditing() || !RunFind())
        return;
    SortOrder.clear();
    RefreshList(true);
}

void TProjectListForm::Button_RoomClick()
{
    if (!Query->GetActive() || Query->isEmpty())
        return;
    Button_Room->setEnabled(false);
    TShowRoomForm card(this);
    card.SourceDataSet = Query;
    ForceFocus(&card);
    card.ShowModal();
    Button_Room->setEnabled(true);
}
