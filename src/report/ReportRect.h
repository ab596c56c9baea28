#pragma once
// A rectangle as the template stores it: left, top, right and bottom edges, right and bottom
// exclusive.

#include <cstdint>

struct TReportRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const TReportRect&, const TReportRect&) = default;
};
