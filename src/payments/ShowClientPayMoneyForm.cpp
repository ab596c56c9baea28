/*
 * Lists the bill lines that one row of the statistics sums up. SumSource supplies the room,
 * occupant and item, Filter the opener's conditions, and Statement() joins them into the query for
 * the base list. The opener sets SumSource, Filter and Rights before showing the window; title,
 * keys and the print master are all read from SumSource's current row.
 */
#include "payments/ShowClientPayMoneyForm.h"

#include "foundation/SqlHelpers.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "framework/dataset/DataSet.h"
#include "payments/PayColumns.h"
#include "payments/PayPrint.h"

#include <QPushButton>

TShowClientPayMoneyForm::TShowClientPayMoneyForm(QWidget* owner)
    : TBillLineListForm(owner, "ShowClientPayMoneyForm", "SelectClientPayMoneyForm")
{
    button_find->hide();
    Button_Exp->hide();
}

TFieldsDataArray TShowClientPayMoneyForm::Columns() const { return StatisticsRowLineColumns(); }

QString TShowClientPayMoneyForm::Title() const
{
    return TextOf(SumSource, "ROOM_ADD") + TextOf(SumSource, "ROOM_ID") + " " + TextOf(SumSource, "CHARGE_ITEM_NAME");
}

PayStatement TShowClientPayMoneyForm::Statement() const
{
    const auto keyOf = [this](const char* field) {
        // A missing, closed or empty statistics gives a null of string type, so no field is read
        // without a row. The field's own value is handed on, not its text, which lets the
        // statement tell a null occupant from an empty one.
        return SumSource && SumSource->isActive() && !SumSource->isEmpty() ? SumSource->fieldByName(field).value()
                                                                           : QVariant(QMetaType::fromType<QString>());
    };
    return StatisticsRowLinesStatement(Filter, TextOf(SumSource, "ROOM_RECORD_ID"), keyOf("CLIENT_NAME"),
                                       keyOf("CHARGE_ITEM_NAME"), SqlDialect::of(kMainDatabaseName));
}

void TShowClientPayMoneyForm::Button_PrintClick()
{
    if (!Rights.Print)
        return;
    PayPrintRequest request;
    request.caption = "设置物业收费明细资料(报表模版)";
    request.group = "ShowClientPayMoneyForm";
    request.table = "SYS_PRINT_MONEY_TABLE";
    request.masterDetail = true;
    request.fields = Columns();
    request.skipped = {"CHARGE_TYPE_NAME"};
    request.dataSets = {{"M", SumSource}, {"D", Query}};
    request.list = Query;
    request.grid = DBGrid;
    request.excelTitle = "物业收费明细资料";
    request.summedParts = {"_MONEY", "_NUMBER"};
    request.canEditTemplates = Rights.Add;
    RunPayPrint(this, request);
}
