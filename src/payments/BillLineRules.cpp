#include "payments/BillLineRules.h"

#include "foundation/ChargeFormula.h"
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
        set("CHARGE_MOVE_DATA", shortest(MoneyTextToDecimal(text("CHARGE_END_DATA")) -
                                         MoneyTextToDecimal(text("CHARGE_START_DATA"))));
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
    } else if (name == "CHARGE_SUM_DATA") {
        // A typed total is priced as it stands.
        set("CHARGE_MONEY", shortest(RoundMoney(MoneyTextToDecimal(text("CHARGE_SUM_DATA")) *
                                                    MoneyTextToDecimal(text("CHARGE_PRICE")),
                                                rounding)));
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
    ChargeRecord record;
    record.formula = m_formula;
    record.usage = MoneyTextToDecimal(text("CHARGE_MOVE_DATA"));
    record.minimum = MoneyTextToDecimal(text("CHARGE_MIN_NUMBER"));
    record.coefficient = MoneyTextToDecimal(m_coefficient);
    record.loss = MoneyTextToDecimal(text("CHARGE_WEAR"));
    record.count = MoneyTextToDecimal(text("CHARGE_MONTH_NUMBER"));
    record.price = MoneyTextToDecimal(text("CHARGE_PRICE"));
    record.bands = bands();
    const ChargeFigures figures = PriceCharge(record, rounding);
    set("CHARGE_WEAR", shortest(figures.loss));
    set("CHARGE_SUM_DATA", shortest(figures.total));
    set("CHARGE_MONEY", shortest(figures.amount));
    set("CHARGE_OWE_MONEY", text("CHARGE_MONEY"));
    set("CURRENTLY_PAY_MONEY", text("CHARGE_OWE_MONEY"));
    pricePayment();
}

void BillLineRules::pricePayment()
{
    if (!m_lines.isEditing())
        return;
    const Decimal sum = RoundMoney(MoneyTextToDecimal(text("CURRENTLY_PAY_MONEY")) +
                                       MoneyTextToDecimal(text("CHARGE_AMERCEF_MONEY")),
                                   rounding);
    set("CHARGE_SUM_MONEY", shortest(sum));
    set("CHARGE_REAL_MONEY", shortest(RoundMoney(sum - MoneyTextToDecimal(text("CHARGE_REDUCTION_MONEY")), rounding)));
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
        priceItem();
        if (text("CHARGE_MONEY") == amount)
            set("CURRENTLY_PAY_MONEY", paid);
    }
    pricePayment();
    if (MoneyTextToDecimal(text("CHARGE_MONTH_NUMBER")).isZero())
        set("CHARGE_MONTH_NUMBER", "1");
}
