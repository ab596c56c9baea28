#pragma once
// The "latest row" aggregate of SQLite connections: LATEST_VALUE(value, order, tie) gives the
// value of the row whose `order` is greatest, a NULL order counting below every other, and
// among equal orders the row whose `tie` is greatest; NULL over no rows. Orders compare as
// SQLite's ORDER BY does (numbers before texts, texts by their bytes), so the row chosen is the
// one "ORDER BY order DESC NULLS LAST, tie DESC" puts first, without sorting the rows.

struct sqlite3;

inline constexpr const char* kLatestValueFunction = "LATEST_VALUE";

// Returns SQLite's result code.
int RegisterLatestValue(sqlite3* handle);
