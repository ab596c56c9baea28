/*
 * Looks up a room's fixed charge item and gives access to its formula and its bill lines.
 * OpenCharge() finds the item by the room of RoomSource and the item name of LineSource; the row
 * left in Query is what the formula button and ShowLines() work on. Both sources must therefore be
 * set before OpenCharge() runs.
 */
#include "payments/ShowRoomPayChargeItemForm.h"

#include "charges/ChargeItemFormula.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXQuery.h"
#include "payments/SelectClientPayMoneyForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const ShownFields kFields{
    {"收费项目", "CHARGE_ITEM_NAME"},   {"收费类别", "CHARGE_TYPE_NAME"},    {"收费周期", "CHARGE_CYCLE"},
    {"计费次数", "CHARGE_MONTH_NUMBER"}, {"起始日期", "CHARGE_START_DATE"},  {"起始表数", "CHARGE_START_DATA"},
    {"终止日期", "CHARGE_END_DATE"},    {"终止表数", "CHARGE_END_DATA"},     {"前次收费起日", "PRIOR_START_DATE"},
    {"前次收费止日", "PRIOR_END_DATE"}, {"收费提醒日期", "CHARGE_AWAKE_DATE"}, {"序号", "CHARGE_ITEM_ORDER"},
    {"用量", "CHARGE_MOVE_DATA"},       {"最小用量", "CHARGE_MIN_NUMBER"},   {"分摊系数", "CHARGE_MODULUS"},
    {"分摊耗损", "CHARGE_WEAR"},        {"合计用量", "CHARGE_SUM_DATA"},     {"收费金额", "CHARGE_MONEY"},
    {"收费说明", "CHARGE_EXPLAIN"},     {"备注", "NOTE"}};

}  // namespace

TShowRoomPayChargeItemForm::TShowRoomPayChargeItemForm(QWidget* owner)
    : TShowChargeRecordForm(owner, "ShowRoomPayChargeItemForm", "物业固定收费显示窗口", kFields)
{
    // These rules are shown as text only; nothing here calculates with them. With 用量 8, 最小用量 10,
    // 分摊耗损 1, 计费次数 2 and a price of 3 they give (10 + 1) × 2 = 22 and 22 × 3 = 66.
    for (const char* text : {"合计用量 = (用量 +分摊耗损) × 计费次数", "收费金额 = 合计用量 × 收费价格",
                             "当 最小用量 大于 用量 时，  合计用量 = (最小用量 +分摊耗损) × 计费次数"})
        FieldGrid->addWidget(new QLabel(text, ClientArea), FieldGrid->rowCount(), 0, 1, 6);
    Button_Exp = AddButton("Button_Exp", "计算公式显示", 0, [this] {
        if (HoldsRecord())
            ShowFormulaOfRow(this, Button_Exp, Query);
    });
}

void TShowRoomPayChargeItemForm::OpenCharge()
{
    Query->CloseData();
    // The LEFT JOIN keeps an item whose charge type is not in the type table; its CHARGE_TYPE_NAME
    // is then null.
    Query->setSql("SELECT A.*, T.CHARGE_TYPE_NAME FROM KX_ROOM_CHARGE_ITEM_TABLE A LEFT JOIN KX_CHARGE_TYPE_TABLE T "
                  "ON T.CHARGE_TYPE_ID = A.CHARGE_TYPE_ID WHERE A.ROOM_RECORD_ID = ? AND A.CHARGE_ITEM_NAME = ? "
                  "ORDER BY A.CHARGE_ITEM_NAME");
    const QString item = SourceText(LineSource, "CHARGE_ITEM_NAME");
    Query->setPositionalParams({SourceText(RoomSource, "ROOM_RECORD_ID"), item});
    Query->OpenData();
    if (!HoldsRecord())
        ShowInfoBox("收费项目: " + item + "\n\r" + "该物业没有该名称的固定收费项目");
}

void TShowRoomPayChargeItemForm::ShowLines()
{
    TSelectClientPayMoneyForm lines(this);
    lines.RoomSource = RoomSource;
    lines.ItemSource = Query;
    lines.AllItems = false;
    lines.ShowModal();
}
