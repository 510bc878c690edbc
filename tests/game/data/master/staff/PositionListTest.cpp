/*
 * Builds small ladders of position rows from JSON and checks the pair WorkBeforeAfter gives for an
 * id: the NextWork of the row with the id below, then that of the row with the id itself. A side
 * with no row counts as 0.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/staff/PositionList.h"

namespace Selvora::VxModule::Database {
namespace {

using Dravo::Json::JsonNode;

std::vector<PositionList> Ladder(const std::vector<std::pair<std::int32_t, std::int64_t>>& rows) {
    std::vector<PositionList> list;
    for (const auto& [id, nextWork] : rows) {
        JsonNode node = JsonNode::Parse(R"({"ID":)" + std::to_string(id) + R"(,"Level":1,"NextWork":)" +
                                        std::to_string(nextWork) + "}");
        list.emplace_back(node);
    }
    return list;
}

TEST(PositionListTest, WorkBeforeAfterSpansTheLevelBelowToTheLevelsOwnRow) {
    using Span = std::pair<std::int64_t, std::int64_t>;
    // The third value exceeds 32 bits, so a narrowed NextWork would show up here.
    const auto ladder = Ladder({{1, 100}, {2, 300}, {3, 5000000000}});
    EXPECT_EQ(PositionList::WorkBeforeAfter(ladder, 1), (Span{0, 100}));
    EXPECT_EQ(PositionList::WorkBeforeAfter(ladder, 2), (Span{100, 300}));
    EXPECT_EQ(PositionList::WorkBeforeAfter(ladder, 3), (Span{300, 5000000000}));
    // Row 3 is the level below 4, so the start is 5000000000 although level 4 has no row.
    EXPECT_EQ(PositionList::WorkBeforeAfter(ladder, 4), (Span{5000000000, 0}));
    EXPECT_EQ(PositionList::WorkBeforeAfter(ladder, 9), (Span{0, 0}));
    EXPECT_EQ(PositionList::WorkBeforeAfter({}, 1), (Span{0, 0}));
}

TEST(PositionListTest, WorkBeforeAfterTakesTheFirstMatchingRows) {
    using Span = std::pair<std::int64_t, std::int64_t>;
    // If the last match won instead of the first, the result would be 99 and 98.
    const auto ladder = Ladder({{1, 10}, {2, 20}, {1, 99}, {2, 98}});
    EXPECT_EQ(PositionList::WorkBeforeAfter(ladder, 2), (Span{10, 20}));
}

TEST(PositionListTest, WorkBeforeAfterOfTheLargestIdDoesNotWrap) {
    using Span = std::pair<std::int64_t, std::int64_t>;
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const auto ladder = Ladder({{max, 7}});
    // The smallest id minus one would wrap to the largest, find the row with 7 and give 7 and 0.
    EXPECT_EQ(PositionList::WorkBeforeAfter(ladder, min), (Span{0, 0}));
    EXPECT_EQ(PositionList::WorkBeforeAfter(ladder, max), (Span{0, 7}));
}

}  // namespace
}  // namespace Selvora::VxModule::Database
