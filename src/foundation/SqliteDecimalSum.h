#pragma once
// The exact sum aggregate of SQLite connections. SQLite's own SUM adds binary numbers, so that
// 0.3 - 0.1 - 0.2 gives -2.8e-17; DECIMAL_SUM(value, scale) adds the values' decimal texts
// exactly and rounds the total half away from zero to `scale` decimals. NULLs are skipped, and no
// value at all gives NULL, as SUM does. The total comes back as a REAL when SQLite's 15-digit text
// of it is exact (so that it orders as a number), as a TEXT of its digits otherwise.

struct sqlite3;

inline constexpr const char* kDecimalSumFunction = "DECIMAL_SUM";

// Returns SQLite's result code.
int RegisterDecimalSum(sqlite3* handle);
