/*
 * Checks the engine-typed layer of the generator: vectors, colours and rotations. Vector results
 * are compared with the out-parameter forms on an equal seed, the others with values computed from
 * the reference outputs. Reading one more output at the end of a test shows how many a draw
 * consumed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/randomize/Xorshift.h"
#include "tests/framework/core/randomize/ReferenceXorshift.h"

namespace Dravo::Utilities::Randomize {
namespace {

using Testing::ReferenceXorshift;
using Testing::Unit;

TEST(RandomizeXorshift, VectorFormsMatchTheOutParameterForms) {
    // Equal seeds keep the two in step only while both forms take the same number of outputs.
    Xorshift vectors(17U), plain(17U);
    float x = 0, y = 0, z = 0;
    plain.OnUnitCircle(x, y);
    EXPECT_EQ(vectors.OnUnitCircle(), (engine::Vector2{x, y}));
    plain.InsideUnitCircle(x, y);
    EXPECT_EQ(vectors.InsideUnitCircle(), (engine::Vector2{x, y}));
    plain.OnUnitSphere(x, y, z);
    const engine::Vector3 on = vectors.OnUnitSphere();
    EXPECT_EQ(on.x, x);
    EXPECT_EQ(on.y, y);
    EXPECT_EQ(on.z, z);
    plain.InsideUnitSphere(x, y, z);
    const engine::Vector3 inside = vectors.InsideUnitSphere();
    EXPECT_EQ(inside.x, x);
    EXPECT_EQ(inside.y, y);
    EXPECT_EQ(inside.z, z);
}

TEST(RandomizeXorshift, ColorHsvDrawsFourChannelsAsTheyAre) {
    Xorshift generator(40U);
    ReferenceXorshift expected(40U);
    const engine::Color full = generator.ColorHSV();
    EXPECT_EQ(full.r, Unit(expected.Next()));
    EXPECT_EQ(full.g, Unit(expected.Next()));
    EXPECT_EQ(full.b, Unit(expected.Next()));
    // The fourth output is taken although alpha is fixed at 1; without this skip the ranged colour
    // below would be compared with the wrong outputs.
    expected.Next();
    EXPECT_EQ(full.a, 1.0F);

    const engine::Color ranged = generator.ColorHSV(0.5F, 0.75F, 0.0F, 0.5F, 1.0F, 1.0F, 0.25F, 0.5F);
    // A channel is span times output plus minimum: 0.5 to 0.75 gives a factor of 0.25 and an
    // offset of 0.5.
    EXPECT_EQ(ranged.r, 0.25F * Unit(expected.Next()) + 0.5F);
    EXPECT_EQ(ranged.g, 0.5F * Unit(expected.Next()));
    EXPECT_EQ(ranged.b, 1.0F);
    // The range 1 to 1 leaves no choice, yet it still uses up an output.
    expected.Next();
    EXPECT_EQ(ranged.a, 0.25F * Unit(expected.Next()) + 0.25F);
    EXPECT_EQ(generator.ValueNative(), expected.Next());
}

TEST(RandomizeXorshift, RotationTakesEightOutputsAndIsUnitLength) {
    Xorshift generator(55U);
    ReferenceXorshift expected(55U);
    float parts[4];
    for (float& part : parts) {
        const float magnitude = Unit(expected.Next());
        // A second output gives the sign: odd makes the component negative.
        part = (expected.Next() & 1U) != 0 ? -magnitude : magnitude;
    }
    const engine::Quaternion q = generator.Rotation();
    const float length =
        std::sqrt(parts[0] * parts[0] + parts[1] * parts[1] + parts[2] * parts[2] + parts[3] * parts[3]);
    EXPECT_NEAR(q.x, parts[0] / length, 1e-6F);
    EXPECT_NEAR(q.y, parts[1] / length, 1e-6F);
    EXPECT_NEAR(q.z, parts[2] / length, 1e-6F);
    EXPECT_NEAR(q.w, parts[3] / length, 1e-6F);
    EXPECT_EQ(generator.ValueNative(), expected.Next());
}

}  // namespace
}  // namespace Dravo::Utilities::Randomize
