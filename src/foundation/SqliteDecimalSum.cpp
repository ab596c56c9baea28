#include "foundation/SqliteDecimalSum.h"

#include "foundation/Decimal.h"
#include "foundation/DecimalUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace {

// What SQLite keeps of a REAL's text: values with more significant digits go back as text.
constexpr int kRealDigits = 15;

// While every value fits the scale, the sum runs in units of the scale's last place: the decimal
// additions it stands for are all exact then. `exponent` is the exponent the decimal total would
// have (the least of its addends' since it was last zero), so that leaving the units gives the
// very same decimal, and rounding in later additions stays as it was.
struct SumState {
    Decimal total;
    int scale = 0;
    bool inUnits = false;
    long long units = 0;
    int exponent = 0;
};

// The exponent of the decimal a nonzero value of `units` at `places` reads as, trailing zeros dropped.
int exponentOf(long long units, int places)
{
    int exponent = -places;
    while (units % 10 == 0) {
        units /= 10;
        ++exponent;
    }
    return exponent;
}

void leaveUnits(SumState& state)
{
    if (state.units != 0)
        state.total = Decimal::fromParts(state.units / kUnitPowers[state.exponent + state.scale], state.exponent);
    state.inUnits = false;
}

// Adds a value in units when it and the sum stay within them; false leaves it, and the state, to
// the decimal.
bool addInUnits(SumState& state, sqlite3_value* value)
{
    long long units;
    bool integer = false;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        if (__builtin_mul_overflow(static_cast<long long>(sqlite3_value_int64(value)), kUnitPowers[state.scale], &units))
            return false;
        integer = true;
        break;
    case SQLITE_FLOAT: {
        const std::optional<long long> exact = ExactDecimalUnits(sqlite3_value_double(value), state.scale);
        if (!exact)
            return false;
        units = *exact;
        break;
    }
    default:
        return false;
    }
    if (units == 0)
        return true;
    // An integer reads as itself at exponent 0, a double as its shortest text.
    const int exponent = integer ? 0 : exponentOf(units, state.scale);
    if (state.units == 0) {
        state.units = units;
        state.exponent = exponent;
        return true;
    }
    long long sum;
    if (__builtin_add_overflow(state.units, units, &sum))
        return false;
    state.units = sum;
    state.exponent = std::min(state.exponent, exponent);
    return true;
}

// The value of an argument; text that names no number counts 0, as in SQLite's SUM.
bool addValue(Decimal& total, sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        total += Decimal(static_cast<long long>(sqlite3_value_int64(value)));
        return true;
    case SQLITE_FLOAT: {
        const double number = sqlite3_value_double(value);
        if (!std::isfinite(number))
            return false;
        // A stored number stands for the decimal its shortest text names.
        total += Decimal::fromDouble(number);
        return true;
    }
    case SQLITE_TEXT: {
        std::string_view text(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                              static_cast<std::size_t>(sqlite3_value_bytes(value)));
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        total += Decimal::fromText(text).value_or(Decimal());
        return true;
    }
    default:
        return true;
    }
}

int significantDigits(const std::string& plain)
{
    const std::size_t first = plain.find_first_not_of("-0.");
    if (first == std::string::npos)
        return 0;
    const std::size_t last = plain.find_last_not_of("0.");
    int digits = 0;
    for (std::size_t i = first; i <= last; ++i)
        digits += plain[i] != '.';
    return digits;
}

// SQLite's aggregate memory is zeroed and aligned to 8 bytes, the decimal needs 16: the state
// stands at the first aligned place after a flag byte that tells it was built.
constexpr int kStateBytes = static_cast<int>(alignof(SumState) + sizeof(SumState));

SumState* stateIn(void* memory)
{
    auto* bytes = static_cast<unsigned char*>(memory);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(bytes);
    return reinterpret_cast<SumState*>(bytes + (alignof(SumState) - address % alignof(SumState)));
}

void step(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return;
    void* memory = sqlite3_aggregate_context(context, kStateBytes);
    if (!memory) {
        sqlite3_result_error_nomem(context);
        return;
    }
    auto& built = *static_cast<unsigned char*>(memory);
    if (!built) {
        const int scale = sqlite3_value_int(arguments[1]);
        new (stateIn(memory)) SumState{Decimal(), scale, scale >= 0 && scale <= kMaxUnitPlaces};
        built = 1;
    }
    SumState& state = *stateIn(memory);
    if (state.inUnits) {
        if (addInUnits(state, arguments[0]))
            return;
        leaveUnits(state);
    }
    if (!addValue(state.total, arguments[0]))
        sqlite3_result_error(context, "DECIMAL_SUM: a value is not a finite number", -1);
}

void finish(sqlite3_context* context)
{
    void* memory = sqlite3_aggregate_context(context, 0);
    if (!memory || !*static_cast<unsigned char*>(memory)) {
        sqlite3_result_null(context);
        return;
    }
    SumState& state = *stateIn(memory);
    if (state.inUnits && state.units > -kUnitPowers[kRealDigits] && state.units < kUnitPowers[kRealDigits]) {
        // At most 15 digits at the scale: the result the decimal would give, without its text.
        if (state.scale == 0)
            sqlite3_result_int64(context, state.units);
        else
            sqlite3_result_double(context, static_cast<double>(state.units) / static_cast<double>(kUnitPowers[state.scale]));
        return;
    }
    if (state.inUnits)
        leaveUnits(state);
    const Decimal total = state.total.rounded(state.scale);
    const std::string plain = total.toString();
    if (state.scale <= 0 && total.abs() <= Decimal(static_cast<long long>(INT64_MAX))) {
        sqlite3_result_int64(context, static_cast<sqlite3_int64>(std::stoll(plain)));
    } else if (significantDigits(plain) <= kRealDigits) {
        sqlite3_result_double(context, total.toDouble());
    } else {
        sqlite3_result_text(context, plain.c_str(), static_cast<int>(plain.size()), SQLITE_TRANSIENT);
    }
}

}  // namespace

int RegisterDecimalSum(sqlite3* handle)
{
    return sqlite3_create_function_v2(handle, kDecimalSumFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      nullptr, step, finish, nullptr);
}
