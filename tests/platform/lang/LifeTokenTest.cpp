#include "platform/lang/LifeToken.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace {

using lang::LifeToken;

TEST(LifeTokenTest, WatchersExpireWithTheTokenAndOnlyThen) {
    EXPECT_TRUE(LifeToken::Watcher().expired());

    std::optional<LifeToken> token(std::in_place);
    const LifeToken::Watcher early = token->Watch();
    const LifeToken::Watcher copy = early;
    EXPECT_FALSE(early.expired());
    EXPECT_FALSE(copy.expired());

    token.reset();
    EXPECT_TRUE(early.expired());
    EXPECT_TRUE(copy.expired());
}

TEST(LifeTokenTest, RenewEndsTheWatchedLifeAndStartsAnother) {
    LifeToken token;
    const LifeToken::Watcher first = token.Watch();
    token.Renew();
    const LifeToken::Watcher second = token.Watch();
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(second.expired());
}

// A copy or a move is another owner: its life is its own, so neither keeps the source's watchers
// alive nor ends them; assignment leaves both lives as they were.
TEST(LifeTokenTest, CopiesMovesAndAssignmentsKeepEachOwnersLife) {
    auto source = std::make_unique<LifeToken>();
    const LifeToken::Watcher ofSource = source->Watch();

    LifeToken copied(*source);
    LifeToken moved(std::move(*source));
    LifeToken assigned;
    const LifeToken::Watcher ofAssigned = assigned.Watch();
    assigned = *source;
    EXPECT_FALSE(ofSource.expired());
    EXPECT_FALSE(ofAssigned.expired());

    const LifeToken::Watcher ofCopy = copied.Watch();
    source.reset();
    EXPECT_TRUE(ofSource.expired());
    EXPECT_FALSE(ofCopy.expired());
    EXPECT_FALSE(moved.Watch().expired());
    EXPECT_FALSE(ofAssigned.expired());
}

TEST(LifeTokenTest, AViewReadsTheValueUntilItsLifeEnds) {
    float tick = 0.5f;
    std::weak_ptr<const float> view;
    {
        LifeToken token;
        view = token.View(static_cast<const float*>(&tick));
        const auto held = view.lock();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(*held, 0.5f);
    }
    EXPECT_EQ(view.lock(), nullptr);

    LifeToken renewed;
    const std::weak_ptr<float> before = renewed.View(&tick);
    renewed.Renew();
    EXPECT_TRUE(before.expired());
}


// Counts the blocks it hands out and takes back.
template <class T>
struct CountingAllocator {
    using value_type = T;
    int* made;
    int* freed;
    CountingAllocator(int* made, int* freed) : made(made), freed(freed) {}
    template <class U>
    CountingAllocator(const CountingAllocator<U>& from) : made(from.made), freed(from.freed) {}
    T* allocate(std::size_t n) {
        ++*made;
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* block, std::size_t n) {
        ++*freed;
        std::allocator<T>().deallocate(block, n);
    }
    template <class U>
    friend bool operator==(const CountingAllocator& a, const CountingAllocator<U>& b) {
        return a.made == b.made;
    }
};

// A life from an allocator: one block, returned once the token and its last watcher are gone; a
// renewed life and a copy's come from the heap.
TEST(LifeTokenTest, ALifeFromAnAllocatorGoesBackToItWithItsLastWatcher) {
    int made = 0, freed = 0;
    std::optional<LifeToken> token(std::in_place, std::allocator_arg, CountingAllocator<char>(&made, &freed));
    EXPECT_EQ(made, 1);
    std::optional<LifeToken::Watcher> watcher = token->Watch();
    const LifeToken copy = *token;
    token.reset();
    EXPECT_TRUE(watcher->expired());
    EXPECT_FALSE(copy.Watch().expired());
    EXPECT_EQ(freed, 0);  // the watcher still reads the block
    watcher.reset();
    EXPECT_EQ(freed, 1);

    LifeToken renewed(std::allocator_arg, CountingAllocator<char>(&made, &freed));
    const LifeToken::Watcher before = renewed.Watch();
    renewed.Renew();
    EXPECT_TRUE(before.expired());
    EXPECT_FALSE(renewed.Watch().expired());
    EXPECT_EQ(made, 2);
}

}  // namespace
