/*
 * Edits the usage bands of one charge item in KX_CHARGE_ITEM_PRICE_TABLE, where the item's record
 * id and START_DATA together address a band. The caller fills ChargeItemRecordId and the item
 * texts first, because FormShow builds the header, the duplicate rule and the select from them. A
 * save passes through QueryBeforePost, which refuses figures that are no numbers or stand in the
 * wrong order. Closing passes through FormCloseQuery, which leaves the chosen loss formula in
 * LossPart for the caller, or shows the stored one to a user without the add right.
 */
#include "charges/SelectChargeItemPriceEditForm.h"

#include "charges/ChargeFormulaTexts.h"
#include "charges/FormulaChoiceDialog.h"
#include "charges/SelectChargeItemCalculateExpForm.h"
#include "framework/StampedInsertRules.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/TypedEntry.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/ChargeFormula.h"
#include "foundation/ChargeFormulaStoredNumber.h"
#include "foundation/Errors.h"
#include "foundation/ModalRunner.h"
#include "foundation/Money.h"
#include "foundation/Refusal.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kTable = "KX_CHARGE_ITEM_PRICE_TABLE";

// Goes through Decimal so that the item's minimum is written in the refusal by the same toString
// as the typed start beside it.
QString shortest(const QString& text) { return QString::fromStdString(MoneyTextToDecimal(text).toString()); }

}  // namespace

TSelectChargeItemPriceEditForm::TSelectChargeItemPriceEditForm(QWidget* owner) : TKXAppPopForm(owner)
{
    setObjectName("SelectChargeItemPriceEditForm");
    setWindowTitle("按用量分段定价录入编辑窗口");
    resize(620, 420);
    for (QPushButton* hidden : {button_find, Button_Print, button_Ok})
        hidden->hide();

    Query->SetTableName(kTable);
    Query->KEY_FIELD_NAME = "START_DATA";
    const QString columns = "CHARGE_ITEM_RECORD_ID, START_DATA, END_DATA, CHARGE_PRICE, NOTE, CREATE_NAME, CREATE_DATE";
    UpdateSQL1.insertSql = QString("INSERT INTO %1 (%2) VALUES (:CHARGE_ITEM_RECORD_ID, :START_DATA, :END_DATA, "
                                   ":CHARGE_PRICE, :NOTE, :CREATE_NAME, :CREATE_DATE)")
                               .arg(kTable, columns);
    // START_DATA is part of the key and can itself be edited, so the row is found by its OLD_
    // values: a band moved from 10 to 20 is still looked up under 10. The item id and the create
    // stamps are left out of SET and stay as inserted.
    UpdateSQL1.modifySql = QString("UPDATE %1 SET START_DATA = :START_DATA, END_DATA = :END_DATA, CHARGE_PRICE = "
                                   ":CHARGE_PRICE, NOTE = :NOTE, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE "
                                   "WHERE CHARGE_ITEM_RECORD_ID = :OLD_CHARGE_ITEM_RECORD_ID AND START_DATA = :OLD_START_DATA")
                               .arg(kTable);
    UpdateSQL1.deleteSql = QString("DELETE FROM %1 WHERE CHARGE_ITEM_RECORD_ID = :OLD_CHARGE_ITEM_RECORD_ID AND "
                                   "START_DATA = :OLD_START_DATA")
                               .arg(kTable);
    // Ties the save of a band to its item's row in KX_CHARGE_ITEM_TABLE; the text is what the user
    // reads when another user has deleted that item meanwhile.
    UpdateSQL1.owners = {DeclaredOwnerHold(kTable, "KX_CHARGE_ITEM_TABLE", "该收费项目已被其它用户删除，不能保存分段定价")};
    Query->beforePost = [this](TDataSet&) { QueryBeforePost(); };

    HeaderLabel = new QLabel(ClientArea);
    HeaderLabel->setObjectName("HeaderLabel");
    auto* fields = new QFormLayout;
    auto edit = [this, fields](const char* name, const char* field, const char* caption) {
        auto* control = new TKXDBEdit(ClientArea);
        control->setObjectName(name);
        control->SetDataField(field);
        control->SetDataSource(DS);
        fields->addRow(QString::fromUtf8(caption), control);
        return control;
    };
    KXDBEdit1 = edit("KXDBEdit1", "START_DATA", "用量大于");
    KXDBEdit2 = edit("KXDBEdit2", "END_DATA", "小于等于");
    KXDBEdit3 = edit("KXDBEdit3", "CHARGE_PRICE", "收费价格");
    KXDBEdit4 = edit("KXDBEdit4", "NOTE", "备注");
    auto* layout = static_cast<QVBoxLayout*>(ClientArea->layout());
    layout->insertWidget(0, HeaderLabel);
    layout->insertLayout(1, fields);
}

void TSelectChargeItemPriceEditForm::FormShow()
{
    HeaderLabel->setText(QString("收费名称：%1    收费说明：%2    金额单价：%3    最小用量：%4")
                             .arg(ItemName, ItemExplain, ItemPrice, ItemMinNumber));
    auto fields = std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        DescribedField("START_DATA", "用量大于", "N", true), DescribedField("END_DATA", "小于等于", "N"),
        DescribedField("CHARGE_PRICE", "收费价格", "N", true), DescribedField("NOTE", "备注", "C"),
        DescribedField("CREATE_NAME", "建档人员", "C"), DescribedField("CREATE_DATE", "建档日期", "D"),
        DescribedField("EDIT_NAME", "修改人员", "C"), DescribedField("EDIT_DATE", "修改日期", "D"),
        DescribedField("CHARGE_ITEM_RECORD_ID", "", "C")});
    // The width goes to whichever field is last, so CHARGE_ITEM_RECORD_ID has to stay at the end
    // of the list. The query and the grid share this one list.
    fields->back().DisplayWidth = -2;
    Query->SetFieldsData(fields);
    DBGrid->SetFieldsData(fields);
    TCheckData sameStart = MustNotExistRule(kTable, {"START_DATA", "CHARGE_ITEM_RECORD_ID"},
                                            "数据重复,重新输入\"用量大于\"数据");
    // Fields[0] is START_DATA because the rule names it first; it is typed "N" as in its field
    // description. Swapping the two names in the rule would type the item id instead.
    sameStart.Fields[0].ValueType = "N";
    sameStart.NoRegenerate = true;
    Query->SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{sameStart}));
    Query->SetActiveControl("KXDBEdit1");
    Query->setSql(QString("SELECT * FROM %1 WHERE CHARGE_ITEM_RECORD_ID = ? ORDER BY START_DATA").arg(kTable));
    Query->setPositionalParams({ChargeItemRecordId});
    Query->OpenData();
    TKXAppPopForm::FormShow();
}

// Proposes the new band's start from the last row, which has the highest start because the select
// orders by START_DATA. With bands 0 to 100 and 100 to 200, the new one begins at 200. The end is
// read before the base's add changes the query's state.
void TSelectChargeItemPriceEditForm::button_addClick()
{
    RequireAddRight();
    // A new band starts where the last one ends.
    QVariant lastEnd;
    const int endColumn = Query->fieldIndex("END_DATA");
    if (Query->recordCount() > 0 && endColumn >= 0)
        lastEnd = Query->cellValue(Query->recordCount() - 1, endColumn);
    TInsertData owner;
    owner.FieldName = "CHARGE_ITEM_RECORD_ID";
    owner.Kind = "A";
    owner.Value = ChargeItemRecordId;
    // The item id comes from the form and not from the user, and CHARGE_ITEM_RECORD_ID has no edit
    // control here.
    SetInsertRulesWithStamps(*Query, {owner});
    TKXAppPopForm::button_addClick();
    // The start is written only if the base's add really ended in insert state. With no earlier
    // band, or an empty last end, the field is left as the add made it.
    if (Query->state() == DataSetState::Insert && !lastEnd.isNull())
        Query->fieldByName("START_DATA").setValue(
            QString::fromStdString(chargeformula::StoredNumber(lastEnd, chargeformula::kBandScale).toString()));
}

// Runs before each post. The checks depend on Refuse not returning, since the figures are
// dereferenced right after their own check. An end of 0 passes as an open band; otherwise, with a
// start of 100, an end of 100 is refused and 101 passes.
void TSelectChargeItemPriceEditForm::QueryBeforePost()
{
    // The band's figures as typed, read whole: one that is no number is named before any is compared.
    const QString startText = Query->fieldByName("START_DATA").asString();
    const std::optional<Decimal> start = TypedFigure(startText);
    if (!start)
        Refuse(Query->connectionName, ValueFaultText(ValueFault::NotANumber, "用量大于"), [this] { KXDBEdit1->setFocus(); });
    const std::optional<Decimal> end = TypedFigure(Query->fieldByName("END_DATA").asString());
    if (!end)
        Refuse(Query->connectionName, ValueFaultText(ValueFault::NotANumber, "小于等于"), [this] { KXDBEdit2->setFocus(); });
    // The item's own minimum is a figure the program drew.
    const Decimal minimum = MoneyTextToDecimal(ItemMinNumber);
    // A minimum of 0 switches this check off. With a minimum of 5, a start of 0 is refused and a
    // start of 5 passes.
    if (!minimum.isZero() && *start < minimum)
        Refuse(Query->connectionName,
               "最小用量:" + shortest(ItemMinNumber) + "\r\n" + "起始用量:" + QString::fromStdString(start->toString()) +
                   "\r\n" + "最小用量不能大于起始用量",
               [this] { KXDBEdit1->setFocus(); });
    // A closed band that ends at or below its start would take money off the bands before it.
    if (!end->isZero() && *end <= *start)
        Refuse(Query->connectionName, "\"小于等于\"数据必须大于\"用量大于\"数据,或者为0",
               [this] { KXDBEdit2->setFocus(); });
}

bool TSelectChargeItemPriceEditForm::FormCloseQuery()
{
    // The base decides first, so no loss question appears for a window that is going to stay open.
    if (!TKXAppPopForm::FormCloseQuery())
        return false;
    if (m_lossAsked)
        return true;
    // Set before the dialogs run, so a later close of the same form object neither asks again nor
    // overwrites LossPart.
    m_lossAsked = true;
    if (Rights.Add) {
        // An item without bands gets no question, and LossPart goes back to the caller unchanged.
        if (Query->GetActive() && !Query->isEmpty()) {
            TDefineSelectWearFieldForm wear(this);
            bool isCode = false;
            // A LossPart that is empty or not numeric reads as 0 here.
            wear.SetCurrentCode(LossPart.toInt(&isCode));
            // Leaving the dialog without accepting clears LossPart; it does not keep the former
            // code.
            LossPart = RunModal(wear) == QDialog::Accepted ? QString::number(wear.ChosenCode()) : QString();
        }
        return true;
    }
    const QString stored = CalculateExpText(SelectFirstValue(
        kMainDatabaseName, "SELECT CALCULATE_EXP FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = ?", {ItemName}));
    // Without a loss code in the stored formula there is nothing to show, and the window closes at
    // once.
    if (LossCodeOf(stored) != 0) {
        TSelectChargeItemCalculateExpForm viewer(this);
        // The band code is put in front of the stored loss part, so the viewer shows band pricing
        // whatever charge code the stored formula begins with.
        viewer.SetCalculateExp(QString::number(kChargeByBands) + LossPartOf(stored));
        RunModal(viewer);
    }
    return true;
}
