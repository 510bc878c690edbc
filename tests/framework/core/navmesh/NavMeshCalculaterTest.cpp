/*
 * Tests the nav mesh helper against the engine's own mesh, built here from box areas given as a
 * centre and a size. Sampling, random points and paths all look at the one current mesh and draw
 * from the one current Random, so SetUp puts a floor in the mesh and seeds the generator before
 * each test. The random tests compare that generator with a fresh one of the same seed to count
 * what was drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/navmesh/NavMeshCalculater.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::NavMeshUtility {
namespace {

using engine::Vector3;

// A floor of 20 x 20 around the origin, and a walker at the origin facing +z.
class NavMeshCalculaterTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The seed has to match the 7 used for the comparison generators below, or their values
        // would not line up.
        engine::Random::Current().InitState(7);
        floor = Mesh().AddArea({{0, 0, 0}, {20, 0, 20}});
    }
    static engine::NavMesh& Mesh() { return engine::NavMesh::Current(); }
    engine::Transform& Walker() { return engine::GameObject::Create("Walker").transform(); }

    NavMeshCalculater calculater;
    std::int32_t floor = 0;
};

TEST_F(NavMeshCalculaterTest, SamplingFindsTheNearestPointOfAnyAreaHoweverFar) {
    Mesh().AddArea({{100, 5, 0}, {2, 0, 2}}, 3);
    // The floor reaches 10 from the origin on each side, so x = 3 is kept, z = -30 is clamped to
    // -10 and the height drops to 0.
    const auto [onFloor, floorHit] = calculater.SamplePosition({3, 4, -30});
    EXPECT_TRUE(onFloor);
    EXPECT_EQ(floorHit.position, (Vector3{3, 0, -10}));
    // The ledge is 2 wide around x = 100, so its far edge at 101 is the nearest point to x = 500.
    const auto [onLedge, ledgeHit] = calculater.SamplePosition({500, 5, 0});
    EXPECT_TRUE(onLedge);
    EXPECT_EQ(ledgeHit.position, (Vector3{101, 5, 0}));
    EXPECT_EQ(ledgeHit.mask, 1 << 3);

    Mesh().Clear();
    const auto [found, none] = calculater.SamplePosition({0, 0, 0});
    EXPECT_FALSE(found);
    // A miss is marked by an infinite position, so callers must test the flag before using the
    // point.
    EXPECT_TRUE(std::isinf(none.position.x));
}

TEST_F(NavMeshCalculaterTest, TheEnginesSamplingKeepsToItsDistanceAndAreaMask) {
    Mesh().AddArea({{0, 0, 50}, {2, 0, 2}}, 2);
    engine::NavMeshHit hit;
    // The point is 3 above the floor: a reach of 2.5 misses and a reach of exactly 3 still hits,
    // so the limit is inclusive.
    EXPECT_FALSE(Mesh().SamplePosition({0, 3, 0}, hit, 2.5f, engine::NavMesh::AllAreas));
    EXPECT_TRUE(Mesh().SamplePosition({0, 3, 0}, hit, 3, engine::NavMesh::AllAreas));
    EXPECT_FLOAT_EQ(hit.distance, 3);
    EXPECT_TRUE(Mesh().SamplePosition({0, 0, 20}, hit, 100, 1 << 2));  // the floor is left out
    // The area is 2 deep around z = 50, which puts its near edge at 49.
    EXPECT_EQ(hit.position, (Vector3{0, 0, 49}));
    Mesh().RemoveArea(floor);
    // What remains starts at z = 49, beyond the reach of 10, and carries bit 2 rather than bit 0.
    EXPECT_FALSE(Mesh().SamplePosition({0, 0, 0}, hit, 10, 1 << 0));
}

TEST_F(NavMeshCalculaterTest, NoRetriesAnswerTheTransformsPositionWithoutADraw) {
    auto& walker = Walker();
    walker.SetPosition({1, 2, 3});
    // The values after the transform are the number of retries, the wander amount, and the least
    // and greatest distance.
    const auto [found, point] = calculater.RandomNavMeshPoint({&walker, 0, 1, 2, 4});
    EXPECT_FALSE(found);
    EXPECT_EQ(point, (Vector3{1, 2, 3}));
    engine::Random fresh(7);
    // A single draw would have moved the shared generator on, and its next value would differ from
    // the first one of a fresh generator.
    EXPECT_EQ(engine::Random::Current().value(), fresh.value());  // nothing was drawn
}

TEST_F(NavMeshCalculaterTest, WithoutWanderThePointLiesAheadAtTheDrawnDistance) {
    auto& walker = Walker();
    // Equal limits fix the distance at 5 whatever is drawn, and a wander of 0 keeps the direction
    // at the walker's +z.
    const auto [found, point] = calculater.RandomNavMeshPoint({&walker, 3, 0, 5, 5});
    EXPECT_TRUE(found);
    EXPECT_NEAR(point.x, 0, 1e-5);
    EXPECT_NEAR(point.z, 5, 1e-5);
}

TEST_F(NavMeshCalculaterTest, AWanderPointIsOnTheAreaWithinReachAndTheSameForTheSameSeed) {
    auto& walker = Walker();
    walker.SetPosition({0, 1, 0});
    const NavMeshCalculater::RandomNavMeshPointer pointer(&walker, 3, 1, 2, 4);
    const auto [found, point] = calculater.RandomNavMeshPoint(pointer);
    ASSERT_TRUE(found);
    EXPECT_EQ(point.y, 0);  // on the floor, under the walker's height
    // 4 is the greatest distance the pointer allows; the small slack covers float rounding.
    EXPECT_LE(std::hypot(point.x, point.z), 4 + 1e-4);

    // The first call used up draws, so the generator is set back to its start before the call is
    // repeated.
    engine::Random::Current().InitState(7);
    EXPECT_EQ(calculater.RandomNavMeshPoint(pointer).second, point);
}

TEST_F(NavMeshCalculaterTest, WithNowhereToWalkEveryRetryIsDrawnAndTheLastMissAnswers) {
    Mesh().Clear();
    auto& walker = Walker();
    const auto [found, point] = calculater.RandomNavMeshPoint({&walker, 3, 1, 2, 4});
    EXPECT_FALSE(found);
    // After failed attempts the answer is the infinite miss from sampling, not the walker's
    // position as with no retries.
    EXPECT_TRUE(std::isinf(point.x));
    // Three attempts, each a sphere point and then a distance, and nothing more.
    engine::Random replay(7);
    for (int attempt = 0; attempt < 3; ++attempt) {
        (void)replay.insideUnitSphere();
        (void)replay.Range(2.0f, 4.0f);
    }
    // Equal next values mean that both generators have advanced by the same draws.
    EXPECT_EQ(engine::Random::Current().value(), replay.value());
}

TEST_F(NavMeshCalculaterTest, APathIsCompleteOnlyWhenItReachesThePoint) {
    // The ledge covers x from 28 to 32 while the floor ends at 10, so no path can cross the gap.
    const std::int32_t ledge = Mesh().AddArea({{30, 0, 0}, {4, 0, 4}});
    (void)ledge;
    auto& object = engine::GameObject::Create("Agent");
    auto* agent = object.AddComponent<engine::NavMeshAgent>();
    object.transform().SetPosition({1, 0, 1});

    const auto [reached, path] = calculater.CalculatemNavMeshPoint(*agent, {5, 0, -5});
    EXPECT_TRUE(reached);
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.corners, (std::vector<Vector3>{{1, 0, 1}, {5, 0, -5}}));

    const auto [across, partial] = calculater.CalculatemNavMeshPoint(*agent, {30, 0, 0});
    EXPECT_FALSE(across);
    EXPECT_EQ(partial.status, engine::NavMeshPathStatus::PathPartial);
    // A partial path stops at the reachable point nearest the goal, here the floor's edge at x =
    // 10.
    EXPECT_EQ(partial.corners.back(), (Vector3{10, 0, 0}));

    // The start has to be on an area too: this goal was reachable before, and now there is no path
    // at all.
    object.transform().SetPosition({1, 3, 1});  // off every area
    const auto [lost, invalid] = calculater.CalculatemNavMeshPoint(*agent, {5, 0, -5});
    EXPECT_FALSE(lost);
    EXPECT_EQ(invalid.status, engine::NavMeshPathStatus::PathInvalid);
}

}  // namespace
}  // namespace Dravo::Utilities::NavMeshUtility
