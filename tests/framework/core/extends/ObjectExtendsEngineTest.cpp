/*
 * Checks helpers that work on live engine objects and on reactive streams. The object tests run
 * inside the engine harness, because destruction takes effect at the end of a frame and RunFrames
 * has to carry it out. The other tests need no engine objects and use plain collections and
 * subjects.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/extends/NoteInspector.h"
#include "framework/core/extends/ObjectExtendsEngine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/subjects/Subject.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::Extends {
namespace {

class ObjectExtendsOnObjects : public qx::testing::EngineTest {};

class Marker : public engine::Component {
public:
    int value = 0;
};

TEST_F(ObjectExtendsOnObjects, ComponentLookupsReportWhetherTheObjectHasOne) {
    engine::GameObject& object = engine::GameObject::Create("holder");
    EXPECT_FALSE(ObjectExtends::GetComponentSave<Marker>(object).IsSuccess);
    Marker* marker = object.AddComponent<Marker>();
    const auto found = ObjectExtends::GetComponentSave<Marker>(object);
    EXPECT_TRUE(found.IsSuccess);
    EXPECT_EQ(found.Result, marker);

    int calls = 0;
    // The callback runs when the component is present and is skipped otherwise. The object has a
    // Marker but no NoteInspector, so the counter ends at 1.
    ObjectExtends::GetComponentSaveLambda<Marker>(object, [&](Marker& m) { return ++calls, m.value == 0; });
    ObjectExtends::GetComponentSaveLambda<NoteInspector>(object,
                                                         [&](NoteInspector&) { return ++calls, true; });
    EXPECT_EQ(calls, 1);
}

TEST_F(ObjectExtendsOnObjects, TheCacheKeepsItsComponentEvenOnceDestroyed) {
    engine::GameObject& object = engine::GameObject::Create("holder");
    NoteInspector* self = object.AddComponent<NoteInspector>();
    // Two levels of absence: an empty optional means nothing has been found yet, while a handle
    // inside it may point to a component that has since been destroyed.
    std::optional<engine::Handle<Marker>> cache;
    EXPECT_EQ(ObjectExtends::GetCacheComponent(*self, cache), nullptr);
    EXPECT_FALSE(cache);  // nothing found, nothing cached: the next call looks again

    Marker* marker = object.AddComponent<Marker>();
    EXPECT_EQ(ObjectExtends::GetCacheComponent(*self, cache), marker);
    engine::Destroy(marker);
    // Destroy is deferred, so a frame must pass before the handle reads as null.
    RunFrames(1);
    // A live Marker is available again, so the null below can come only from the cache and not
    // from a failed lookup.
    object.AddComponent<Marker>();
    EXPECT_EQ(ObjectExtends::GetCacheComponent(*self, cache),
              nullptr);  // the destroyed one, not looked up anew
}

TEST_F(ObjectExtendsOnObjects, DestroyWithInactiveDeactivatesAtOnceAndDestroysAtTheFrameEnd) {
    engine::GameObject& object = engine::GameObject::Create("doomed");
    // The handle follows the object's lifetime, so it can be tested after the object is gone, when
    // the reference may no longer be used.
    const engine::Handle<engine::GameObject> handle(object);
    ObjectExtends::DestroyWithInactive(0, object);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_TRUE(handle);
    RunFrames(1);
    EXPECT_FALSE(handle);
}

TEST(ObjectExtendsExists, TestsEveryElement) {
    rx::ReactiveCollection<int> collection;
    for (int v : {1, 4, 2}) collection.Add(v);
    int tested = 0;
    // There is no early exit: 1 matches at the first element, yet all three are tested. A
    // predicate with side effects runs for the whole collection.
    EXPECT_TRUE(ObjectExtends::Exists(collection, [&](int v) { return ++tested, v == 1; }));
    EXPECT_EQ(tested, 3);
    EXPECT_FALSE(ObjectExtends::Exists(collection, [](int v) { return v > 4; }));
    // An empty collection gives false even for a predicate that accepts everything.
    EXPECT_FALSE(ObjectExtends::Exists(rx::ReactiveCollection<int>(), [](int) { return true; }));
}

TEST(ObjectExtendsSwitchAccess, FollowsTheLatestInnerStream) {
    rx::ReactiveProperty<int> current(0);
    // One subject for each value of `current`, which serves as the index.
    std::vector<rx::Subject<std::string>> inner(2);
    const auto latest = ObjectExtends::SwitchAccess(
        current, [&](int i) { return inner[static_cast<std::size_t>(i)].AsObservable(); });
    // No value exists until the selected inner stream sends one; the outer property's initial 0
    // does not count.
    EXPECT_FALSE(latest.HasValue());
    inner[0].OnNext("a");
    EXPECT_EQ(latest.Value(), "a");
    // Switching drops the old inner stream, so "stale" is ignored. The last value "a" stays until
    // the new stream sends its own.
    current.SetValue(1);
    inner[0].OnNext("stale");
    EXPECT_EQ(latest.Value(), "a");
    inner[1].OnNext("b");
    EXPECT_EQ(latest.Value(), "b");
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
