/*
 * Exercises helpers that treat a sequence as a stack with its top at index 0, move items, test
 * indices and draw random elements. Reads from an empty list and moves that cannot be done raise
 * an out-of-range exception, and a failed move changes nothing. Random draws come from one
 * generator shared by the calls, so a test that depends on the values sets the seed first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <list>
#include <string>
#include <vector>

#include "framework/core/extends/ListExtensions.h"
#include "platform/engine/device/Random.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities::Extends {
namespace {

using Letters = std::vector<std::string>;

TEST(ListExtensions, IndexZeroIsTheTopOfTheStack) {
    Letters stack;
    // The head is inserted at index 0, so after the two calls the list is {b, a}. Peek and
    // DeleteHead work on the front, Tail and DeleteTail on the back.
    ListExtensions::AddHead(stack, std::string("a"));
    ListExtensions::AddHead(stack, std::string("b"));
    EXPECT_EQ(ListExtensions::Peek(stack), "b");
    EXPECT_EQ(ListExtensions::Tail(stack), "a");
    EXPECT_EQ(ListExtensions::DeleteHead(stack), "b");
    EXPECT_EQ(stack, Letters{"a"});

    ListExtensions::AddTail(stack, std::string("z"));
    EXPECT_EQ(ListExtensions::DeleteTail(stack), "z");
    EXPECT_EQ(ListExtensions::DeleteTail(stack), "a");
    EXPECT_TRUE(ListExtensions::IsEmpty(stack));
}

TEST(ListExtensions, AnEmptyListRaisesOutOfRangeForEveryRead) {
    Letters empty;
    EXPECT_THROW(ListExtensions::Peek(empty), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::Tail(empty), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::DeleteHead(empty), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::DeleteTail(empty), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::RandomAt(empty), lang::ArgumentOutOfRangeException);
}

TEST(ListExtensions, MovesPutTheItemWhereAsked) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*move)(Letters&);
        Letters expected;
    };
    // The target index refers to the list after the item has been taken out. Moving "a" to 2 first
    // leaves {b, c} and then inserts at its end, giving {b, c, a}. Moving "a" to 1 gives {b, a,
    // c}. Moving the head to the head changes nothing.
    const Case cases[] = {
        {"MoveHead(c)", [](Letters& l) { ListExtensions::MoveHead(l, std::string("c")); }, {"c", "a", "b"}},
        {"MoveTail(a)", [](Letters& l) { ListExtensions::MoveTail(l, std::string("a")); }, {"b", "c", "a"}},
        {"MoveAt(a, 1)", [](Letters& l) { ListExtensions::MoveAt(l, std::string("a"), 1); }, {"b", "a", "c"}},
        {"MoveAt(a, 2)", [](Letters& l) { ListExtensions::MoveAt(l, std::string("a"), 2); }, {"b", "c", "a"}},
        {"MoveHead(a)", [](Letters& l) { ListExtensions::MoveHead(l, std::string("a")); }, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        Letters list{"a", "b", "c"};
        c.move(list);
        EXPECT_EQ(list, c.expected) << c.what;
    }
}

TEST(ListExtensions, AFailedMoveLeavesTheListAsItWas) {
    Letters list{"a", "b", "c"};
    EXPECT_THROW(ListExtensions::MoveHead(list, std::string("x")), lang::ArgumentOutOfRangeException);
    // Index 3 is out of range although the list has three items: with "a" taken out, the valid
    // targets are 0 to 2. The item must not be lost when the target is refused.
    EXPECT_THROW(ListExtensions::MoveAt(list, std::string("a"), 3), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::MoveAt(list, std::string("a"), -1), lang::ArgumentOutOfRangeException);
    EXPECT_EQ(list, (Letters{"a", "b", "c"}));
}

TEST(ListExtensions, HasIndexIsTrueOnlyForPositionsOfTheList) {
    const Letters three{"a", "b", "c"};
    const Letters none;
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const Letters& list;
        std::int32_t index;
        bool hasIndex;
        bool hasNextIndex;
    };
    // HasNextIndex(i) asks whether i + 1 is a position. That makes -1 true for three items,
    // because 0 exists, and false for the empty list. For the largest int the answer must be
    // false, though i + 1 does not fit the type.
    const Case cases[] = {
        {three, 0, true, true},      {three, 2, true, false},   {three, 3, false, false},
        {three, -1, false, true},    {three, -2, false, false}, {three, kMin, false, false},
        {three, kMax, false, false}, {none, 0, false, false},   {none, -1, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListExtensions::HasIndex(c.list, c.index), c.hasIndex) << c.list.size() << " " << c.index;
        EXPECT_EQ(ListExtensions::HasNextIndex(c.list, c.index), c.hasNextIndex)
            << c.list.size() << " " << c.index;
    }
}

TEST(ListExtensions, RandomAtDrawsFromOneSeededGenerator) {
    // Each digit equals its own index, so a drawn value is also the index drawn and can be
    // compared with the generator's output directly.
    const std::vector<int> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto draw = [&] {
        std::vector<int> drawn;
        for (int i = 0; i < 20; ++i) drawn.push_back(ListExtensions::RandomAt(digits));
        return drawn;
    };
    ListExtensions::SetRandomSeed(7);
    const std::vector<int> first = draw();
    // Setting the same seed again restarts the stream. Without it, the second draw would go on
    // where the first stopped.
    ListExtensions::SetRandomSeed(7);
    EXPECT_EQ(draw(), first);

    // Successive calls go on along one stream: the engine's generator from the same seed.
    engine::Random reference(7);
    std::vector<int> expected;
    // The upper bound 10 is the list size and is exclusive, matching the valid indices 0 to 9.
    for (int i = 0; i < 20; ++i) expected.push_back(reference.Range(0, 10));
    EXPECT_EQ(first, expected);
}

TEST(ListExtensions, RandomAtTakesAnySequence) {
    ListExtensions::SetRandomSeed(1);
    EXPECT_EQ(ListExtensions::RandomAt(std::vector<std::string>{"only"}), "only");
    // A linked list has no index access, so the element must be reached by walking. Equal elements
    // make the result independent of the draw.
    const std::list<int> linked{4, 4, 4};
    EXPECT_EQ(ListExtensions::RandomAt(linked), 4);
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
