/*
 * Reprices a room charge item as its fields are edited. The inputs are kept as a list of texts;
 * when the data changes, a new list is compared with the last one, the differences become change
 * flags, and the recomputed usage, loss, total and amount are written back. The formula must be
 * read before pricing and forget() called when an edit starts or ends, or a new row would be
 * compared with an old one. Saving checks that the formula priced with is still the stored one.
 */
#include "charges/RoomItemFieldPricing.h"

#include "charges/ChargeItemRecords.h"

#include "component/edit/TypedEntry.h"
#include "foundation/ChargeFormula.h"
#include "foundation/OwnerHold.h"
#include "foundation/Refusal.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"

#include <utility>

namespace {

// The inputs whose change is looked for, in this order.
const QStringList kInputs{"CHARGE_START_DATA", "CHARGE_END_DATA",   "CHARGE_CYCLE", "CHARGE_ITEM_ORDER",
                          "CHARGE_MOVE_DATA",  "CHARGE_MODULUS",    "CHARGE_MIN_NUMBER", "CHARGE_WEAR",
                          "CHARGE_MONTH_NUMBER", "CHARGE_PRICE"};
// These three are positions in kInputs, so reordering that list means changing them too. The first
// four entries, 0 to 3, count as readings.
constexpr int kReadingInputs = 4;  // the readings, and the cycle and order that take the usage from them
constexpr int kUsageInput = 4;
constexpr int kCoefficientInput = 5;

}  // namespace

void RoomItemFieldPricing::readFormula()
{
    // ReadChargeFormula also fills the minimum and coefficient, which are dropped here because the
    // row has its own.
    Decimal minimum, coefficient;
    m_formula = ReadChargeFormula(minimum, coefficient, m_query.fieldByName("CHARGE_ITEM_NAME").asString(),
                                  m_query.fieldByName("ROOM_RECORD_ID").asString());
}

void RoomItemFieldPricing::saveHoldingFormula(const std::function<void()>& save)
{
    const QString item = m_query.fieldByName("CHARGE_ITEM_NAME").asString();
    // The hook already set on the query is carried along and runs first, so its holds are still
    // taken. The item's name is captured now, as it stands before the save.
    auto hold = [this, item, before = m_query.beforeSaveHolds](TKXQuery& query) {
        if (before)
            before(query);
        // The hold comes before the formula is read again; the other way round, the formula could
        // change between the comparison and the write.
        HoldDeclaredOwner(query.connectionName, "KX_ROOM_CHARGE_ITEM_TABLE", kChargeItemTable, {item},
                          "收费项目资料中已没有 " + item + "，请重新选择" + GChargeItemCaption, OwnerHoldStrength::Share);
        Decimal minimum, coefficient;
        if (ReadChargeFormula(minimum, coefficient, item, query.fieldByName("ROOM_RECORD_ID").asString()) != m_formula)
            throw ERefused("收费项目 " + item + " 的计算公式已经被其他用户修改，请重新打开窗口刷新数据");
    };
    // Only for this save: the query may be a list's that outlives this window.
    std::function<void(TKXQuery&)> before = std::exchange(m_query.beforeSaveHolds, hold);
    try {
        save();
    } catch (...) {
        // The earlier hook goes back on both ways out, since the temporary one points at this
        // object, which the query may outlive.
        m_query.beforeSaveHolds = std::move(before);
        throw;
    }
    m_query.beforeSaveHolds = std::move(before);
}

void RoomItemFieldPricing::showStoredMinimumAndCoefficient()
{
    // Nulls stay nulls, so that the save's condition finds them as stored.
    const QVariantList stored =
        SelectFirstRow(m_query.connectionName,
                       "SELECT CHARGE_MIN_NUMBER, CHARGE_MODULUS FROM KX_ROOM_CHARGE_ITEM_TABLE "
                       "WHERE ROOM_RECORD_ID = ? AND CHARGE_ITEM_NAME = ?",
                       {m_query.fieldByName("ROOM_RECORD_ID").asString(), m_query.fieldByName("CHARGE_ITEM_NAME").asString()})
            .toList();
    // A row gone since the list was read is refused by the save.
    if (stored.size() == 2)
        m_query.showStoredValues({{"CHARGE_MIN_NUMBER", stored[0]}, {"CHARGE_MODULUS", stored[1]}});
}

QStringList RoomItemFieldPricing::inputs() const
{
    QStringList now;
    for (const QString& column : kInputs)
        now << m_query.fieldByName(column).asString();
    return now;
}

std::optional<RoomItemFigures> RoomItemFieldPricing::read() const
{
    // One unreadable input makes the whole result nullopt, so that no price is worked out from the
    // zero that stands in for it.
    bool whole = true;
    auto number = [&](const char* column) {
        const std::optional<Decimal> value = TypedFigure(m_query.fieldByName(column).asString());
        whole = whole && value.has_value();
        return value.value_or(Decimal());
    };
    RoomItemFigures figures;
    figures.startReading = number("CHARGE_START_DATA");
    figures.endReading = number("CHARGE_END_DATA");
    // Tells a blank end reading from a typed 0, which have to be kept apart when usage is taken
    // from the readings.
    figures.endRead = !m_query.fieldByName("CHARGE_END_DATA").asString().trimmed().isEmpty();
    figures.usage = number("CHARGE_MOVE_DATA");
    figures.minimum = number("CHARGE_MIN_NUMBER");
    figures.coefficient = number("CHARGE_MODULUS");
    figures.loss = number("CHARGE_WEAR");
    figures.count = number("CHARGE_MONTH_NUMBER");
    figures.price = number("CHARGE_PRICE");
    if (!whole)
        return std::nullopt;
    return figures;
}

void RoomItemFieldPricing::write(const RoomItemFigures& figures)
{
    // Setting a field can bring control back to fieldsChanged, which returns at once while this
    // flag is up. The flag must come down on an exception too, or later edits would no longer be
    // priced.
    m_writing = true;
    try {
        auto put = [this](const char* column, const Decimal& value) {
            TField field = m_query.fieldByName(column);
            // A blank field counts as zero, so a result of 0 leaves it blank while a result of 5
            // fills it. A field that already holds the figure is not touched.
            if (field.asString().isEmpty() ? !value.isZero() : TypedFigure(field.asString()) != value)
                field.setAsString(QString::fromStdString(value.toString()));
        };
        put("CHARGE_MOVE_DATA", figures.usage);
        put("CHARGE_WEAR", figures.loss);
        put("CHARGE_SUM_DATA", figures.total);
        put("CHARGE_MONEY", figures.amount);
    } catch (...) {
        m_writing = false;
        throw;
    }
    m_writing = false;
    // Usage and loss are inputs as well as results. Taking the inputs anew here keeps the values
    // just written from looking like the user's own change next time.
    m_seen = inputs();
}

const ChargeBands* RoomItemFieldPricing::bands()
{
    // Only a formula charged by bands needs them; the others pass a null pointer on to the
    // pricing. The pointer returned leads into m_bands and holds until another item's bands are
    // read.
    if (ComputedChargeCode(m_formula) != kChargeByBands)
        return nullptr;
    const QString item = m_query.fieldByName("CHARGE_ITEM_NAME").asString();
    // Read once for a run of rows of the same item.
    if (!m_bands || item != m_bandsItem) {
        m_bands = ReadChargeBands(item);
        m_bandsItem = item;
    }
    return &*m_bands;
}

void RoomItemFieldPricing::fieldsChanged()
{
    if (m_writing || !m_query.isEditing())
        return;
    const QStringList now = inputs();
    // The first call after forget() only records the starting point, so opening a row does not
    // reprice it.
    if (!m_seen) {
        m_seen = now;
        return;
    }
    if (now == *m_seen)
        return;
    RoomItemChange change;
    for (int i = 0; i < kInputs.size(); ++i) {
        if (now[i] == m_seen->at(i))
            continue;
        // A new coefficient differs at index 5 and sets that flag. A new price differs at index 9
        // and sets none here, yet the row is still recomputed.
        if (i < kReadingInputs)
            change.readings = true;
        else if (i == kUsageInput)
            change.usage = true;
        else if (i == kCoefficientInput)
            change.coefficient = true;
    }
    recompute(change);
}

void RoomItemFieldPricing::recompute(const RoomItemChange& change)
{
    // An input that is no number prices nothing: what was shown stays, and the save names it.
    if (const std::optional<RoomItemFigures> figures = read())
        write(RecomputeRoomItem(*figures, change, m_formula, bands(), rounding));
}

void RoomItemFieldPricing::priceForSave()
{
    // With an input that is no number the row is left as it is, count included.
    const std::optional<RoomItemFigures> figures = read();
    if (!figures)
        return;
    recompute({});
    // Tests the count read before the recompute, which does not write that field.
    if (figures->count.isZero())
        m_query.fieldByName("CHARGE_MONTH_NUMBER").setAsString("1");
}
