#include "charges/ChargeTypeForm.h"

#include "charges/ChargeTypeRecords.h"
#include "charges/ChargeTypeTree.h"
#include "charges/StampedInsertRules.h"
#include "component/tree/CodedTreeRecords.h"
#include "component/edit/KXDBEdit.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr const char* kTable = "KX_CHARGE_TYPE_TABLE";

}  // namespace

TChargeTypeForm::TChargeTypeForm(QWidget* owner) : TKXDForm(owner)
{
    setObjectName(kChargeTypeFormKey);
    setWindowTitle(GChargeTypeCaption + "资料录入编辑窗口");
    KXChild->DataBaseName = kMainDatabaseName;
    GroupName = "基本数据录入编辑";
    ProgramName = GChargeTypeProgramName;
    for (QToolButton* hidden : {button_find, button_print, Button_Other})
        hidden->hide();
    DS->ButtonFind = DS->ButtonPrint = nullptr;

    Query->SetTableName(kTable);
    Query->KEY_FIELD_NAME = "CHARGE_TYPE_ID";
    const QString columns = "CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID, ORDER_ID, NOTE, CREATE_NAME, CREATE_DATE";
    UpdateSQL1.insertSql = QString("INSERT INTO %1 (%2) VALUES (:CHARGE_TYPE_ID, :CHARGE_TYPE_NAME, :PRIOR_ID, "
                                   ":ORDER_ID, :NOTE, :CREATE_NAME, :CREATE_DATE)")
                               .arg(kTable, columns);
    UpdateSQL1.modifySql = QString("UPDATE %1 SET CHARGE_TYPE_NAME = :CHARGE_TYPE_NAME, ORDER_ID = :ORDER_ID, "
                                   "NOTE = :NOTE, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE "
                                   "WHERE CHARGE_TYPE_ID = :OLD_CHARGE_TYPE_ID")
                               .arg(kTable);
    UpdateSQL1.deleteSql = QString("DELETE FROM %1 WHERE CHARGE_TYPE_ID = :OLD_CHARGE_TYPE_ID").arg(kTable);
    Query->beforePost = [this](TDataSet&) { QueryBeforePost(); };

    auto* layout = new QHBoxLayout(Panel1);
    KXTreeView = new TKXTreeView(Panel1);
    KXTreeView->setObjectName("KXTreeView");
    KXTreeView->setHeaderHidden(true);
    layout->addWidget(KXTreeView, 1);
    auto* fields = new QFormLayout;
    auto edit = [this, fields](const char* name, const char* field, const QString& caption) {
        auto* control = new TKXDBEdit(Panel1);
        control->setObjectName(name);
        control->SetDataField(field);
        control->SetDataSource(DS);
        fields->addRow(caption, control);
        return control;
    };
    KXDBEdit1 = edit("KXDBEdit1", "CHARGE_TYPE_NAME", GChargeTypeCaption);
    KXDBEdit2 = edit("KXDBEdit2", "NOTE", "备注");
    KXDBEdit3 = edit("KXDBEdit3", "ORDER_ID", "序号");
    const std::pair<const char*, const char*> stamps[] = {
        {"CREATE_NAME", "建档人员"}, {"CREATE_DATE", "建档日期"}, {"EDIT_NAME", "修改人员"}, {"EDIT_DATE", "修改日期"}};
    int number = 4;
    for (const auto& [field, caption] : stamps) {
        TKXDBEdit* stamp = edit(QString("KXDBEdit%1").arg(number++).toLatin1().constData(), field, caption);
        stamp->setProperty("tag", 2);
        stamp->SetReadOnly(true);
        StampEdits << stamp;
    }
    layout->addLayout(fields, 1);
    // The tree stays as it is while a type is being added or edited.
    DS->OnStateChange = [this](QObject*) { KXTreeView->setEnabled(!Query->isEditing()); };
}

void TChargeTypeForm::FormCreate()
{
    TKXDForm::FormCreate();
    auto fields = std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        DescribedField("CHARGE_TYPE_NAME", GChargeTypeCaption, "C", true), DescribedField("ORDER_ID", "纪录编号", "N", true),
        DescribedField("CHARGE_TYPE_ID", "纪录编号", "C"), DescribedField("NOTE", "备注", "C"),
        DescribedField("CREATE_NAME", "建档人员", "C"), DescribedField("CREATE_DATE", "建档日期", "D"),
        DescribedField("EDIT_NAME", "修改人员", "C"), DescribedField("EDIT_DATE", "修改日期", "D")});
    Query->SetFieldsData(fields);
    TCheckData sameOrder = MustNotExistRule(kTable, {"ORDER_ID", "PRIOR_ID"}, "序号重复");
    sameOrder.Fields[0].ValueType = "N";
    sameOrder.NoRegenerate = true;  // a typed order is refused, not replaced
    Query->SetCheckData(std::make_shared<std::vector<TCheckData>>(
        std::vector<TCheckData>{sameOrder, MustNotExistRule(kTable, {"CHARGE_TYPE_ID"}, "纪录编号重复")}));
    Query->SetActiveControl("KXDBEdit1");
    KXTreeView->OnChange = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewChange(node); }); };
}

void TChargeTypeForm::FormShow()
{
    TKXDForm::FormShow();
    PrepareChargeTypeTree(*KXTreeView);
    KXTreeViewChange(KXTreeView->currentItem());
}

void TChargeTypeForm::OpenType(const QString& typeId)
{
    Query->CloseData();
    Query->setSql(QString("SELECT * FROM %1 WHERE CHARGE_TYPE_ID = ?").arg(kTable));
    Query->setPositionalParams({typeId});
    Query->OpenData();
}

void TChargeTypeForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    if (Query->isEditing())
        return;
    // The root is no row: the query then holds none.
    OpenType(node && node != KXTreeView->RootNode() ? KXTreeView->GetNodeId(node) : QString());
}

void TChargeTypeForm::SetInsertRules(const QString& parentId)
{
    std::vector<TInsertData> rules = CodedTreeChildRules("CHARGE_TYPE_ID", "ORDER_ID", parentId);
    rules.push_back(FixedInsertRule("PRIOR_ID", parentId));
    SetInsertRulesWithStamps(*Query, std::move(rules));
}

void TChargeTypeForm::button_addClick()
{
    RequireAddRight();
    RequireEditQueryOpen();
    QTreeWidgetItem* node = KXTreeView->currentItem();
    if (!node) {
        ShowInfoBox("必须选择一个节点");
        return;
    }
    if (TKXTreeView::Level(node) >= kChargeTypeDeepestLevel) {
        ShowInfoBox(GChargeTypeCaption + "只能有四级");
        return;
    }
    GetServerDate();
    m_addParent = node;
    m_addParentId = KXTreeView->GetNodeId(node);
    SetInsertRules(m_addParentId);
    TKXDForm::button_addClick();
}

void TChargeTypeForm::button_editClick()
{
    RequireAddRight();
    QTreeWidgetItem* node = KXTreeView->currentItem();
    if (!node) {
        ShowInfoBox("必须选择一个节点");
        return;
    }
    if (node == KXTreeView->RootNode())
        return;
    GetServerDate();
    SetInsertRules(KXTreeView->GetNodeId(node->parent()));
    TKXDForm::button_editClick();
}

void TChargeTypeForm::QueryBeforePost()
{
    if (Query->state() != DataSetState::Insert)
        return;
    // Under the tree's lock until the new row is written: a parent deleted meanwhile would leave
    // the new type outside the tree.
    SqlTransaction transaction(kMainDatabaseName);
    if (!ChargeTypeParentExists(transaction, m_addParentId)) {
        ShowInfoBox("上级" + GChargeTypeCaption + "已经被其他用户删除，不能保存");
        throw EAbort();
    }
    transaction.commit();
}

void TChargeTypeForm::button_saveClick()
{
    const bool adding = Query->state() == DataSetState::Insert;
    const QString oldName = Query->isEditing() ? Query->fieldByName("CHARGE_TYPE_NAME").oldString() : QString();
    TKXDForm::button_saveClick();
    if (Query->isEditing() || Query->isEmpty())
        return;
    const QString id = Query->fieldByName("CHARGE_TYPE_ID").asString();
    const QString name = Query->fieldByName("CHARGE_TYPE_NAME").asString();
    if (adding) {
        if (m_addParent)
            KXTreeView->AddNode(m_addParent, name, id);
        m_addParent = nullptr;
    } else if (name != oldName) {
        KXTreeView->RenameNodes(id, name);
    }
}

void TChargeTypeForm::button_deleteClick()
{
    RequireAddRight();
    RequireEditQueryOpen();
    QTreeWidgetItem* node = KXTreeView->currentItem();
    if (!node) {
        ShowInfoBox("必须选择一个节点");
        return;
    }
    if (node == KXTreeView->RootNode()) {
        ShowInfoBox("根节点不能删除");
        return;
    }
    const QString id = KXTreeView->GetNodeId(node);
    // A node whose children are not read yet still has its placeholder.
    if (node->childCount() > 0) {
        ShowInfoBox("请先删除该" + GChargeTypeCaption + "的下级" + GChargeTypeCaption);
        return;
    }
    if (const ChargeTypeDeleteResult stop = ChargeTypeDeleteRefusal(id); !stop.message.isEmpty()) {
        ShowInfoBox(stop.message);
        return;
    }
    if (!AskYesNo("请确认是否删除"))
        return;
    // Checked again inside the delete: another workstation may have used the type meanwhile.
    if (const ChargeTypeDeleteResult done = DeleteChargeTypeRecord(id); !done.message.isEmpty()) {
        ShowInfoBox(done.message);
        return;
    }
    if (!Query->isEmpty())
        Query->deleteAsStored();
    KXTreeView->DeleteNode(node, true);
    KXTreeViewChange(KXTreeView->currentItem());
}
