/*
 * Looks up the receivable named by the bill line and shows it with its status on a coloured panel.
 * The shared base calls OpenCharge on showing; that reopens Query and then repaints the panel from
 * it. The button leads to a modal list that reads the same Query.
 */
#include "payments/ShowClientOughtChargeItemForm.h"

#include "foundation/SqlHelpers.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "payments/SelectClientPayMoneyOughtForm.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace {

const ShownFields kFields{
    {"费用年月", "CHARGE_MONTH"},      {"租户名称", "CLIENT_NAME"},       {"收费项目", "CHARGE_ITEM_NAME"},
    {"收费类别", "CHARGE_TYPE_NAME"},  {"起始日期", "CHARGE_START_DATE"}, {"起始表数", "CHARGE_START_DATA"},
    {"终止日期", "CHARGE_END_DATE"},   {"终止表数", "CHARGE_END_DATA"},   {"用量", "CHARGE_MOVE_DATA"},
    {"分摊耗损", "CHARGE_WEAR"},       {"计费次数", "CHARGE_MONTH_NUMBER"}, {"最小用量", "CHARGE_MIN_NUMBER"},
    {"合计用量", "CHARGE_SUM_DATA"},   {"收费价格", "CHARGE_PRICE"},      {"收费金额", "CHARGE_MONEY"},
    {"已交金额", "CHARGE_PAY_MONEY"},  {"未交金额", "CHARGE_OWE_MONEY"},  {"交费期限", "CHARGE_LIMIT_DATE"},
    {"收费说明", "CHARGE_EXPLAIN"},    {"备注", "NOTE"}};

}  // namespace

TShowClientOughtChargeItemForm::TShowClientOughtChargeItemForm(QWidget* owner)
    : TShowChargeRecordForm(owner, "ShowClientOughtChargeItemForm", "物业应收费用显示窗口", kFields)
{
    StatusPanel = new QLabel(ClientArea);
    StatusPanel->setObjectName("StatusPanel");
    StatusPanel->setAlignment(Qt::AlignCenter);
    StatusPanel->setAutoFillBackground(true);
    StatusPanel->setMinimumWidth(120);
    // The base constructor has already filled FieldGrid, so rowCount() is the first free row and
    // the panel lands beneath the fields.
    FieldGrid->addWidget(StatusPanel, FieldGrid->rowCount(), 0, 1, 2);
}

void TShowClientOughtChargeItemForm::OpenCharge()
{
    Query->CloseData();
    // The receivable has to match both the room and the line's id. The LEFT JOIN keeps a
    // receivable whose charge type is no longer stored; its type name is then NULL.
    Query->setSql("SELECT A.*, T.CHARGE_TYPE_NAME FROM KX_CLIENT_OUGHT_MONEY_TABLE A LEFT JOIN KX_CHARGE_TYPE_TABLE T "
                  "ON T.CHARGE_TYPE_ID = A.CHARGE_TYPE_ID WHERE A.ROOM_RECORD_ID = ? AND A.CHARGE_OUGHT_ID = ? "
                  "ORDER BY A.CHARGE_MONTH, A.CHARGE_ITEM_NAME");
    Query->setPositionalParams({SourceText(RoomSource, "ROOM_RECORD_ID"), SourceText(LineSource, "CHARGE_OUGHT_ID")});
    Query->OpenData();
    ShowOughtStatus();
}

void TShowClientOughtChargeItemForm::ShowOughtStatus()
{
    const QString status = HoldsRecord() ? Query->fieldByName("STATUS").asString() : QString();
    StatusPanel->setText(status);
    QPalette palette = StatusPanel->palette();
    // The other colour comes from the application's palette, not the panel's own, so red left by
    // an earlier record is cleared. With no record the status is empty and takes this branch too.
    palette.setColor(QPalette::Window, status == "未审核" ? QColor(Qt::red) : QApplication::palette().color(QPalette::Button));
    StatusPanel->setPalette(palette);
}

void TShowClientOughtChargeItemForm::ShowLines()
{
    // The list borrows RoomSource and Query by pointer. ShowModal returns before either can go,
    // and Query must stay open on this record meanwhile.
    TSelectClientPayMoneyOughtForm lines(this);
    lines.RoomSource = RoomSource;
    lines.OughtSource = Query;
    lines.ShowModal();
}
