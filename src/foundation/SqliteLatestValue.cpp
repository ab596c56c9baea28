/*
 * Keeps, for each group, the three arguments of the best row seen so far and hands back its value
 * at the end. SQLite calls step for every row, which compares the row's order and then its tie
 * with the kept ones and copies the row in when it wins; finish returns the kept value and frees
 * the buffers. The state lives in SQLite's aggregate context, whose memory starts zeroed, so a
 * type of 0 means nothing is kept yet.
 */
#include "foundation/SqliteLatestValue.h"

#include <cstring>
#include <sqlite3.h>

namespace {

// A value as compared and kept: numbers in place, the bytes of texts and blobs beside.
struct ValueView {
    int type;
    sqlite3_int64 integer;
    double real;
    const void* bytes;
    int size;
};

ValueView viewOf(sqlite3_value* value)
{
    ValueView view{sqlite3_value_type(value), 0, 0.0, nullptr, 0};
    switch (view.type) {
    case SQLITE_INTEGER:
        view.integer = sqlite3_value_int64(value);
        // An integer also gets its double, so that it can be compared with a REAL; two integers
        // compare by `integer`, without rounding.
        view.real = static_cast<double>(view.integer);
        break;
    case SQLITE_FLOAT:
        view.real = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT:
        // The text is fetched before its length, because fetching it may convert the value to
        // UTF-8 and so change the number of bytes.
        view.bytes = sqlite3_value_text(value);
        view.size = sqlite3_value_bytes(value);
        break;
    case SQLITE_BLOB:
        view.bytes = sqlite3_value_blob(value);
        view.size = sqlite3_value_bytes(value);
        break;
    default:
        break;
    }
    return view;
}

// A copy of a value that outlives the row. Short bytes stay in the state itself, so that the
// usual dates and keys cost no allocation; longer ones get a buffer that is reused.
struct KeptValue {
    static constexpr int kInline = 32;
    int type;  // 0 before anything is kept
    sqlite3_int64 integer;
    double real;
    int size;
    int capacity;  // of `heap`
    char* heap;
    char inlineBytes[kInline];

    // The size alone picks the storage: 32 bytes are read from `inlineBytes`, 33 from `heap`. A
    // buffer left from a longer value stays allocated meanwhile.
    const char* bytes() const { return size <= kInline ? inlineBytes : heap; }
    ValueView view() const { return {type, integer, real, bytes(), size}; }

    bool keep(const ValueView& from)
    {
        type = from.type;
        integer = from.integer;
        real = from.real;
        size = 0;
        if (from.type != SQLITE_TEXT && from.type != SQLITE_BLOB)
            return true;
        char* to = inlineBytes;
        if (from.size > kInline) {
            if (from.size > capacity) {
                // The old bytes are about to be overwritten, so they are freed rather than moved.
                // The buffer only grows: after 100 bytes, a value of 40 reuses it.
                sqlite3_free(heap);
                heap = static_cast<char*>(sqlite3_malloc(from.size));
                capacity = heap ? from.size : 0;
                if (!heap)
                    return false;
            }
            to = heap;
        }
        if (from.size > 0)
            std::memcpy(to, from.bytes, static_cast<std::size_t>(from.size));
        size = from.size;
        return true;
    }

    void release()
    {
        sqlite3_free(heap);
        heap = nullptr;
        capacity = 0;
    }
};

// The row kept so far: its value, order and tie.
struct LatestState {
    KeptValue value;
    KeptValue order;
    KeptValue tie;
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
    // When the shared bytes are equal the shorter value sorts first: "ab" against "abc" gives 2 -
    // 3 = -1.
    return order != 0 ? order : aBytes - bBytes;
}

// Below, equal or above, as ORDER BY with the binary collation sorts them.
int compareValues(const ValueView& a, const ValueView& b)
{
    const int rank = classRank(a.type) - classRank(b.type);
    if (rank != 0)
        return rank;
    switch (a.type) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        if (a.type == SQLITE_INTEGER && b.type == SQLITE_INTEGER)
            return a.integer < b.integer ? -1 : a.integer > b.integer;
        return a.real < b.real ? -1 : a.real > b.real;
    default:
        return compareBytes(a.bytes, a.size, b.bytes, b.size);
    }
}

void release(LatestState& state)
{
    state.value.release();
    state.order.release();
    state.tie.release();
}

void step(sqlite3_context* context, int, sqlite3_value** arguments)
{
    auto* state = static_cast<LatestState*>(sqlite3_aggregate_context(context, sizeof(LatestState)));
    if (!state) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const ValueView order = viewOf(arguments[1]);
    // A first row with a NULL order is kept too, since SQLITE_NULL is not 0.
    if (state->order.type != 0) {
        const int compared = compareValues(order, state->order.view());
        // A row equal in both order and tie does not replace the kept one. With (order, tie) rows
        // (5, 1), (5, 2), (4, 9), the second wins and the third is passed over.
        if (compared < 0 || (compared == 0 && compareValues(viewOf(arguments[2]), state->tie.view()) <= 0))
            return;
    }
    if (!state->value.keep(viewOf(arguments[0])) || !state->order.keep(order) ||
        !state->tie.keep(viewOf(arguments[2]))) {
        // Some of the three may already be overwritten, so the whole state is freed and zeroed;
        // finish then finds nothing kept and frees nothing twice.
        release(*state);
        *state = {};
        sqlite3_result_error_nomem(context);
    }
}

void finish(sqlite3_context* context)
{
    // A size of 0 allocates nothing, so the pointer is null when no row was stepped.
    auto* state = static_cast<LatestState*>(sqlite3_aggregate_context(context, 0));
    if (!state || state->order.type == 0) {
        sqlite3_result_null(context);
        return;
    }
    const KeptValue& value = state->value;
    switch (value.type) {
    case SQLITE_INTEGER:
        sqlite3_result_int64(context, value.integer);
        break;
    case SQLITE_FLOAT:
        sqlite3_result_double(context, value.real);
        break;
    case SQLITE_TEXT:
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which the release below depends
        // on.
        sqlite3_result_text(context, value.bytes(), value.size, SQLITE_TRANSIENT);
        break;
    case SQLITE_BLOB:
        sqlite3_result_blob(context, value.bytes(), value.size, SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_result_null(context);
    }
    release(*state);
}

}  // namespace

int RegisterLatestValue(sqlite3* handle)
{
    return sqlite3_create_function_v2(handle, kLatestValueFunction, 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      nullptr, step, finish, nullptr);
}
