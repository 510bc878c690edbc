/*
 * Tests the pool for components, where being idle or rented shows in the active flag of the owning
 * object. SourcePool supplies the instances and ComponentPool switches and destroys their objects.
 * Destruction takes effect with the next frame, so tests run one frame before they look at the
 * handles.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "framework/core/pool/ComponentPool.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Pool {
namespace {

class Source : public engine::Component {};

// Sources made as children of one parent object, as the sound pools make theirs.
class SourcePool : public ComponentPool<std::string, Source> {
public:
    // The pool keeps a bare pointer, so the parent must live as long as the pool may create
    // instances.
    explicit SourcePool(engine::Transform& parent) : parent_(&parent) {}

protected:
    // The largest value keeps the limit on returns out of these tests.
    std::int32_t MaxPoolCount() const override { return std::numeric_limits<std::int32_t>::max(); }
    Instance CreateInstance() override {
        return engine::GameObject::Create("Se(QX)", parent_).AddComponent<Source>();
    }

private:
    engine::Transform* parent_;
};

using ComponentPoolTest = qx::testing::EngineTest;

TEST_F(ComponentPoolTest, RentedObjectsAreActiveAndIdleOnesInactive) {
    auto& parent = engine::GameObject::Create("Sources");
    SourcePool pool(parent.transform());
    const auto source = pool.Rent("ok");
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->gameObject().activeSelf());
    pool.Return("ok", source);
    EXPECT_FALSE(source->gameObject().activeSelf());
    // The idle instance is handed out again rather than a new one being made.
    EXPECT_EQ(pool.Rent("ok"), source);
    EXPECT_TRUE(source->gameObject().activeSelf());
}

TEST_F(ComponentPoolTest, ClearingDestroysTheIdleObjectsAndLeavesTheRentedOnes) {
    auto& parent = engine::GameObject::Create("Sources");
    SourcePool pool(parent.transform());
    const auto idle = pool.Rent("ok");
    const auto rented = pool.Rent("ok");
    pool.Return("ok", idle);
    pool.Clear(false);
    RunFrames(1);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(rented);
    // The child left is the rented source, which clearing does not touch.
    EXPECT_EQ(parent.transform().childCount(), 1);
}

TEST_F(ComponentPoolTest, AnIdleObjectDestroyedElsewhereFailsItsRentOnlyOnce) {
    auto& parent = engine::GameObject::Create("Sources");
    SourcePool pool(parent.transform());
    const auto source = pool.Rent("ok");
    pool.Return("ok", source);
    // This goes behind the pool's back: its queue still holds an entry for the destroyed source.
    engine::DestroyImmediate(&source->gameObject());

    // The failing rent has already taken the dead entry off the queue, so the next rent finds the
    // queue empty and creates a new source.
    EXPECT_THROW(pool.Rent("ok"), lang::NullReferenceException);
    const auto fresh = pool.Rent("ok");
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(fresh->gameObject().activeSelf());
}

TEST_F(ComponentPoolTest, DestroyingThePoolDestroysItsIdleObjects) {
    auto& parent = engine::GameObject::Create("Sources");
    engine::Handle<Source> idle;
    {
        SourcePool pool(parent.transform());
        idle = pool.Rent("ok");
        pool.Return("ok", idle);
    }
    // The pool's destructor requested the destruction; the frame carries it out.
    RunFrames(1);
    EXPECT_FALSE(idle);
    EXPECT_EQ(parent.transform().childCount(), 0);
}

}  // namespace
}  // namespace Dravo::Pool
