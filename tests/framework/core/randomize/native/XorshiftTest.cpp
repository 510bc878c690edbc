/*
 * Checks the generator's raw outputs against known numbers and a reference, then the values
 * derived from them: fractions, ranges and points on circles and spheres. Exact comparison is used
 * nearly throughout, so the order of outputs and the places where doubles are narrowed to float
 * are part of what is fixed here. Seeds computed backwards from a wanted first output reach the
 * edges of the scale directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/randomize/native/Xorshift.h"
#include "platform/lang/Exceptions.h"
#include "tests/framework/core/randomize/ReferenceXorshift.h"

namespace Dravo::Utilities::Randomize::Native {
namespace {

using Testing::SeedForFirstOutput;
using Testing::Unit;
using Reference = Testing::ReferenceXorshift;

TEST(Xorshift, GivesThePublishedSequence) {
    Xorshift generator(88675123U);
    EXPECT_EQ(generator.ValueNative(), 3701687786U);
    EXPECT_EQ(generator.ValueNative(), 458299110U);
    EXPECT_EQ(generator.ValueNative(), 2500872618U);

    for (std::uint32_t seed : {0U, 1U, 999U, 0xFFFFFFFFU}) {
        // Two generators on one seed are read in turn, which would fail if they shared state.
        Xorshift a(seed), b(seed);
        Reference expected(seed);
        for (int i = 0; i < 200; ++i) {
            const std::uint32_t out = expected.Next();
            ASSERT_EQ(a.ValueNative(), out) << seed << " #" << i;
            ASSERT_EQ(b.ValueNative(), out);
        }
    }
}

TEST(Xorshift, TheClockSeedIsOneOfAThousandSequences) {
    Xorshift clocked;
    const std::uint32_t first = clocked.ValueNative();
    bool found = false;
    // The seed is a millisecond from 0 to 999, so the first output must be among the first outputs
    // of those thousand seeds.
    for (std::uint32_t ms = 0; ms < 1000 && !found; ++ms) found = Reference(ms).Next() == first;
    EXPECT_TRUE(found);
}

TEST(Xorshift, ValueReachesOneOnlyForTheTopOutputs) {
    // Confirms the inverted seed first, since the edge checks below depend on it.
    ASSERT_EQ(Reference(SeedForFirstOutput(4294967168U)).Next(), 4294967168U);
    EXPECT_EQ(Xorshift(SeedForFirstOutput(4294967295U)).Value(), 1.0F);
    // Floats just below 2^32 are 256 apart. 4294967168 lies midway between 4294967040 and 2^32 and
    // rounds to the even one, 2^32, which scales to 1; one less rounds down.
    EXPECT_EQ(Xorshift(SeedForFirstOutput(4294967168U)).Value(), 1.0F);
    EXPECT_LT(Xorshift(SeedForFirstOutput(4294967167U)).Value(), 1.0F);
    EXPECT_EQ(Xorshift(SeedForFirstOutput(0U)).Value(), 0.0F);

    Xorshift generator(7U);
    Reference expected(7U);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(generator.Value(), Unit(expected.Next()));
}

TEST(Xorshift, RangesFollowTheOutputs) {
    Xorshift generator(2024U);
    Reference expected(2024U);
    for (int i = 0; i < 100; ++i) {
        const std::int32_t dice = generator.Range(0, 6);
        ASSERT_EQ(dice, static_cast<std::int32_t>(expected.Next() % 6U));
        ASSERT_GE(dice, 0);
        ASSERT_LT(dice, 6);
        const std::int32_t signedRange = generator.Range(-5, 5);
        // The remainder is taken unsigned and then shifted: a span of 10 gives 0 to 9, so the
        // results run from -5 to 4 and the upper bound is left out.
        ASSERT_EQ(signedRange, static_cast<std::int32_t>(expected.Next() % 10U) - 5);
        const float scaled = generator.Range(2.0F, 4.0F);
        ASSERT_EQ(scaled, 2.0F * Unit(expected.Next()) + 2.0F);
    }
    // The widest range: the span wraps to 4294967295 as an unsigned number.
    Xorshift wide(5U);
    Reference wideExpected(5U);
    const std::uint32_t out = wideExpected.Next();
    // Adding 2147483648 modulo 2^32 is the same as adding the lower bound, so a remainder of 0
    // gives -2147483648.
    EXPECT_EQ(wide.Range(-2147483647 - 1, 2147483647),
              static_cast<std::int32_t>(out % 4294967295U + 2147483648U));

    Xorshift empty(5U);
    // Equal bounds make the span 0, and the remainder by it is reported as a division by zero.
    EXPECT_THROW(empty.Range(3, 3), lang::DivideByZeroException);
}

TEST(Xorshift, GeometryDrawsTakeTheirOutputsInOrder) {
    struct Case {
        std::string name;
        int outputs;
        std::function<void(Xorshift&)> draw;
    };
    float x = 0, y = 0, z = 0;
    const std::vector<Case> cases = {
        {"OnUnitCircle", 1, [&](Xorshift& g) { g.OnUnitCircle(x, y); }},
        {"InsideUnitCircle", 2, [&](Xorshift& g) { g.InsideUnitCircle(x, y); }},
        {"OnUnitSphere", 2, [&](Xorshift& g) { g.OnUnitSphere(x, y, z); }},
        {"InsideUnitSphere", 3, [&](Xorshift& g) { g.InsideUnitSphere(x, y, z); }},
    };
    for (const auto& c : cases) {
        Xorshift generator(31U);
        Reference expected(31U);
        c.draw(generator);
        // Skips the stated number of outputs; the next one then matches only if the draw took
        // exactly that many.
        for (int i = 0; i < c.outputs; ++i) expected.Next();
        EXPECT_EQ(generator.ValueNative(), expected.Next()) << c.name;
    }

    const float TwoPi = 6.2831855F;
    Reference r(31U);
    // The generators below start from the same seed, so these are the outputs their draws will
    // take, in this order.
    const std::uint32_t first = r.Next(), second = r.Next(), third = r.Next();
    const float a = TwoPi * Unit(first);
    const float b = TwoPi * Unit(second);

    Xorshift circle(31U);
    circle.OnUnitCircle(x, y);
    // Cosine and sine are computed in double and narrowed afterwards; float versions could differ
    // in the last bit and fail the exact comparison.
    EXPECT_EQ(x, static_cast<float>(std::cos(static_cast<double>(a))));
    EXPECT_EQ(y, static_cast<float>(std::sin(static_cast<double>(a))));

    Xorshift disc(31U);
    disc.InsideUnitCircle(x, y);
    // The first output is the angle and the second the radius, used as it is, without a square
    // root.
    EXPECT_EQ(x, static_cast<float>(std::cos(static_cast<double>(a))) * Unit(second));
    EXPECT_EQ(y, static_cast<float>(std::sin(static_cast<double>(a))) * Unit(second));

    Xorshift sphere(31U);
    sphere.InsideUnitSphere(x, y, z);
    const float radius = Unit(third);
    // The product of the two double results is narrowed once, before the radius is applied;
    // narrowing each factor could round differently.
    EXPECT_EQ(
        x, static_cast<float>(std::sin(static_cast<double>(a)) * std::cos(static_cast<double>(b))) * radius);
    EXPECT_EQ(
        y, static_cast<float>(std::sin(static_cast<double>(a)) * std::sin(static_cast<double>(b))) * radius);
    EXPECT_EQ(z, static_cast<float>(std::cos(static_cast<double>(a))) * radius);
    // The direction has length 1 apart from rounding, so the point's distance from the centre is
    // the third output.
    EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), radius, 1e-5F);
}

}  // namespace
}  // namespace Dravo::Utilities::Randomize::Native
