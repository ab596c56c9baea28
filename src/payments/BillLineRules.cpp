/*
 * Recalculates the edited bill line from its text fields and writes the results back as text.
 * fieldChanged() picks the step by field: readings give the usage, priceItem() prices through
 * PriceCharge(), and pricePayment() ends the chain with the sums. Figures are optional throughout:
 * nullopt stands for one that does not read, and setFigure() writes it as a blank. remember() or
 * forget() has to set the item's formula before pricing, and prepareForSave() belongs just before
 * storing.
 */
#include "payments/BillLineRules.h"

#include "foundation/ChargeFormula.h"
#include "foundation/DecimalText.h"
#include "foundation/Money.h"
#include "foundation/schema/UniqueKeys.h"
#include "framework/KXQuery.h"

namespace {

QString shortest(const Decimal& value) { return QString::fromStdString(value.toString()); }

}  // namespace

QString BillLineRules::text(const char* field) const { return m_lines.fieldByName(field).asString(); }

void BillLineRules::set(const char* field, const QString& value)
{
    if (m_lines.fieldByName(field).asString() != value)
        m_lines.fieldByName(field).setAsString(value);
}

std::optional<Decimal> BillLineRules::figure(const char* field) const
{
    const QString typed = text(field);
    if (!typed.trimmed().isEmpty())
        return ReadTypedNumber(typed);
    // A blank counts 0, unless the rules left it blank for a figure they could not work out.
    return leftBlank(field) ? std::nullopt : std::optional<Decimal>(Decimal());
}

// This and figure() call each other, but only upstream: priced figures ask the item's inputs, the
// loss asks the usage, the usage asks the two readings, and a blank reading is simply 0. So with a
// start of "12x" the blank usage is no figure rather than 0, and neither is an amount left blank
// because of it.
bool BillLineRules::leftBlank(const char* name) const
{
    const QLatin1StringView field(name);
    if (field == "CHARGE_MOVE_DATA")
        return !figure("CHARGE_START_DATA") || !figure("CHARGE_END_DATA");
    if (field == "CHARGE_WEAR")
        return lossFollowsUsage() && !figure("CHARGE_MOVE_DATA");
    const bool priced = field == "CHARGE_SUM_DATA" || field == "CHARGE_MONEY" || field == "CHARGE_OWE_MONEY" ||
                        field == "CURRENTLY_PAY_MONEY";
    return priced && !paysReceivable() && !itemReads();
}

bool BillLineRules::lossFollowsUsage() const
{
    const int code = CodesOf(m_formula).loss;
    return code == kLossSharedByTotalMeter || code == kLossUsageTimesModulus;
}

void BillLineRules::setFigure(const char* field, const std::optional<Decimal>& value)
{
    if (!value) {
        set(field, {});
        return;
    }
    // A text that reads as the figure already stays as typed ("1." while a point is typed).
    const QString typed = text(field);
    // A blank can read as 0, so it is tested apart; otherwise a worked-out 0 would not be written
    // into an empty box.
    if (typed.trimmed().isEmpty() || figure(field) != value)
        set(field, shortest(*value));
}

bool BillLineRules::itemReads() const
{
    for (const char* field :
         {"CHARGE_MOVE_DATA", "CHARGE_MIN_NUMBER", "CHARGE_WEAR", "CHARGE_MONTH_NUMBER", "CHARGE_PRICE"})
        if (!figure(field))
            return false;
    return true;
}

bool BillLineRules::paysReceivable() const { return !text("CHARGE_OUGHT_ID").trimmed().isEmpty(); }

void BillLineRules::remember(const QString& formula, const QString& coefficient)
{
    m_formula = formula;
    m_coefficient = coefficient.isEmpty() ? QString("0") : coefficient;
}

void BillLineRules::forget()
{
    m_formula.clear();
    m_coefficient = "0";
}

// The bands are read once per item name and kept until another name needs its own; the returned
// pointer is good only until then. An item not charged by bands gives nullptr.
const ChargeBands* BillLineRules::bands()
{
    if (!HasChargeFormula(m_formula) || ComputedChargeCode(m_formula) != kChargeByBands)
        return nullptr;
    const QString item = text("CHARGE_ITEM_NAME");
    if (!m_bands || m_bandsItem != item) {
        m_bands = ReadChargeBands(item);
        m_bandsItem = item;
    }
    return &*m_bands;
}

void BillLineRules::fieldChanged(const QString& field)
{
    if (!m_lines.isEditing())
        return;
    const QString name = field.toUpper();
    if (name == "CHARGE_START_DATA" || name == "CHARGE_END_DATA") {
        const std::optional<Decimal> start = figure("CHARGE_START_DATA");
        const std::optional<Decimal> end = figure("CHARGE_END_DATA");
        // Readings of 120 and 150 give a usage of 30. A line that pays a receivable gets the usage
        // but keeps its amounts.
        setFigure("CHARGE_MOVE_DATA", start && end ? std::optional<Decimal>(*end - *start) : std::nullopt);
        if (!paysReceivable())
            priceItem();
        return;
    }
    if (paysReceivable()) {
        pricePayment();
        return;
    }
    if (name == "CHARGE_MOVE_DATA" || name == "CHARGE_WEAR" || name == "CHARGE_MONTH_NUMBER" ||
        name == "CHARGE_MIN_NUMBER" || name == "CHARGE_PRICE") {
        priceItem();
        return;
    }
    if (name == "CHARGE_SUM_DATA") {
        // A typed total is priced as it stands.
        const std::optional<Decimal> total = figure("CHARGE_SUM_DATA");
        const std::optional<Decimal> price = figure("CHARGE_PRICE");
        // A total of 30 at a price of 2.5 gives 75 before rounding, which moves on to the amount
        // owed and the amount paid now. Each branch below starts one step lower, so a typed value
        // is not overwritten from above.
        setFigure("CHARGE_MONEY", total && price ? std::optional<Decimal>(RoundMoney(*total * *price, rounding))
                                                 : std::nullopt);
        set("CHARGE_OWE_MONEY", text("CHARGE_MONEY"));
        set("CURRENTLY_PAY_MONEY", text("CHARGE_OWE_MONEY"));
    } else if (name == "CHARGE_MONEY") {
        set("CHARGE_OWE_MONEY", text("CHARGE_MONEY"));
        set("CURRENTLY_PAY_MONEY", text("CHARGE_OWE_MONEY"));
    } else if (name == "CHARGE_OWE_MONEY") {
        set("CURRENTLY_PAY_MONEY", text("CHARGE_OWE_MONEY"));
    }
    pricePayment();
}

void BillLineRules::priceItem()
{
    if (!m_lines.isEditing() || paysReceivable())
        return;
    if (!itemReads()) {
        // Nothing is worked out from a figure that does not read: what follows from it is blank.
        if (lossFollowsUsage() && !figure("CHARGE_MOVE_DATA"))
            set("CHARGE_WEAR", {});
        // With CURRENTLY_PAY_MONEY blank and the item unreadable, leftBlank() makes pricePayment()
        // blank both sums too.
        for (const char* derived : {"CHARGE_SUM_DATA", "CHARGE_MONEY", "CHARGE_OWE_MONEY", "CURRENTLY_PAY_MONEY"})
            set(derived, {});
        pricePayment();
        return;
    }
    ChargeRecord record;
    record.formula = m_formula;
    // The dereferences rely on itemReads() having just found all five figures.
    record.usage = *figure("CHARGE_MOVE_DATA");
    record.minimum = *figure("CHARGE_MIN_NUMBER");
    record.coefficient = MoneyTextToDecimal(m_coefficient);
    record.loss = *figure("CHARGE_WEAR");
    record.count = *figure("CHARGE_MONTH_NUMBER");
    record.price = *figure("CHARGE_PRICE");
    record.bands = bands();
    const ChargeFigures figures = PriceCharge(record, rounding);
    setFigure("CHARGE_WEAR", figures.loss);
    setFigure("CHARGE_SUM_DATA", figures.total);
    setFigure("CHARGE_MONEY", figures.amount);
    set("CHARGE_OWE_MONEY", text("CHARGE_MONEY"));
    set("CURRENTLY_PAY_MONEY", text("CHARGE_OWE_MONEY"));
    pricePayment();
}

void BillLineRules::pricePayment()
{
    if (!m_lines.isEditing())
        return;
    const std::optional<Decimal> paid = figure("CURRENTLY_PAY_MONEY");
    const std::optional<Decimal> fee = figure("CHARGE_AMERCEF_MONEY");
    const std::optional<Decimal> reduction = figure("CHARGE_REDUCTION_MONEY");
    // Paying 100 with a late fee of 5 and a reduction of 10 gives 105 and 95 before rounding. An
    // unreadable reduction blanks only the second figure.
    const std::optional<Decimal> sum =
        paid && fee ? std::optional<Decimal>(RoundMoney(*paid + *fee, rounding)) : std::nullopt;
    setFigure("CHARGE_SUM_MONEY", sum);
    setFigure("CHARGE_REAL_MONEY",
              sum && reduction ? std::optional<Decimal>(RoundMoney(*sum - *reduction, rounding)) : std::nullopt);
}

void BillLineRules::prepareForSave()
{
    if (!m_lines.isEditing())
        return;
    // The item name is typed too: stored without outer blanks, as receivables keep it. A stored
    // line's name the user left alone stays as it was read.
    const TField item = m_lines.fieldByName("CHARGE_ITEM_NAME");
    if (m_lines.state() == DataSetState::Insert || item.value() != item.oldValue())
        set("CHARGE_ITEM_NAME", StoredKeyText(item.asString()));
    if (!paysReceivable()) {
        // The amount cannot stand typed over; a part payment typed against an amount that stands does.
        const QString amount = text("CHARGE_MONEY");
        const QString paid = text("CURRENTLY_PAY_MONEY");
        // Pricing resets what is paid now to the whole amount. With an amount of 100 and 40 paid,
        // repricing yields 100 again and the 40 is put back. An amount typed over as 90 returns to
        // 100, and the payment stays at 100.
        priceItem();
        if (text("CHARGE_MONEY") == amount)
            set("CURRENTLY_PAY_MONEY", paid);
    }
    // Needed again because a restored part payment changes both sums.
    pricePayment();
    // Follows the pricing above, which uses the count as entered. A blank count reads as 0 and
    // becomes 1 as well; an unreadable one stays.
    if (const std::optional<Decimal> count = figure("CHARGE_MONTH_NUMBER"); count && count->isZero())
        set("CHARGE_MONTH_NUMBER", "1");
}
