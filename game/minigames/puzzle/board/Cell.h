#pragma once

#include <cstdint>

namespace Puzzle::Scripts {

// A pair of integers: a board size (columns, rows) or a cell (column, row).
struct Cell {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
};

}  // namespace Puzzle::Scripts
