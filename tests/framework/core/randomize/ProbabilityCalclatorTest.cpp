/*
 * Compares the calculator's draws with results worked out from a reference generator on the same
 * seed. Both sides advance one output per draw, so a draw that took more or fewer would put the
 * sequences out of step and fail later comparisons. Percent tests reduce the output by a modulus,
 * while weighted picks scale it to the sum of the weights and walk the entries. The engine fixture
 * serves the cases that read the log or the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/randomize/ProbabilityCalclator.h"
#include "tests/framework/core/randomize/ReferenceXorshift.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities {
namespace {

using Testing::ReferenceXorshift;
using Testing::SeedForFirstOutput;
using Testing::Unit;

struct PercentCase {
    float percent;
    // A hundred times ten for each decimal written: 12.5 has one, giving 1000, and 99.99 has two,
    // giving 10000.
    std::uint32_t modulus;  // worked out from the percent's general text
    // The percent on the same scale, so 12.5 becomes 125 in 1000. Signed, because a negative
    // percent gives a negative threshold.
    std::int32_t threshold;
};

TEST(ProbabilityCalclator, PercentTestResolutionFollowsTheDecimals) {
    const std::vector<PercentCase> cases = {
        {12.5F, 1000, 125},
        {40.0F, 100, 40},
        {0.5F, 1000, 5},
        {1.0F, 100, 1},
        {33.33333F, 10000000, 3333333},  // "33.33333"
        {0.0001F, 1000000, 1},           // "0.0001"
        {99.99F, 10000, 9999},
        {100.0F, 100, 100},  // always: every remainder is below 100
        {250.0F, 100, 250},
        {0.0F, 100, 0},  // never
        {-12.5F, 1000, -125},
        {0.00001F, 100, 0},  // "1E-05": whole-percent resolution, never
    };
    for (const auto& c : cases) {
        for (std::uint32_t seed : {1U, 77U, 4096U}) {
            ProbabilityCalclator calclator(seed);
            ReferenceXorshift expected(seed);
            for (int i = 0; i < 300; ++i) {
                // The remainder is made signed before comparing. As an unsigned number, -125 would
                // be huge and turn a percent that never hits into one that always does.
                const bool hit = static_cast<std::int32_t>(expected.Next() % c.modulus) < c.threshold;
                ASSERT_EQ(calclator.DetectFromPercent(c.percent), hit)
                    << c.percent << " seed " << seed << " #" << i;
            }
        }
    }
}

TEST(ProbabilityCalclator, IntegerPercentIsTheFloatOne) {
    ProbabilityCalclator byInt(9U), byFloat(9U);
    // Includes 101 and -1, so the two overloads must also agree outside the range 0 to 100.
    for (int percent : {0, 1, 30, 99, 100, 101, -1}) {
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(byInt.DetectFromPercent(percent),
                      byFloat.DetectFromPercent(static_cast<float>(percent)));
    }
}

TEST(ProbabilityCalclator, WeightedPickWalksTheMapInOrder) {
    using Weights = std::vector<std::pair<std::string, float>>;
    const Weights weights = {{"a", 1.5F}, {"b", 0.0F}, {"c", 3.0F}, {"d", 0.5F}};
    for (std::uint32_t seed : {3U, 11U, 123U}) {
        ProbabilityCalclator calclator(seed);
        ReferenceXorshift expected(seed);
        for (int i = 0; i < 200; ++i) {
            // 5 is the sum of the weights. With r = 2, "a" leaves 0.5, "b" takes nothing off and
            // "c" brings it to -2.5, so "c" is picked.
            float r = 5.0F * Unit(expected.Next());
            std::string pick;
            for (const auto& [entry, weight] : weights) {
                r -= weight;
                // Zero counts as reached, so a value exactly on a border goes to the earlier
                // entry: r = 1.5 picks "a".
                if (r <= 0) {
                    pick = entry;
                    break;
                }
            }
            ASSERT_EQ(calclator.DetermineFromDict(weights), pick) << seed << " #" << i;
        }
    }
}

TEST(ProbabilityCalclator, WeightedPickEdges) {
    // r = 0 picks the first entry even when its weight is 0.
    ProbabilityCalclator zero(SeedForFirstOutput(0U));
    EXPECT_EQ(zero.DetermineFromDict(std::vector<std::pair<char, float>>{{'a', 0.0F}, {'b', 5.0F}}), 'a');

    // Integer weights are the same pick as their float copies.
    ProbabilityCalclator byInt(21U), byFloat(21U);
    const std::vector<std::pair<int, std::int32_t>> ints = {{1, 3}, {2, 0}, {3, 7}};
    const std::vector<std::pair<int, float>> floats = {{1, 3.0F}, {2, 0.0F}, {3, 7.0F}};
    for (int i = 0; i < 100; ++i) ASSERT_EQ(byInt.DetermineFromDict(ints), byFloat.DetermineFromDict(floats));
}

class ProbabilityCalclatorLog : public qx::testing::EngineTest {};

TEST_F(ProbabilityCalclatorLog, APickThatFallsThroughLogsAndGivesTheFirstEntry) {
    // r = the whole sum: 0.3 - 0.1 - 0.2 stays above 0 in single precision, so nothing is picked.
    ProbabilityCalclator top(SeedForFirstOutput(0xFFFFFFFFU));
    EXPECT_EQ(top.DetermineFromDict(std::vector<std::pair<char, float>>{{'x', 0.1F}, {'y', 0.2F}}), 'x');
    EXPECT_EQ(LogTexts(engine::LogType::Error), std::vector<std::string>{"抽選ができませんでした"});

    ClearLog();
    ProbabilityCalclator empty(1U);
    // With no entries there is no first one to fall back on: the error is logged as before, and
    // then the call throws.
    EXPECT_THROW(empty.DetermineFromDict(std::vector<std::pair<int, float>>{}),
                 lang::InvalidOperationException);
    EXPECT_EQ(LogTexts(engine::LogType::Error).size(), 1U);
}

TEST_F(ProbabilityCalclatorLog, TheClockSeedComesFromTheEnginesClock) {
    // The harness pins the clock to a whole second: millisecond 0.
    ProbabilityCalclator clocked, seeded(0U);
    // At 50 percent about half the draws hit, so generators on different seeds would hardly agree
    // fifty times in a row.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(clocked.DetectFromPercent(50), seeded.DetectFromPercent(50));
}

}  // namespace
}  // namespace Dravo::Utilities
