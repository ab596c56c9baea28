#pragma once
// The two value types the session state is made of, for headers that need the types and none of
// the state: the SQL dialect and a colour.

#include <cstdint>

enum TSqlType { urStandard, urSql_Server, urAccess };

using TColor = std::uint32_t;  // 0x00BBGGRR
