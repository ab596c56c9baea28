#include "foundation/SqliteLatestValue.h"

#include <cstring>
#include <sqlite3.h>

namespace {

// The row kept so far: copies of its value, order and tie.
struct LatestState {
    sqlite3_value* value;
    sqlite3_value* order;
    sqlite3_value* tie;
};

// SQLite's order of storage classes: NULL, numbers, text, blobs.
int classRank(int type)
{
    switch (type) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return 1;
    case SQLITE_TEXT:
        return 2;
    default:
        return 3;
    }
}

int compareBytes(const void* a, int aBytes, const void* b, int bBytes)
{
    const int common = aBytes < bBytes ? aBytes : bBytes;
    const int order = common > 0 ? std::memcmp(a, b, static_cast<std::size_t>(common)) : 0;
    return order != 0 ? order : aBytes - bBytes;
}

// Below, equal or above, as ORDER BY with the binary collation sorts them.
int compareValues(sqlite3_value* a, sqlite3_value* b)
{
    const int aType = sqlite3_value_type(a);
    const int bType = sqlite3_value_type(b);
    const int rank = classRank(aType) - classRank(bType);
    if (rank != 0)
        return rank;
    switch (aType) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        if (aType == SQLITE_INTEGER && bType == SQLITE_INTEGER) {
            const sqlite3_int64 x = sqlite3_value_int64(a), y = sqlite3_value_int64(b);
            return x < y ? -1 : x > y;
        } else {
            const double x = sqlite3_value_double(a), y = sqlite3_value_double(b);
            return x < y ? -1 : x > y;
        }
    case SQLITE_TEXT: {
        const unsigned char* x = sqlite3_value_text(a);
        const int xBytes = sqlite3_value_bytes(a);
        const unsigned char* y = sqlite3_value_text(b);
        return compareBytes(x, xBytes, y, sqlite3_value_bytes(b));
    }
    default: {
        const void* x = sqlite3_value_blob(a);
        const int xBytes = sqlite3_value_bytes(a);
        const void* y = sqlite3_value_blob(b);
        return compareBytes(x, xBytes, y, sqlite3_value_bytes(b));
    }
    }
}

void release(LatestState& state)
{
    sqlite3_value_free(state.value);
    sqlite3_value_free(state.order);
    sqlite3_value_free(state.tie);
    state = {};
}

void step(sqlite3_context* context, int, sqlite3_value** arguments)
{
    auto* state = static_cast<LatestState*>(sqlite3_aggregate_context(context, sizeof(LatestState)));
    if (!state) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (state->order) {
        const int order = compareValues(arguments[1], state->order);
        if (order < 0 || (order == 0 && compareValues(arguments[2], state->tie) <= 0))
            return;
    }
    release(*state);
    state->value = sqlite3_value_dup(arguments[0]);
    state->order = sqlite3_value_dup(arguments[1]);
    state->tie = sqlite3_value_dup(arguments[2]);
    if (!state->value || !state->order || !state->tie) {
        release(*state);
        sqlite3_result_error_nomem(context);
    }
}

void finish(sqlite3_context* context)
{
    auto* state = static_cast<LatestState*>(sqlite3_aggregate_context(context, 0));
    if (!state || !state->value) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_value(context, state->value);
    release(*state);
}

}  // namespace

int RegisterLatestValue(sqlite3* handle)
{
    return sqlite3_create_function_v2(handle, kLatestValueFunction, 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      nullptr, step, finish, nullptr);
}
