/*
 * Checks that Indexed pairs each element with its zero-based position, by copying the view it
 * returns into a vector of pairs. An empty vector and a null pointer both give no pairs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <forward_list>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/extends/TupleEnumerableExtends.h"

namespace Dravo::Utilities::Extends {
namespace {

template <class View>
std::vector<std::pair<std::string, std::int32_t>> Collect(const View& view) {
    std::vector<std::pair<std::string, std::int32_t>> pairs;
    for (const auto& [element, index] : view) pairs.emplace_back(element, index);
    return pairs;
}

TEST(TupleEnumerableExtends, IndexedPairsEachElementWithItsPositionEachTimeItIsWalked) {
    // A forward_list has neither size() nor random access, so this source passes only if Indexed
    // needs plain forward iteration.
    const std::forward_list<std::string> source{"x", "y"};
    const auto indexed = TupleEnumerableExtends::Indexed(source);
    const std::vector<std::pair<std::string, std::int32_t>> expected{{"x", 0}, {"y", 1}};
    EXPECT_EQ(Collect(indexed), expected);
    // A count kept across walks would give {"x", 2} here.
    EXPECT_EQ(Collect(indexed), expected);  // starts over

    EXPECT_TRUE(Collect(TupleEnumerableExtends::Indexed(std::vector<std::string>{})).empty());
    const std::vector<std::string>* missing = nullptr;
    EXPECT_TRUE(Collect(TupleEnumerableExtends::Indexed(missing)).empty());
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
