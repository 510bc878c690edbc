/*
 * Lets callers ask whether a standard stack, over whichever container, holds no elements.
 */
#pragma once

#include <stack>

namespace Dravo::Utilities::Extends {

struct StackExtends {
    template <class T, class Container>
    static bool IsEmpty(const std::stack<T, Container>& stack) {
        return stack.empty();
    }
};

}  // namespace Dravo::Utilities::Extends
