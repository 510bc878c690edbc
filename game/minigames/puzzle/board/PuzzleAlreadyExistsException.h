#pragma once

#include <exception>

namespace Puzzle::Scripts {

// Raised when a new block is pushed into an occupied top cell.
class PuzzleAlreadyExistsException : public std::exception {};

}  // namespace Puzzle::Scripts
