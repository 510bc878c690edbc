/*
 * Checks that IsEmpty follows the current content of a stack, whatever container backs it: one pop
 * empties the stack that held one element and leaves an element in the one that held two.
 */
#include "framework/core/extends/StackExtends.h"

#include <gtest/gtest.h>

#include <stack>
#include <vector>

namespace Dravo::Utilities::Extends {
namespace {

TEST(StackExtends, IsEmptyFollowsPushesAndPopsOverAnyContainer) {
    std::stack<int> deque;
    std::stack<int, std::vector<int>> vector;
    EXPECT_TRUE(StackExtends::IsEmpty(deque));
    EXPECT_TRUE(StackExtends::IsEmpty(vector));

    deque.push(1);
    vector.push(1);
    vector.push(2);
    EXPECT_FALSE(StackExtends::IsEmpty(deque));
    EXPECT_FALSE(StackExtends::IsEmpty(vector));

    deque.pop();
    vector.pop();
    EXPECT_TRUE(StackExtends::IsEmpty(deque));
    EXPECT_FALSE(StackExtends::IsEmpty(vector));
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
