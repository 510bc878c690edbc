/*
 * Checks when destroyed objects and components really go, and in which order their callbacks run.
 * Recorders write to one shared journal, which the tests clear after setup so that only the calls
 * caused by the destroy are compared. Destroy marks its target, which goes at the end of a frame
 * driven by RunFrames, while DestroyImmediate acts inside the call unless another destroy is under
 * way. Handles are checked afterwards because they turn null with their target, where a raw
 * pointer would dangle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/disposables/Disposable.h"
#include "tests/platform/engine/objects/Recorder.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;

class DestroyTest : public EngineTest {
protected:
    // Recorders keep a reference to this list and still write to it while the engine shuts down,
    // so it must outlive them.
    std::vector<std::string> journal;
};

TEST_F(DestroyTest, DeferredDestroyKeepsTheObjectFoundUntilTheEndOfTheFrame) {
    auto& object = engine::GameObject::Create("Doomed");
    auto* recorder = object.AddComponent<Recorder>(journal, "d");
    const engine::Handle<engine::GameObject> handle(object);
    const engine::Handle<Recorder> part(recorder);
    RunFrames(1);

    engine::Destroy(&object);
    EXPECT_TRUE(object.isDestroyPending());
    EXPECT_EQ(engine::GameObject::Find("Doomed"), &object);
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), recorder);
    EXPECT_TRUE(handle);
    journal.clear();

    // A pending object still gets its whole frame: Update and LateUpdate run before the disable
    // and destroy at the end.
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("d:Update", "d:LateUpdate", "d:OnDisable", "d:OnDestroy"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(part);
    EXPECT_EQ(engine::GameObject::Find("Doomed"), nullptr);
}

TEST_F(DestroyTest, ChildrenGoWithTheirParentDisablingFirstThenDestroyingDepthFirst) {
    auto& root = engine::GameObject::Create("Root");
    auto& child = engine::GameObject::Create("Child", &root.transform());
    auto& grandchild = engine::GameObject::Create("Grandchild", &child.transform());
    auto& sibling = engine::GameObject::Create("Sibling", &root.transform());
    root.AddComponent<Recorder>(journal, "root");
    child.AddComponent<Recorder>(journal, "child");
    grandchild.AddComponent<Recorder>(journal, "grand");
    sibling.SetActive(false);
    sibling.AddComponent<Recorder>(journal, "sibling");  // never wakes: neither disabled nor destroyed
    const engine::Handle<engine::GameObject> handles[] = {root, child, grandchild, sibling};
    journal.clear();
    // Disconnected at once, so it must stay silent: root:listener is expected once, from the
    // listener connected on the next line.
    root.AddDestroyListener([&] { journal.push_back("root:listener"); }).Disconnect();
    auto kept = root.AddDestroyListener([&] { journal.push_back("root:listener"); });

    engine::DestroyImmediate(&root);
    // The whole subtree is disabled before anything in it is destroyed. The root's listener then
    // runs between the root's own OnDestroy and that of its child.
    EXPECT_THAT(journal, ElementsAre("root:OnDisable", "child:OnDisable", "grand:OnDisable", "root:OnDestroy",
                                     "root:listener", "child:OnDestroy", "grand:OnDestroy"));
    for (const auto& h : handles) EXPECT_FALSE(h);
    // Transforms and components count as live instances too, so zero shows that nothing of the
    // subtree stayed behind, the inactive sibling included.
    EXPECT_EQ(GetEngine().liveInstanceCount(), 0u);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
    auto& object = engine::GameObject::Create("A");
    auto* recorder = object.AddComponent<Recorder>(journal, "a");
    const engine::Handle<Recorder> part(recorder);
    engine::Destroy(recorder);
    EXPECT_EQ(object.GetComponent<Recorder>(), recorder);
    RunFrames(1);
    EXPECT_FALSE(part);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("A"), &object);
    EXPECT_EQ(journal.back(), "a:OnDestroy");

    // A Transform is not destroyed like other components: the request has to leave a log line that
    // names it.
    engine::Destroy(&object.transform());
    EXPECT_TRUE(LogContains("Transform"));
}

TEST_F(DestroyTest, DelayedDestroyWaitsForScaledTime) {
    auto& object = engine::GameObject::Create("A");
    const engine::Handle<engine::GameObject> handle(object);
    engine::Destroy(&object, 0.5);
    // 29 frames of 1/60 s make about 0.483 s, still short of the delay.
    RunFrames(29);
    EXPECT_TRUE(handle);
    RunFrames(1);  // 30 frames: 0.5 s
    EXPECT_FALSE(handle);
}

TEST_F(DestroyTest, DisposablesAndDestroyStreamEndWithTheirOwner) {
    auto& object = engine::GameObject::Create("A");
    auto* recorder = object.AddComponent<Recorder>(journal, "a");
    rx::Disposable::Create([&] { journal.push_back("component disposable"); }).AddTo(recorder);
    rx::Disposable::Create([&] { journal.push_back("object disposable"); }).AddTo(object);
    auto watch = object.OnDestroyAsObservable().Subscribe(
        [&](rx::Unit) { journal.push_back("object stream"); }, [](std::exception_ptr) {},
        [&] { journal.push_back("object stream done"); });
    journal.clear();
    engine::DestroyImmediate(&object);
    // Disposables bound to the component run right after its OnDestroy. The object's stream then
    // emits once and completes, and the disposable bound to the object comes last, although it was
    // bound before the subscription was made.
    EXPECT_THAT(journal, ElementsAre("a:OnDisable", "a:OnDestroy", "component disposable", "object stream",
                                     "object stream done", "object disposable"));
}

TEST_F(DestroyTest, DestroyRequestedWhileDestroyingRunsInTheSameFrame) {
    auto& a = engine::GameObject::Create("A");
    auto& b = engine::GameObject::Create("B");
    const engine::Handle<engine::GameObject> hb(b);
    auto* ra = a.AddComponent<Recorder>(journal, "a");
    // B is requested both ways while A is still being destroyed. Neither call may run B's
    // callbacks inside this one, so the note below must reach the journal before b:OnDisable.
    ra->onDestroy = [&](Recorder&) {
        engine::Destroy(hb.Get());
        engine::DestroyImmediate(hb.Get());  // waits for the destroy of A to finish
        journal.push_back("a:still destroying");
    };
    b.AddComponent<Recorder>(journal, "b");
    journal.clear();
    engine::Destroy(&a);
    RunFrames(1);
    EXPECT_FALSE(hb);
    EXPECT_THAT(journal, ::testing::IsSupersetOf({"a:OnDestroy", "a:still destroying", "b:OnDestroy"}));
    const auto at = [&](const std::string& s) {
        // Gives the entry's index in the journal, or journal.size() when the entry is absent.
        return std::find(journal.begin(), journal.end(), s) - journal.begin();
    };
    EXPECT_LT(at("a:still destroying"), at("b:OnDisable"));
}

TEST_F(DestroyTest, EngineShutdownDestroysEverythingWithCallbacks) {
    auto& object = engine::GameObject::Create("A");
    object.AddComponent<Recorder>(journal, "a");
    auto& kept = engine::GameObject::Create("Kept");
    kept.DontDestroyOnLoad();
    kept.AddComponent<Recorder>(journal, "kept");
    journal.clear();
    ShutDown();
    // DontDestroyOnLoad does not spare an object from shutdown: it gets the same callbacks as the
    // others, here after those of A.
    EXPECT_THAT(journal, ElementsAre("a:OnDisable", "a:OnDestroy", "kept:OnDisable", "kept:OnDestroy"));
}

}  // namespace
}  // namespace qx::testing
