/*
 * Shows bill lines for derived windows that supply the columns, title, statement and room.
 * FormShow() sets the columns before OpenList() opens the query. OpenList() can run again for
 * another subject, because it asks for title and statement anew and closes the old data first. The
 * row painter looks up STATUS in the opened rows and does nothing if that column is absent.
 */
#include "payments/PayGrids.h"
#include "payments/BillLineListForm.h"

#include "charges/ChargeItemFormula.h"
#include "component/edit/KX3DLabel.h"
#include "component/grid/GridCellAttr.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/WidgetOff.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "payments/BillViewerOpen.h"

#include <QPushButton>

QColor UnauditedBillLineColour() { return QColor(222, 252, 218); }

TBillLineListForm::TBillLineListForm(QWidget* owner, const char* name, const QString& layoutName)
    : TSubjectListForm(owner, name, "物业收费明细")
{
    setWindowTitle("物业收费明细显示窗口");
    resize(790, 500);
    for (QPushButton* b : {button_add, button_edit, button_delete, button_save, button_cancel, button_Ok})
        b->hide();
    button_Pay = AddButton("button_Pay", "收费单据资料", 0, [this] { ShowBill(); });
    Button_Exp = AddButton("Button_Exp", "计算公式显示", 0, [this] { ShowFormulaOfRow(this, Button_Exp, Query); });

    SetUpPayGrid(*DBGrid, layoutName, "SYS_SHOW_CLIENT_PAY_TABLE");
    DBGrid->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        const int status = Query->fieldIndex("STATUS");
        if (cell.row < 0 || status < 0 || Query->cellValue(cell.row, status).toString() != "未审核")
            return;
        ApplyRowColour(canvas, state & QStyle::State_Selected, UnauditedBillLineColour(), UnauditedBillLineColour());
    };
}

void TBillLineListForm::FormShow()
{
    TKXAppPopForm::FormShow();
    // Columns() is pure virtual here, so it is called once the window shows; during the
    // constructor the derived part does not exist yet.
    SetListColumns(Columns());
    OpenList();
}

void TBillLineListForm::OpenList()
{
    KX3DLabel1->SetCaption(Title());
    const PayStatement statement = Statement();
    Query->CloseData();
    Query->setSql(statement.sql);
    Query->setPositionalParams(statement.values);
    Query->OpenData();
}

void TBillLineListForm::ShowBill()
{
    if (!Query->GetActive() || Query->isEmpty())
        return;
    // The named guard lives until ShowBillViewer() returns; an unnamed one would end on this line.
    const TWidgetOff off(button_Pay);
    ShowBillViewer(this, ViewerRoom(), Query, BillProgramRights(*this));
}
