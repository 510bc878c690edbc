#pragma once

namespace Dravo::Utilities::Extends {

// Outcome of a conversion that never raises. On failure Result holds T's zero value, which most
// callers read as is: a text that is not a number reads as 0.
template <class T>
struct ParseResult {
    bool IsSuccess = false;
    T Result{};
};

}  // namespace Dravo::Utilities::Extends
