#include "payments/PayGrids.h"
#include "payments/BillLineListForm.h"

#include "charges/ChargeItemFormula.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/GridCellAttr.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/SessionAppearance.h"
#include "foundation/WidgetOff.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "payments/BillViewerOpen.h"
#include "payments/SourceStep.h"

#include <QPushButton>
#include <QVBoxLayout>

QColor UnauditedBillLineColour() { return QColor(222, 252, 218); }

TBillLineListForm::TBillLineListForm(QWidget* owner, const char* name, const QString& layoutName)
    : TKXAppPopForm(owner)
{
    setObjectName(name);
    setWindowTitle("物业收费明细显示窗口");
    resize(790, 500);
    for (QPushButton* b : {button_add, button_edit, button_delete, button_save, button_cancel, button_Ok})
        b->hide();
    KX3DLabel1 = new TKX3DLabel(ClientArea);
    KX3DLabel1->setObjectName("KX3DLabel1");
    KX3DLabel1->SetAlignment(Qt::AlignHCenter);
    KX3DLabel1->setFixedWidth(775);
    KX3DLabel2 = new TKX3DLabel(ClientArea);
    KX3DLabel2->setObjectName("KX3DLabel2");
    KX3DLabel2->SetAlignment(Qt::AlignHCenter);
    KX3DLabel2->SetCaption("查找条件：");
    auto* layout = static_cast<QVBoxLayout*>(ClientArea->layout());
    layout->insertWidget(0, KX3DLabel1);
    layout->addWidget(KX3DLabel2);
    button1_first = AddButton("button1_first", "首条", 0, [this] { Step(0); });
    button1_prior = AddButton("button1_prior", "前条", 0, [this] { Step(1); });
    button1_next = AddButton("button1_next", "下条", 0, [this] { Step(2); });
    button1_last = AddButton("button1_last", "末条", 0, [this] { Step(3); });
    button_Pay = AddButton("button_Pay", "收费单据资料", 0, [this] { ShowBill(); });
    Button_Exp = AddButton("Button_Exp", "计算公式显示", 0, [this] { ShowFormulaOfRow(this, Button_Exp, Query); });

    SetUpPayGrid(*DBGrid, layoutName, "SYS_SHOW_CLIENT_PAY_TABLE");
    DBGrid->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        const int status = Query->fieldIndex("STATUS");
        if (cell.row < 0 || status < 0 || Query->cellValue(cell.row, status).toString() != "未审核")
            return;
        ApplyRowColour(canvas, state & QStyle::State_Selected, UnauditedBillLineColour(), UnauditedBillLineColour());
    };
    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->Caption = "物业收费明细";
    FindFormDialog->TableName = "ARCHIVE_RECORD_TABLE";
}

QString TBillLineListForm::TextOf(TDataSet* source, const char* field) const
{
    return source && source->isActive() && !source->isEmpty() ? source->fieldByName(field).asString() : QString();
}

void TBillLineListForm::FormShow()
{
    TKXAppPopForm::FormShow();
    const TFieldsDataArray fields = Columns();
    Query->SetFieldsData(fields);
    DBGrid->SetFieldsData(fields);
    FindFormDialog->SetFieldsData(fields);
    FindFormDialog->ColorOnFocus = GFocusColor;
    FindFormDialog->ColorNotOnFocus = GEditColor;
    FindFormDialog->Color = GEditColor;
    FindFormDialog->SqlType = GSqlType;
    OpenLineQuery();
}

void TBillLineListForm::OpenLineQuery()
{
    KX3DLabel1->SetCaption(Title());
    const PayStatement statement = Statement();
    Query->CloseData();
    Query->setSql(statement.sql);
    Query->setPositionalParams(statement.values);
    Query->OpenData();
}

void TBillLineListForm::button_findClick()
{
    TFindOutcome outcome;
    if (!FindFormDialog->ExecuteInto(outcome))
        return;
    FindFilter = outcome.condition;
    FindValues = outcome.values;
    KX3DLabel2->SetCaption(outcome.caption);
    OpenLineQuery();
}

void TBillLineListForm::Step(int move)
{
    StepSourceAndReload(Subjects(), move, [this] { OpenLineQuery(); });
}

void TBillLineListForm::ShowBill()
{
    if (!Query->GetActive() || Query->isEmpty())
        return;
    const TWidgetOff off(button_Pay);
    ShowBillViewer(this, ViewerRoom(), Query, BillProgramRights(*this));
}
