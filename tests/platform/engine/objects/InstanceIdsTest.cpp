#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/engine/objects/InstanceIds.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;

// Ids 1 to 5 before the wrap; the owner reports what it still holds when the count wraps.
struct Owner {
    engine::InstanceIds ids{5};
    std::unordered_set<std::int32_t> held;
    int collections = 0;

    std::int32_t Take() {
        const std::int32_t id = ids.Allocate([this](std::unordered_set<std::int32_t>& live) {
            ++collections;
            live = held;
        });
        held.insert(id);
        return id;
    }
    void Give(std::int32_t id) {
        held.erase(id);
        ids.Release(id);
    }
};

TEST(InstanceIdsTest, CountUpThenSkipWhatIsStillLiveAfterTheWrap) {
    Owner owner;
    std::vector<std::int32_t> issued;
    for (int i = 0; i < 5; ++i) issued.push_back(owner.Take());
    EXPECT_THAT(issued, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(owner.collections, 0);

    owner.Give(2);
    owner.Give(4);
    EXPECT_EQ(owner.ids.liveCount(), 3u);
    // The wrap: 1, 3 and 5 are live, so 2 and 4 come back, and the owner is asked once.
    EXPECT_EQ(owner.Take(), 2);
    EXPECT_EQ(owner.Take(), 4);
    EXPECT_EQ(owner.collections, 1);
    EXPECT_EQ(owner.ids.liveCount(), 5u);

    // Ids released after the wrap are free again; live ones are still skipped.
    owner.Give(3);
    owner.Give(1);
    EXPECT_EQ(owner.Take(), 1);
    EXPECT_EQ(owner.Take(), 3);
    EXPECT_EQ(owner.collections, 1);
}

}  // namespace
}  // namespace qx::testing
