/*
 * Collects the parameters of a batch run, starts the generation and keeps the parameters for next
 * time. On showing, the stored set fills the boxes and stays in m_read; edited() turns the boxes
 * back into a set, and done() stores it when it differs from m_read. The generate button checks
 * first that the typed values can be read, then that they make a run, and closes the window
 * through accept(), which passes through done() too. The caller sets project, rounding and right
 * before showing, and reads RanMonth and RanItem after acceptance.
 */
#include "receivables/EditChargeBatchForm.h"

#include "charges/SelectChargeItemCalculateExpForm.h"
#include "charges/SelectChargeItemEditForm.h"
#include "component/dialog/DateForm.h"
#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXEdit.h"
#include "component/edit/TypedEntry.h"
#include "foundation/ChargeFormula.h"
#include "foundation/KeyText.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/Money.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TaskProgress.h"
#include "framework/ErrorReport.h"
#include "framework/KXQuery.h"
#include "receivables/BatchParameterStore.h"
#include "charges/SelectMonthForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {

const char* const kNotes[] = {
    "1.应收费用批量生成是依据物业的固定收费项目里的数据生成各物业的收费金额。",
    "2.分摊系数、分摊耗损、数收费价格、收费说明 可以不输入，如果不输入就依据固定收费项目里的分摊系数、分摊耗损、收费价格、收费说明。",
    "3.生成的应收费用里的收费的价格、收费的用量都是取自物业的固定收费项目里。",
    "4.如果物业的固定收费项目里没有要生成的物业收费项目就不生成该物业的该项费用。",
    "5.如果收费项目是计量仪表数据，如电费、水费等，起始日期、终止日期、计费次数都以固定收费项目里为准。",
    "6.如果物业应收费用里有已经审核的该年月、该费用项目有就不重新生成该物业的该年月、该费用项目。",
    "合计用量 = (用量 +分摊耗损) × 计费次数",
    "收费金额 = 合计用量 × 收费价格",
};

constexpr const char* kParameterTable = "KX_CLIENT_BATCH_OUGHT_MONEY_TABLE";

// Ties a box to the name used when its value is refused and to the column that limits it. The box
// is borrowed from the form.
struct TypedText {
    QLineEdit* box;
    const char* caption;
    ValueColumn column;
};

// Used for the length limit while typing and again for the check before a run, so both keep to the
// same widths. The note takes its limit from the parameter table alone, the other texts from
// BatchTextColumn.
std::vector<TypedText> typedTextsOf(const TEditChargeBatchForm& form)
{
    return {{form.KXDBComboEdit3, "费用年月", BatchTextColumn("CHARGE_MONTH")},
            {form.KXDBComboEdit13, "收费项目", BatchTextColumn("CHARGE_ITEM_NAME")},
            {form.KXDBEdit1, "收费说明", BatchTextColumn("CHARGE_EXPLAIN")},
            {form.KXDBEdit18, "备注", KnownColumn(kParameterTable, "NOTE")}};
}

struct TypedDate {
    QLineEdit* box;
    const char* caption;
};

// Dates need no column, since the check is only whether they are real dates.
std::vector<TypedDate> typedDatesOf(const TEditChargeBatchForm& form)
{
    return {{form.KXDBComboEdit6, "起始日期"}, {form.KXDBComboEdit14, "终止日期"}, {form.KXDBComboEdit2, "交费期限"}};
}

std::vector<TypedText> typedNumbersOf(const TEditChargeBatchForm& form)
{
    return {{form.KXDBEdit13, "计费次数", KnownColumn(kParameterTable, "CHARGE_MONTH_NUMBER")},
            {form.KXDBEdit83, "收费价格", KnownColumn(kParameterTable, "CHARGE_PRICE")},
            {form.KXDBEdit7, "分摊系数", KnownColumn(kParameterTable, "CHARGE_MODULUS")},
            {form.KXDBEdit82, "分摊耗损", KnownColumn(kParameterTable, "CHARGE_WEAR")}};
}

}  // namespace

TEditChargeBatchForm::TEditChargeBatchForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("EditChargeBatchForm");
    setWindowTitle("应收费用批量生成窗口");
    const auto comboEdit = [this](const char* name) {
        auto* box = new TKXComboEdit(this);
        box->setObjectName(name);
        return box;
    };
    const auto edit = [this](const char* name, bool number) {
        auto* box = new TKXEdit(this);
        box->setObjectName(name);
        if (number)
            box->SetEditType(etFloat);
        return box;
    };
    KXDBComboEdit3 = comboEdit("KXDBComboEdit3");
    KXDBComboEdit13 = comboEdit("KXDBComboEdit13");
    KXDBComboEdit6 = comboEdit("KXDBComboEdit6");
    KXDBComboEdit14 = comboEdit("KXDBComboEdit14");
    KXDBEdit13 = edit("KXDBEdit13", true);
    // The count cannot be typed here. It comes from the stored parameters, and button_CheckClick
    // writes 1 into it when it is zero.
    KXDBEdit13->setReadOnly(true);
    KXDBComboEdit2 = comboEdit("KXDBComboEdit2");
    KXDBEdit83 = edit("KXDBEdit83", true);
    KXDBEdit1 = edit("KXDBEdit1", false);
    KXDBEdit7 = edit("KXDBEdit7", true);
    KXDBEdit82 = edit("KXDBEdit82", true);
    KXDBEdit18 = edit("KXDBEdit18", false);
    // Has to come after the boxes are created, because typedTextsOf copies their pointers.
    for (const TypedText& text : typedTextsOf(*this))
        LimitGbkBytes(text.box, text.column.width);

    connect(KXDBComboEdit3, &TKXCustomComboEdit::ButtonClick, this, [this] {
        // Without a picked month the box keeps its text.
        if (const auto month = PickChargeMonth(KXDBComboEdit3->text(), this))
            KXDBComboEdit3->setText(*month);
    });
    connect(KXDBComboEdit13, &TKXCustomComboEdit::ButtonClick, this, [this] { pickItem(); });
    // The box is captured by value, so each button fills its own date; a reference to the loop
    // variable would be dangling by the time of the click.
    for (TKXComboEdit* box : {KXDBComboEdit6, KXDBComboEdit14, KXDBComboEdit2})
        connect(box, &TKXCustomComboEdit::ButtonClick, this, [this, box] { pickDate(box); });

    auto* fields = new QFormLayout;
    fields->addRow("费用年月", KXDBComboEdit3);
    fields->addRow("收费项目", KXDBComboEdit13);
    fields->addRow("起始日期", KXDBComboEdit6);
    fields->addRow("终止日期", KXDBComboEdit14);
    fields->addRow("计费次数", KXDBEdit13);
    fields->addRow("交费期限", KXDBComboEdit2);
    fields->addRow("收费价格", KXDBEdit83);
    fields->addRow("收费说明", KXDBEdit1);
    fields->addRow("分摊系数", KXDBEdit7);
    fields->addRow("分摊耗损", KXDBEdit82);
    fields->addRow("备注", KXDBEdit18);
    auto* notes = new QVBoxLayout;
    for (const char* note : kNotes) {
        auto* label = new QLabel(note, this);
        label->setWordWrap(true);
        notes->addWidget(label);
    }
    button_Check = new QPushButton("批量生成", this);
    button_Check->setObjectName("button_Check");
    Button_Exp = new QPushButton("计算公式显示", this);
    Button_Exp->setObjectName("Button_Exp");
    button_close = new QPushButton("关闭", this);
    button_close->setObjectName("button_close");
    // Qt does not support exceptions leaving a slot, so a failure of the run is reported here
    // instead of passing into the event loop.
    connect(button_Check, &QPushButton::clicked, this, [this] {
        try {
            button_CheckClick();
        } catch (...) {
            ReportException(this, std::current_exception());
        }
    });
    connect(Button_Exp, &QPushButton::clicked, this, [this] { Button_ExpClick(); });
    // Closing this way still goes through done(), so changed parameters are stored without a run.
    connect(button_close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {button_Check, Button_Exp, button_close})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(notes, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

TEditChargeBatchForm::~TEditChargeBatchForm() = default;

void TEditChargeBatchForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // This snapshot is what done() compares with. If the read throws, m_read stays empty on a
    // first showing and done() then writes nothing.
    m_read = std::make_unique<StoredBatchParameters>(ReadBatchParameters(kMainDatabaseName));
    showParameters(*m_read);
}

void TEditChargeBatchForm::showParameters(const StoredBatchParameters& p)
{
    KXDBComboEdit3->setText(p.values.month);
    KXDBComboEdit13->setText(p.values.chargeItemName);
    KXDBComboEdit6->setText(p.values.startDate);
    KXDBComboEdit14->setText(p.values.endDate);
    KXDBEdit13->setText(p.values.count);
    KXDBComboEdit2->setText(p.values.limitDate);
    KXDBEdit83->setText(p.values.price);
    KXDBEdit1->setText(p.values.explain);
    KXDBEdit7->setText(p.values.modulus);
    KXDBEdit82->setText(p.values.loss);
    KXDBEdit18->setText(p.note);
    // The charge type has no box of its own, so it is carried in a member beside the item name.
    m_chargeTypeId = p.chargeTypeId;
}

// Not just a read of the boxes: when an item is given and its type is not known, this queries the
// catalogue, so it can fail like any database call.
StoredBatchParameters TEditChargeBatchForm::edited() const
{
    StoredBatchParameters p;
    // The texts are matched to the members by position. They all have the same type, so the
    // compiler would not notice two of them being swapped.
    p.values = TrimmedBatchKeys({KXDBComboEdit3->text(), KXDBComboEdit13->text(), KXDBComboEdit6->text(),
                                 KXDBComboEdit14->text(), KXDBEdit13->text(), KXDBComboEdit2->text(),
                                 KXDBEdit83->text(), KXDBEdit1->text(), KXDBEdit7->text(), KXDBEdit82->text()});
    p.chargeTypeId = m_chargeTypeId;
    // An item typed rather than picked takes its catalogue type.
    if (p.chargeTypeId.isEmpty() && !p.values.chargeItemName.isEmpty())
        p.chargeTypeId =
            SelectFirstValue(kMainDatabaseName,
                             "SELECT CHARGE_TYPE_ID FROM KX_CHARGE_ITEM_TABLE WHERE " + TrimmedKeySql("CHARGE_ITEM_NAME") + " = ?",
                             {p.values.chargeItemName})
                .toString();
    p.note = KXDBEdit18->text();
    return p;
}

void TEditChargeBatchForm::pickItem()
{
    // A picker lent by the caller is used as it is. Otherwise one is made on the first pick and
    // reused; m_ownPicker owns it and ChargeItemPicker only points to it.
    if (!ChargeItemPicker) {
        m_ownPicker = std::make_unique<TSelectChargeItemEditForm>();
        ChargeItemPicker = m_ownPicker.get();
    }
    ForceFocus(ChargeItemPicker);
    if (RunModal(*ChargeItemPicker) != QDialog::Accepted)
        return;
    KXDBComboEdit13->setText(ChargeItemPicker->Query->fieldByName("CHARGE_ITEM_NAME").asString());
    // Name and type are taken from the same picked row, which spares edited() the catalogue
    // lookup.
    m_chargeTypeId = ChargeItemPicker->Query->fieldByName("CHARGE_TYPE_ID").asString();
}

void TEditChargeBatchForm::pickDate(TKXComboEdit* box)
{
    const QString date = PickDate(box->text(), GServerDate);
    // An empty result leaves the earlier date in place.
    if (!date.isEmpty())
        box->setText(date);
}

void TEditChargeBatchForm::Button_ExpClick()
{
    Decimal minimum, modulus;
    // The formula is looked up by the item in the box, picked or typed, and without a room.
    const QString formula = ReadChargeFormula(minimum, modulus, KXDBComboEdit13->text(), {});
    if (!HasChargeFormula(formula)) {
        ShowInfoBox("该物业收费项目没有计算公式");
        return;
    }
    Button_Exp->setEnabled(false);
    TSelectChargeItemCalculateExpForm viewer(this);
    viewer.SetCalculateExp(formula);
    RunModal(viewer);
    Button_Exp->setEnabled(true);
}

bool TEditChargeBatchForm::typedValuesFit()
{
    // One collector takes all the boxes, and accepted() gives the verdict at the end. Texts are
    // entered first, then dates, then numbers, which decides the box that is named when several
    // are wrong.
    TTypedEntry typed;
    for (const TypedText& text : typedTextsOf(*this))
        typed.text(text.box, text.caption, text.column);
    for (const TypedDate& date : typedDatesOf(*this))
        typed.date(date.box, date.caption);
    for (const TypedText& number : typedNumbersOf(*this))
        typed.number(number.box, number.caption, number.column);
    return typed.accepted();
}

void TEditChargeBatchForm::button_CheckClick()
{
    if (!typedValuesFit())
        return;
    // From here on the run uses this trimmed copy and not the boxes, so a later change to a value
    // must be made in p too.
    BatchParameters p = edited().values;
    const QString problem = BatchParameterProblem(p);
    if (!problem.isEmpty()) {
        ShowInfoBox(problem);
        // The focus goes to the first empty box among month, item and start date. With month and
        // item filled and no start date it goes to 起始日期; when all three are filled, it goes to the
        // end date, whatever the problem is.
        TKXComboEdit* focus = p.month.trimmed().isEmpty()            ? KXDBComboEdit3
                              : p.chargeItemName.trimmed().isEmpty() ? KXDBComboEdit13
                              : p.startDate.trimmed().isEmpty()      ? KXDBComboEdit6
                                                                     : KXDBComboEdit14;
        focus->setFocus();
        return;
    }
    // A run counts at least once. The 1 is written to the box so that done() stores it, and to p
    // so that this run uses it.
    if (BatchNumber(p.count, "CHARGE_MONTH_NUMBER").isZero()) {
        KXDBEdit13->setText("1");
        p.count = "1";
    }
    std::optional<BatchOutcome> outcome;
    try {
        // Declared inside the try, so the progress display is destroyed before the catch block
        // shows its message.
        TBusyIndicator busy("正在统计.....", true);
        outcome = GenerateBatchReceivables(p, RoomTypeId, RoomTypeName, {Decimals, RoundMode}, kMainDatabaseName,
                                           [&busy](int row, int rows) { busy.step(row, rows); }, WriteRight);
    } catch (...) {
        // Nothing of the run was kept.
        ShowInfoBox("应收费用生成过程发生错误");
        // Passed on to the handler of the button click, which reports the cause. The window stays
        // open with its values.
        throw;
    }
    // No outcome means the run did not take place: no success is shown, and the window stays open.
    if (!outcome)
        return;
    // With 12 written and 3 skipped, the message gives both numbers; the second part is left out
    // when nothing was skipped.
    QString done = QString("应收费用批量生成完成，共生成 %1 条应收费用").arg(outcome->written);
    if (outcome->skipped > 0)
        done += QString("，%1 条已审核的应收费用没有改变").arg(outcome->skipped);
    if (!outcome->unpricedRooms.isEmpty())
        done += "\r\n下列物业的用量是零，没有计算收费金额：\r\n" + outcome->unpricedRooms.join("\r\n");
    ShowSuccessBox(done);
    // The trimmed values are handed back, because the caller compares them with trimmed columns.
    // They are set before accept(), which ends the modal call.
    RanMonth = p.month;
    RanItem = p.chargeItemName;
    accept();
}

void TEditChargeBatchForm::done(int result)
{
    // The parameters are kept for the next run once period and item are given, and only as
    // values read whole: a box that does not read is said by name and nothing is kept.
    const StoredBatchParameters now = edited();
    // The typed check stands last because it shows a message: closing with unchanged parameters,
    // or without month or item, never brings one up.
    if (!now.values.month.trimmed().isEmpty() && !now.values.chargeItemName.trimmed().isEmpty() && m_read && !(now == *m_read)
        && typedValuesFit()) {
        try {
            // A refusal is shown, but the window closes all the same.
            if (const QString refusal = WriteBatchParameters(*m_read, now, kMainDatabaseName); !refusal.isEmpty())
                ShowInfoBox(refusal);
        } catch (...) {
            // A failed write is reported and goes no further; otherwise QDialog::done would be
            // skipped and the window could not close.
            ReportException(this, std::current_exception());
        }
    }
    QDialog::done(result);
}
