/*
 * Checks drawing names from a weighted pool, with and without removal, and shuffling a list. Hits
 * are names fixed in advance: they come first in the result and count toward the number asked for.
 * Since removal changes the raffle itself, several tests draw again afterwards to see what is
 * left. Shuffling takes its outputs from the public Xorshift member, which is checked against a
 * reference generator, whereas the draws have a seed of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/core/randomize/RaffleDraw.h"
#include "tests/framework/core/randomize/ReferenceXorshift.h"

namespace Dravo::Utilities {
namespace {

using Testing::ReferenceXorshift;
using Names = std::vector<std::string>;
using Weights = RaffleDraw<std::string>::Weights;

const Weights Pool = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}};

TEST(RaffleDraw, SellectionDrawsWithoutPuttingBackAndNeverRepeatsAHit) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        RaffleDraw<std::string> raffle(Pool, seed);
        // "c" fills the first of the four places, so three names are drawn from the others.
        const Names result = raffle.Sellection(4, {"c"});
        ASSERT_EQ(result.size(), 4U);
        EXPECT_EQ(result.front(), "c");
        EXPECT_EQ(std::set<std::string>(result.begin(), result.end()).size(), 4U) << seed;
        // What was drawn has left the raffle: the one entry not yet drawn is all that remains.
        const Names last = raffle.Sellection(1, {});
        ASSERT_EQ(last.size(), 1U);
        // Four of the five names are gone, so the last draw can only give the fifth; a repeat
        // would mean that a drawn name or the hit had stayed in.
        EXPECT_EQ(std::count(result.begin(), result.end(), last[0]), 0) << seed;
    }
}

TEST(RaffleDraw, DuplicateSellectionLeavesTheWeightsWhole) {
    RaffleDraw<std::string> raffle({{"only", 1}}, 5U);
    // The hit takes one place and the single entry fills the other two, which works only if a draw
    // leaves it in.
    EXPECT_EQ(raffle.DuplicateSellection(3, {"hit"}), (Names{"hit", "only", "only"}));
    EXPECT_EQ(raffle.DuplicateSellection(2, {}), (Names{"only", "only"}));
}

TEST(RaffleDraw, MoreHitsThanDrawsFailsBeforeDrawing) {
    RaffleDraw<std::string> raffle(Pool, 8U);
    const Names hits = {"a", "b", "c"};
    // The two members share a signature, so one loop covers both.
    for (auto draw : {&RaffleDraw<std::string>::Sellection, &RaffleDraw<std::string>::DuplicateSellection}) {
        try {
            (raffle.*draw)(2, hits);
            ADD_FAILURE() << "expected an argument error";
        } catch (const lang::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "drawCountよりhitsが多いです");
        }
    }
    EXPECT_THROW(raffle.DrawDuplicateList(2, hits), lang::ArgumentException);
    // Nothing left the raffle: all five entries can still be drawn.
    const Names all = raffle.Sellection(5, {});
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()),
              (std::set<std::string>{"a", "b", "c", "d", "e"}));

    RaffleDraw<std::string> exact(Pool, 8U);
    EXPECT_EQ(exact.Sellection(3, hits), hits);  // as many hits as draws: nothing is drawn
}

TEST(RaffleDraw, DrawDuplicateListRepeatsFromThePoolAndStopsWhenExclusionEmptiesIt) {
    RaffleDraw<std::string> raffle({{"x", 1}, {"y", 1}}, 4U);
    const Names repeated = raffle.DrawDuplicateList(5, {}, {"y"});
    EXPECT_EQ(repeated, (Names{"x", "x", "x", "x", "x"}));
    // With both names excluded the pool is empty. The two open places stay unfilled and the result
    // is shorter than the count asked for, without an error.
    EXPECT_EQ(raffle.DrawDuplicateList(3, {"h"}, {"x", "y"}), (Names{"h"}));
    // "x" left the raffle's own weights with the first pick; only "y" remains to draw.
    EXPECT_EQ(raffle.DrawDuplicateList(2, {}), (Names{"y", "y"}));
}

TEST(RaffleDraw, DrawRemovesFromTheRaffleNotFromTheGivenMap) {
    RaffleDraw<std::string> raffle({{"p", 1}, {"q", 1}}, 6U);
    const Weights given = {{"p", 1}};
    EXPECT_EQ(raffle.Draw(given), "p");
    EXPECT_EQ(given.size(), 1U);
    EXPECT_EQ(raffle.Sellection(1, {}), (Names{"q"}));
    // By now both "p" and "q" have left the raffle, so this answer rests on the given map alone.
    EXPECT_EQ(raffle.DuplicateDraw(given), "p");
}

TEST(RaffleDraw, ShuffleOrdersByOneOutputPerEntry) {
    const Names list = {"a", "b", "c", "d", "e", "f"};
    RaffleDraw<std::string> raffle(Pool, 99U);
    ReferenceXorshift expected(99U);
    for (int count : {1, 2, 3}) {
        Names order;
        for (int time = 0; time < count; ++time) {
            std::vector<std::pair<std::uint32_t, std::string>> keyed;
            // Keys are handed out in the order of the original list, one output per name and pass,
            // not in the order the previous pass produced.
            for (const auto& name : list) keyed.emplace_back(expected.Next(), name);
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& l, const auto& r) { return l.first < r.first; });
            // Only the last pass decides the order. With a count of 2, twelve outputs are taken
            // and the first six affect nothing but the generator's position.
            order.clear();
            for (const auto& [key, name] : keyed) order.push_back(name);
        }
        EXPECT_EQ(raffle.Shuffle(list, count), order) << count;
    }
    EXPECT_EQ(raffle.Shuffle(list, 0), list);
    EXPECT_EQ(raffle.Shuffle(list, -1), list);
    EXPECT_EQ(raffle.Xorshift.ValueNative(), expected.Next());  // count below 1 took no output
}

TEST(RaffleDraw, ChangeSeedRestartsOnlyTheDraws) {
    RaffleDraw<std::string> first(Pool, 10U), second(Pool, 20U);
    second.ChangeSeed(10U);
    EXPECT_EQ(first.DuplicateSellection(20, {}), second.DuplicateSellection(20, {}));
    // The member generators were seeded with 10 and 20 and ChangeSeed left them alone, so their
    // next outputs still differ.
    EXPECT_NE(first.Xorshift.ValueNative(), second.Xorshift.ValueNative());
}

}  // namespace
}  // namespace Dravo::Utilities
