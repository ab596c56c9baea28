/*
 * Lists the records a caller's condition selects and prints them, optionally with the caller's own
 * rows as detail. The caller sets Condition, HeaderText and, if wanted, DetailRows before showing;
 * FormShow builds the columns and opens the query from them. It also keeps the print fields that
 * Button_PrintClick later hands to the print dialog, so print and grid come from the same column
 * set.
 */
#include "cashbook/SelectShowIntoOutMoneyForm.h"

#include "cashbook/MoneyKind.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/KindColumnVariants.h"
#include "component/kind/KindListQuery.h"
#include "component/kind/SortChoice.h"
#include "component/kind/UserFieldDefinitions.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "report/SelectPrintTableForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSelectShowIntoOutMoneyForm::TSelectShowIntoOutMoneyForm(QWidget* owner) : TKXAppPopForm(owner)
{
    setObjectName("SelectShowIntoOutMoneyForm");
    setWindowTitle("单位收支明细记录窗口");
    // The base window's editing, find and OK buttons are hidden, since the records are here to be
    // read.
    for (QPushButton* hidden : {button_add, button_edit, button_delete, button_save, button_cancel, button_find, button_Ok})
        hidden->hide();
    Label24 = new QLabel(ClientArea);
    Label24->setObjectName("Label24");
    Label24->setAlignment(Qt::AlignCenter);
    if (auto* layout = qobject_cast<QVBoxLayout*>(ClientArea->layout()))
        layout->insertWidget(0, Label24);
    NameGridLayout(*DBGrid, objectName(), "SYS_SHOW_INTO_OUT_MONEY_TABLE");
    DBGrid->OrderByDescriptions = true;
    resize(800, 420);
}

void TSelectShowIntoOutMoneyForm::FormShow()
{
    TKXAppPopForm::FormShow();
    Label24->setText(HeaderText);
    const KindSpec& kind = MoneyKind();
    // Columns are built at each show, so the user field definitions and room captions are those
    // stored at that moment.
    const ColumnSet columns = BuildColumns(kind, ReadUserFieldDefinitions(kind), ColumnVariant::Module,
                                           ReadRoomCaptions(), kind.windows.value(0));
    m_printFields = columns.printFields;
    // With no order chosen, the list runs by account date and then by record number within a day.
    QString order = ChooseListOrder(columns);
    if (order.isEmpty())
        order = "A.MONEY_DATE,A.MONEY_ID";
    const KindListStatement statement =
        BuildKindListStatement(kind, {Condition.text, {}, order, {}, Condition.values}, SqlDialect::of(kMainDatabaseName));
    // The old data is closed before the columns change; query and grid then take the same field
    // list, and the values follow the order of the statement's placeholders.
    Query->CloseData();
    Query->SetFieldsData(columns.fields);
    DBGrid->SetFieldsData(columns.fields);
    Query->setSql(statement.sql);
    Query->setPositionalParams(statement.values);
    Query->OpenData();
}

void TSelectShowIntoOutMoneyForm::Button_PrintClick()
{
    // Printing needs the print right and an open query, as the dialog reads its rows from that
    // query.
    if (!Rights.Print || !Query->GetActive())
        return;
    TSelectPrintTableForm dialog(this);
    dialog.setWindowTitle("设置单位收支明细报表(主从报表模版)");
    dialog.GPRINT_INDEX = objectName();
    dialog.GPRINT_KIND = 2;
    dialog.GFIELDS_MD = m_printFields;
    dialog.DataSets = {{"M", Query}};
    // The detail rows stay the caller's and must live at least until the print dialog closes.
    if (DetailRows)
        dialog.DataSets.append({"D", DetailRows});
    dialog.Store = {"SYS_PRINT_SELECT_MONEY_QUERY_TABLE", {}};
    dialog.KXExcel->DataSet = Query;
    dialog.KXExcel->ReportName = "单位收支明细报表";
    dialog.GEXCEL_ID = true;
    for (const TPrintFields& field : m_printFields)
        dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
    dialog.Button_Excel->setEnabled(true);
    RunModal(dialog);
}
