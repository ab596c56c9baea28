#pragma once
// The one check of a value where it enters the program: a number must read as a finite decimal
// that its column keeps exactly on every engine, a date must be a real calendar date, a text valid
// Unicode. A refusal names the field by its caption, and an engine's own refusal of a value is
// translated into the same sentences, so both engines answer alike.

#include "foundation/Decimal.h"
#include "foundation/DecimalText.h"
#include "foundation/Errors.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The significant digits a number may have: all that SQLite keeps exactly in a binary number.
inline constexpr int kExactDigits = 15;

// What a value's column allows; 0 for what is not known (or not limited).
struct ValueColumn {
    int precision = 0;  // digits of a number in all
    int scale = -1;     // digits after the point a number is rounded to; -1: kept as it is
    int width = 0;      // GBK bytes of a text
};

// The shape of a column of the schema catalogue; nullopt for a column it does not know. An
// INTEGER column takes nine digits: every such number fits PostgreSQL's four bytes.
std::optional<ValueColumn> CatalogueColumn(const QString& table, const QString& column);
// The same for a column the caller names in code; a name the catalogue does not know throws
// std::logic_error, so a misspelt column never goes unchecked.
ValueColumn KnownColumn(const QString& table, const QString& column);

enum class ValueFault { NotANumber, TooLarge, TooManyDigits, NotADate, InvalidText, NulInText, TooLong };

// The sentence of a fault; an empty caption names the value by its kind ("数值", "日期", "文本"),
// a limit of 0 leaves the limit unsaid.
QString ValueFaultText(ValueFault fault, const QString& caption, int limit = 0);

// The refusal of a value before any statement runs; its text is the sentence to show.
inline constexpr const char* kValueRefusedCode = "tenemo:value-refused";
class EValueRefused : public EDatabaseError {
public:
    explicit EValueRefused(const QString& message) : EDatabaseError(kValueRefusedCode, message) {}
};

// The sentence of a required field left empty.
QString RequiredFieldText(const QString& caption);
// The column, upper case, that an engine's refusal of an empty required value names (PostgreSQL's
// 23502, SQLite's NOT NULL constraint); empty for any other error.
QString NotNullColumn(const QString& nativeCode, const QString& engineText);

// The sentence for an engine's refusal of a value (PostgreSQL's 22003, 22007, 22008, 22021, 22P02,
// an empty required value on either engine, the program's own refusal); empty for any other code.
QString ValueErrorText(const QString& nativeCode, const QString& engineText);

// Reads and checks a typed number for its column (ReadTypedNumber: the whole text or nothing):
// rounded half away from zero to the scale, refused when it is no number, has more integer
// digits than the column or more than kExactDigits significant digits. `refusal` is empty when
// the value is accepted.
struct NumberReading {
    Decimal value;
    QString refusal;
};
NumberReading ReadNumber(const QString& text, const ValueColumn& column, const QString& caption);
// The fault CheckNumber finds in a number, with the limit its sentence names (ValueFaultText);
// nullopt when it fits. Makes no text: for checks run on every row of a batch.
struct NumberFault {
    ValueFault fault;
    int limit = 0;
};
std::optional<NumberFault> NumberFaultOf(const Decimal& value, const ValueColumn& column);
NumberReading CheckNumber(const Decimal& value, const ValueColumn& column, const QString& caption);
// The same, throwing EValueRefused.
Decimal CheckedNumber(const QString& text, const ValueColumn& column, const QString& caption);

// The one reading of a typed or imported date: year, month and day separated by "-", "/" or "."
// (the same twice: "2024-02-29", "2024/2/9", "2024.2.9"), with an optional time
// "10:20[:30[.5]]" after a blank or "T"; invalid when unreadable or not a real calendar date and
// time.
QDateTime ReadDateText(const QString& text);
// The refusal of a date text (empty when it is a real date) and the throwing form.
QString DateRefusal(const QString& text, const QString& caption);
QDateTime CheckedDate(const QString& text, const QString& caption);

// The refusal of a text (a lone surrogate, a NUL, more GBK bytes than a width above 0); empty
// when it is fine.
QString TextRefusal(const QString& text, int width, const QString& caption);
