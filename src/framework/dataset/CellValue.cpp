/*
 * Converts a field's value between its stored bytes, a typed QVariant, the texts shown and edited,
 * and the value bound into a statement, with the FieldDef's kind and scale choosing the rule.
 * DecodeCell and ValueFromText settle the simple cases themselves and leave the rest to
 * NormalizeFieldValue. On the way out, DisplayText and EditText handle amounts and scaled numbers
 * and fall back on ValueText. BindableValue and StoredBindValue serve statements: the first
 * encodes a new value, the second repeats what the cell already holds.
 */
#include "framework/dataset/CellValue.h"

#include "foundation/DecimalVariant.h"
#include "foundation/StoredValueText.h"
#include "foundation/ValueCheck.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QDateTime>
#include <algorithm>
#include <optional>

namespace {
// Integer is left out, so DecodeCell sends it through NormalizeFieldValue, which gives a qlonglong
// instead of a decimal.
bool isNumber(FieldKind kind) { return kind == FieldKind::Money || kind == FieldKind::Float; }

// A stored number's digits (ASCII, blanks around them allowed) as an exact decimal; nullopt when
// they are no decimal.
std::optional<Decimal> decimalOfBytes(const char* data, qsizetype size)
{
    const char* begin = data;
    const char* end = data + size;
    // Both loops test begin against end, so a cell of nothing but blanks ends as an empty view and
    // no byte outside the cell is read.
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    return Decimal::fromText(std::string_view(begin, static_cast<std::size_t>(end - begin)));
}

// Money keeps its column's scale; other numbers stay as read.
Decimal scaled(const FieldDef& def, const Decimal& value)
{
    // With scale 2 a money value 1.239 becomes 1.24, while a Float keeps all three places.
    return def.kind == FieldKind::Money ? value.rounded(def.scale) : value;
}

QString textOf(const Decimal& value) { return QString::fromStdString(value.toString()); }

// The exact number of places for an amount column, and for other scaled numbers the least number,
// which std::min lowers where the column's own scale is smaller.
constexpr int kMoneyPlaces = 2;

// "223.5" as "223.50" for two places; a value with more places keeps them all.
QString atLeastPlaces(const Decimal& value, int places)
{
    const QString shortest = textOf(value);
    const qsizetype point = shortest.indexOf(u'.');
    // For "223.5" the point is at 3 and the size is 5, so there is 1 decimal and the larger of 1
    // and 2 is used; "1.234" has 3 and keeps them. Without a point the count is 0.
    const int decimals = point < 0 ? 0 : static_cast<int>(shortest.size() - point - 1);
    return QString::fromStdString(value.toFixed(std::max(decimals, places)));
}
}  // namespace

QDateTime ReadDateTimeText(const QString& text) { return ReadDateText(text); }

QVariant DecodeCell(const FieldDef& def, const CellView& cell)
{
    if (cell.null)
        return {};
    // Blobs leave before the UTF-8 conversion below, which would replace bytes that are no valid
    // UTF-8.
    if (def.kind == FieldKind::Blob)
        return cell.bytes();
    // Numbers straight from the stored digits: the commonest cell of a grid.
    if (isNumber(def.kind))
        if (const std::optional<Decimal> value = decimalOfBytes(cell.data, cell.size))
            return DecimalVariant(scaled(def, *value));
    // A number whose bytes did not read as a plain decimal also arrives here, and
    // NormalizeFieldValue tries it again by the rules for typed text.
    const QString text = QString::fromUtf8(cell.data, cell.size);
    return NormalizeFieldValue(def, text);
}

QVariant ValueFromText(const FieldDef& def, const QString& text)
{
    // Text and Blob return before the blank test, so an empty or blank entry stays a value for
    // them; for the other kinds it becomes null.
    if (def.kind == FieldKind::Text)
        return text;
    if (def.kind == FieldKind::Blob)
        return text.toUtf8();
    if (text.trimmed().isEmpty())
        return {};
    return NormalizeFieldValue(def, text);
}

QVariant NormalizeFieldValue(const FieldDef& def, const QVariant& value)
{
    // Must come first: the conversions below would turn a null into 0, false or an empty string.
    if (value.isNull() || !value.isValid())
        return {};
    // The trimmed copy serves the number and boolean cases only; a Text value is returned with its
    // blanks. For a value that is no string it stays empty.
    const bool isText = value.typeId() == QMetaType::QString;
    const QString text = isText ? value.toString().trimmed() : QString();
    switch (def.kind) {
    case FieldKind::Text:
        return value.toString();
    case FieldKind::Blob:
        return value.toByteArray();
    case FieldKind::Integer: {
        // Decimals and doubles are held back here because they may have a fraction, which the
        // steps below round away.
        if (!isText && !HoldsDecimal(value) && value.typeId() != QMetaType::Double)
            return value.toLongLong();
        bool ok = false;
        // Takes plain digits only. A text such as "12.6" fails here, is read as a decimal below
        // and ends as 13.
        const qlonglong whole = text.toLongLong(&ok);
        if (ok)
            return whole;
        // A whole number beyond 64 bits stays a text, for the save's check to refuse.
        const std::optional<Decimal> number = isText ? ReadTypedNumber(text) : DecimalOfVariant(value);
        // The value goes back as it came, not trimmed or emptied.
        if (!number)
            return value;
        const qlonglong rounded = textOf(number->rounded(0)).toLongLong(&ok);
        return ok ? QVariant(rounded) : QVariant(textOf(number->rounded(0)));
    }
    case FieldKind::Float:
    case FieldKind::Money: {
        const std::optional<Decimal> number = isText ? ReadTypedNumber(text) : DecimalOfVariant(value);
        if (number)
            return DecimalVariant(scaled(def, *number));
        // Kept as typed ("nan", "1.2.3"), so that the save names it.
        return isText ? value : QVariant(value.toString());
    }
    case FieldKind::Date: {
        if (value.typeId() == QMetaType::QDateTime)
            return value;
        // A bare date becomes midnight of that day, so that a Date field gives a QDateTime
        // whichever of the two types came in.
        if (value.typeId() == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        // Anything else is read through its text, and an unreadable one is returned unchanged
        // instead of as an invalid date.
        const QDateTime moment = ReadDateTimeText(value.toString());
        return moment.isValid() ? QVariant(moment) : value;
    }
    case FieldKind::Boolean: {
        if (!isText)
            return value.toBool();
        // Unlike the other kinds, a text that is not recognised is not kept: "yes", "0" and a
        // blank text all become false.
        const QString lower = text.toLower();
        return lower == "1" || lower == "t" || lower == "true" || text == "是";
    }
    }
    // Each case above returns, so only a kind without a case gets here.
    return value;
}

QString ValueText(const FieldDef& def, const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (HoldsDecimal(value))
        return textOf(scaled(def, value.value<Decimal>()));
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return StoredDateText(value.toDateTime());
    case QMetaType::Bool:
        // Written out because QVariant's own text for a bool is "true" or "false"; "1" and "0"
        // read back correctly through the Boolean case of NormalizeFieldValue.
        return value.toBool() ? "1" : "0";
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

int AmountPlaces(const FieldDef& def)
{
    // The name decides whether a column is an amount; the kind only rules out dates, booleans and
    // blobs, so a Text or Integer column can be one too.
    const bool numberOrText = def.kind != FieldKind::Date && def.kind != FieldKind::Boolean && def.kind != FieldKind::Blob;
    return numberOrText && IsMoneyColumnName(def.name) ? kMoneyPlaces : -1;
}

namespace {
// The scale a result column that is no declared number (a sum, a column SQLite reports without its
// type) takes from the catalogue's columns of its name; -1 for none.
int catalogueScale(const FieldDef& def)
{
    // Money is excluded because it has a declared scale of its own, which NumberDisplayText
    // applies before it asks here.
    if (def.kind == FieldKind::Money || def.kind == FieldKind::Date || def.kind == FieldKind::Boolean ||
        def.kind == FieldKind::Blob)
        return -1;
    return ColumnNameScale(def.name);
}
}  // namespace

QString NumberDisplayText(const FieldDef& def, const Decimal& value)
{
    // Tested before the kind, so an amount column shows exactly two places even if its declared
    // scale is larger: 223.456 gives "223.46".
    if (const int places = AmountPlaces(def); places >= 0)
        return QString::fromStdString(value.rounded(places).toFixed(places));
    // The column's scale limits the padding: 1.5 shows as "1.50" at scale 3 but stays "1.5" at
    // scale 1.
    if (def.kind == FieldKind::Money)
        return atLeastPlaces(scaled(def, value), std::min(def.scale, kMoneyPlaces));
    // Read as its stored column reads: a sum of areas "297.80" as the areas are.
    if (const int scale = catalogueScale(def); scale > 0)
        return atLeastPlaces(value, std::min(scale, kMoneyPlaces));
    return textOf(value);
}

QString DisplayText(const FieldDef& def, const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    // A sum the engine gave as a whole number or a text is an amount all the same.
    const std::optional<Decimal> number = DecimalOfVariant(value);
    // These conditions mirror the branches of NumberDisplayText. A text that happens to be
    // numeric, such as "007" in a column with no amount name and no scale, goes to ValueText and
    // keeps its spelling.
    if (!number || (def.kind != FieldKind::Money && AmountPlaces(def) < 0 && catalogueScale(def) <= 0))
        return ValueText(def, value);
    return NumberDisplayText(def, *number);
}

QString EditText(const FieldDef& def, const QVariant& value)
{
    // A text is not counted as a number here, unlike in DisplayText, so an entry kept as typed
    // appears in the edit unchanged.
    const bool number = HoldsDecimal(value) || value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int;
    if (!number || !IsMoneyField(def))
        return ValueText(def, value);
    // Rounded to the column's scale first, then padded: at scale 4, 12.5 gives "12.50" and 12.3456
    // stays whole.
    return atLeastPlaces(scaled(def, *DecimalOfVariant(value)), kMoneyPlaces);
}

QVariant BindableValue(const FieldDef& def, const QVariant& value)
{
    // The null carries a type, a byte array for a blob and a string for every other kind.
    if (value.isNull() || !value.isValid())
        return QVariant(def.kind == FieldKind::Blob ? QMetaType(QMetaType::QByteArray) : QMetaType(QMetaType::QString));
    if (HoldsDecimal(value)) {
        const Decimal number = scaled(def, value.value<Decimal>());
        // Money is written with all places of its scale, so 5 at scale 2 is bound as "5.00"; other
        // numbers take their shortest form.
        return QString::fromStdString(def.kind == FieldKind::Money ? number.toFixed(def.scale) : number.toString());
    }
    if (value.typeId() == QMetaType::QDateTime)
        return StoredDateText(value.toDateTime());
    return value;
}

QVariant StoredBindValue(const FieldDef& def, const CellView& cell)
{
    if (cell.null)
        return BindableValue(def, {});
    if (def.kind == FieldKind::Blob)
        return cell.bytes();
    // An integer is bound as a number. Every kind below is bound as the text that was read,
    // without normalising, so a date stored as "2007-5-3" is compared in that spelling.
    if (def.kind == FieldKind::Integer)
        return NormalizeFieldValue(def, QString::fromUtf8(cell.data, cell.size)).toLongLong();
    return QString::fromUtf8(cell.data, cell.size);
}
