/*
 * Edits the rows of KX_DECIMAL_TABLE, which give a fee name its number of decimals and its
 * rounding mode. The constructor describes the table to Query (SQL, fields, duplicate check) and
 * ties the controls and the grid to it, all before FormCreate opens the data. A post then passes
 * through QueryBeforePost, which checks the number of decimals. DSStateChange follows the data
 * source and switches which keys move between the controls.
 */
#include "component/dialog/DecimalForm.h"

#include "component/edit/KXDBComboBox.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/TypedEntry.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/Errors.h"
#include "foundation/Refusal.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QAction>
#include <QFormLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Visibility is not among the arguments of DescribedField, so it is set on the result afterwards.
TFieldsData described(const char* field, const char* caption, const char* type, bool required, bool visible)
{
    TFieldsData d = DescribedField(field, caption, type, required);
    d.Visible = visible;
    return d;
}

}  // namespace

TDecimalForm::TDecimalForm(QWidget* owner) : TKXDForm(owner)
{
    setObjectName("DecimalForm");
    setWindowTitle("金额小数位数及进位方式设置窗口");
    setFixedSize(670, 420);
    GroupName = "基本数据录入编辑";
    ProgramName = "金额小数位数修改编辑";

    Query->SetTableName("KX_DECIMAL_TABLE");
    Query->setSql("SELECT  *  FROM  KX_DECIMAL_TABLE");
    // The VALUES list below has to keep this order, since SQL matches the two by position.
    const QString columns = "FORM_NAME, DECIMAL_NUMBER, SET_ABANDON, SELL_TAX, CREATE_NAME, CREATE_DATE, EDIT_NAME, EDIT_DATE";
    UpdateSQL1.insertSql = "INSERT INTO KX_DECIMAL_TABLE (" + columns + ") VALUES (:FORM_NAME, :DECIMAL_NUMBER, "
                           ":SET_ABANDON, :SELL_TAX, :CREATE_NAME, :CREATE_DATE, :EDIT_NAME, :EDIT_DATE)";
    // The row is found by :OLD_FORM_NAME, a parameter of its own, so that FORM_NAME can itself be
    // among the columns set.
    UpdateSQL1.modifySql = "UPDATE KX_DECIMAL_TABLE SET FORM_NAME = :FORM_NAME, DECIMAL_NUMBER = :DECIMAL_NUMBER, "
                           "SET_ABANDON = :SET_ABANDON, SELL_TAX = :SELL_TAX, CREATE_NAME = :CREATE_NAME, "
                           "CREATE_DATE = :CREATE_DATE, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE\n"
                           "WHERE FORM_NAME = :OLD_FORM_NAME";
    UpdateSQL1.deleteSql = "DELETE FROM KX_DECIMAL_TABLE WHERE FORM_NAME = :OLD_FORM_NAME";

    // The query and the grid get the same list, so captions and visibility are kept in one place.
    // The tax and creation columns are hidden but still take part in the SQL above.
    auto fields = std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        described("FORM_NAME", "费用名称", "C", true, true), described("DECIMAL_NUMBER", "金额小数位数", "N", true, true),
        described("SET_ABANDON", "进位方式", "C", true, true), described("SELL_TAX", "税率", "C", false, false),
        described("CREATE_NAME", "建档人员", "C", false, false), described("CREATE_DATE", "建档日期", "D", false, false),
        described("EDIT_NAME", "修改人员", "C", false, true), described("EDIT_DATE", "修改日期", "D", false, true)});
    Query->SetFieldsData(fields);
    // FORM_NAME is both the field compared and the key, and with MustNotExist a name already in
    // the table is refused with this message. SqlHead stops at WHERE because the condition has to
    // follow it.
    TCheckData rule;
    rule.Fields[0] = {"FORM_NAME", "FORM_NAME", {}, {}, "C"};
    rule.KeyField = "FORM_NAME";
    rule.SqlHead = "SELECT FORM_NAME FROM KX_DECIMAL_TABLE WHERE ";
    rule.MustNotExist = true;
    rule.Message = "费用名称重复";
    Query->SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{rule}));
    Query->beforePost = [this](TDataSet&) { QueryBeforePost(); };

    KXDBEdit1 = new TKXDBEdit(Panel1);
    KXDBEdit1->setObjectName("KXDBEdit1");
    KXDBEdit1->setProperty("tag", 4);
    KXDBEdit1->SetDataField("FORM_NAME");
    KXDBEdit2 = new TKXDBEdit(Panel1);
    KXDBEdit2->setObjectName("KXDBEdit2");
    KXDBEdit2->SetEditType(etInteger);
    // One character is enough for the allowed 0 to 2; the range itself is checked in
    // QueryBeforePost.
    KXDBEdit2->SetMaxLength(1);
    KXDBEdit2->SetDataField("DECIMAL_NUMBER");
    KXDBComboBox1 = new TKXDBComboBox(Panel1);
    KXDBComboBox1->setObjectName("KXDBComboBox1");
    KXDBComboBox1->addItems({"四舍五入", "五舍六入"});
    KXDBComboBox1->SetDataField("SET_ABANDON");
    KXDBEdit1->SetDataSource(DS);
    KXDBEdit2->SetDataSource(DS);
    KXDBComboBox1->SetDataSource(DS);

    DBGrid1 = new TKXNDBGrid(Panel1);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->SetDataSet(Query);
    DBGrid1->SetFieldsData(fields);
    Query->DBNGride = DBGrid1;
    auto* restore = new QAction("恢复默认列布局", DBGrid1);
    restore->setObjectName("RestoreLayout");
    connect(restore, &QAction::triggered, this, [this] { RunGuarded([this] { DBGrid1->RestoreDefaultLayout(); }); });
    // With this policy the right-click menu is made of the view's own actions, so the action has
    // to be added to the view; being a child of the grid is not enough.
    DBGrid1->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->view()->addAction(restore);

    auto* panel = new QFormLayout;
    panel->addRow("项目名称", KXDBEdit1);
    panel->addRow("金额小数位数", KXDBEdit2);
    panel->addRow("进位方式", KXDBComboBox1);
    auto* layout = new QVBoxLayout(Panel1);
    layout->addLayout(panel);
    layout->addWidget(DBGrid1, 1);

    for (QToolButton* hidden : {button_add, button_delete, button_find, button_print})
        hidden->setVisible(false);
    for (QToolButton* shown : {button_First, button_Prior, button_next, button_Last, button_check, Button_Other})
        shown->setVisible(true);
    DS->OnStateChange = [this](QObject*) { DSStateChange(); };
}

void TDecimalForm::FormCreate()
{
    TKXDForm::FormCreate();
    Query->OpenData();
}

void TDecimalForm::FormShow()
{
    TKXDForm::FormShow();
    Query->SetAuditStamps();
}

void TDecimalForm::QueryBeforePost()
{
    // An empty box is left to the required field's own refusal.
    const NumberReading decimals = ReadWholeNumber(KXDBEdit2->text(), "金额小数位数");
    // The reader's own refusal comes first, so the value is compared only when the reader had no
    // objection: 2 passes, while 3 is refused as larger than two.
    const QString refusal = !decimals.refusal.isEmpty()      ? decimals.refusal
                            : decimals.value < Decimal(0) ? QString("金额小数位数不能小于零")
                            : decimals.value > Decimal(2) ? QString("金额小数位数不能大于二")
                                                          : QString();
    if (refusal.isEmpty())
        return;
    Refuse(Query->connectionName, refusal, [this] { KXDBEdit2->setFocus(); });
}

// Assigns the whole set of options, so a flag added elsewhere is lost at the next state change.
void TDecimalForm::DSStateChange()
{
    // While editing the arrow keys stay in the controls.
    KXChild->Options = DS->Editing() ? moEnter : moEnter | moUpDn;
}
