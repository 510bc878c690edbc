/*
 * Pins down which lifecycle callbacks a component gets, in which order and in which frame.
 * Components write a tagged line per callback into the fixture's journal; a test changes the
 * active or enabled state, adds or destroys components, drives frames with RunFrames and compares
 * the journal with the exact sequence. Awake and OnEnable run inside the call that makes a
 * component active, whereas Start waits in a queue that is worked off at the beginning of a frame,
 * before the updates. The later tests cover the walk over updating components and the order of
 * that queue.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/schedulers/FrameScheduler.h"
#include "tests/platform/engine/objects/Recorder.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public EngineTest {
protected:
    // Components hold this list by reference and write to it until they are destroyed, so it has
    // to live longer than the engine's objects.
    std::vector<std::string> journal;
};

// Start is noted once, in the first of the two frames, while Update and LateUpdate repeat in both.
TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideTheAddAndStartBeforeTheFirstUpdate) {
    auto& object = engine::GameObject::Create("A");
    object.AddComponent<Recorder>(journal, "a");
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable"));

    journal.clear();
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"));
}

struct SelfFinder : engine::Component {
    SelfFinder* found = nullptr;
    // Awake runs before AddComponent has returned, so a successful lookup here means that the
    // component was registered on its object before it was woken.
    void Awake() override { found = gameObject().GetComponent<SelfFinder>(); }
};

TEST_F(LifecycleTest, ComponentIsFindableDuringItsOwnAwake) {
    auto& object = engine::GameObject::Create("Manager");
    auto* added = object.AddComponent<SelfFinder>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->found, added);
}

// Within a phase the components' callbacks come first and the scheduler's work after them.
TEST_F(LifecycleTest, PhasesOfOneFrameRunInOrder) {
    auto& object = engine::GameObject::Create("A");
    auto* recorder = object.AddComponent<Recorder>(journal, "a");
    auto& scheduler = GetEngine().scheduler();
    auto every = scheduler.Every(rx::FramePhase::Update, [&] { journal.push_back("rx:Update"); });
    auto late = scheduler.Every(rx::FramePhase::LateUpdate, [&] { journal.push_back("rx:LateUpdate"); });
    auto end = scheduler.Every(rx::FramePhase::EndOfFrame, [&] { journal.push_back("rx:EndOfFrame"); });
    // The destroy is requested in Update but deferred, so the object still gets its LateUpdate,
    // and its OnDisable follows even the EndOfFrame work.
    recorder->onUpdate = [&](Recorder& self) { engine::Destroy(&self.gameObject()); };
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("a:Start", "a:Update", "rx:Update", "a:LateUpdate", "rx:LateUpdate",
                                     "rx:EndOfFrame", "a:OnDisable", "a:OnDestroy"));
    every->Cancel();
    late->Cancel();
    end->Cancel();
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto& object = engine::GameObject::Create("A");
    auto* first = object.AddComponent<Recorder>(journal, "a");
    first->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        self.gameObject().AddComponent<Recorder>(journal, "b");
    };
    // The newcomer wakes inside the running Update, which puts its Awake and OnEnable between
    // a:Update and a:LateUpdate. It gets no LateUpdate in this frame, because it has not started
    // yet.
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "b:Awake", "b:OnEnable",
                                     "a:LateUpdate"));
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedByStartStartsInTheSameStep) {
    auto& object = engine::GameObject::Create("A");
    auto* first = object.AddComponent<Recorder>(journal, "a");
    // The queue of starts is worked off until it is empty, including what a Start adds to it. That
    // is why b also gets its Update and LateUpdate in this frame, unlike a component added during
    // Update.
    first->onStart = [&](Recorder& self) { self.gameObject().AddComponent<Recorder>(journal, "b"); };
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("a:Start", "b:Awake", "b:OnEnable", "b:Start", "a:Update", "b:Update",
                                     "a:LateUpdate", "b:LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    auto& parent = engine::GameObject::Create("Parent");
    parent.SetActive(false);
    auto& child = engine::GameObject::Create("Child", &parent.transform());
    // The child is active itself but hidden by its parent, and it is activeInHierarchy that
    // decides: the component is added without any callback.
    child.AddComponent<Recorder>(journal, "c");
    RunFrames(1);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    // The missed Awake and OnEnable are made up for inside SetActive, with no frame needed.
    EXPECT_THAT(journal, ElementsAre("c:Awake", "c:OnEnable"));
    parent.SetActive(false);
    // The journal was not cleared in between, so this also shows that Awake did not run again.
    EXPECT_THAT(journal, ElementsAre("c:Awake", "c:OnEnable", "c:OnDisable"));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeitherEnablesNorStartsNorUpdates) {
    auto& object = engine::GameObject::Create("A");
    // The object is inactive while the component is added, since on an active one AddComponent
    // would have called OnEnable before SetEnabled(false) could prevent it.
    object.SetActive(false);
    auto* recorder = object.AddComponent<Recorder>(journal, "a");
    recorder->SetEnabled(false);
    object.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("a:Awake"));

    // Enabling brings OnEnable at once and Start with the next frame. Awake has already run and is
    // not repeated.
    recorder->SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"));
    EXPECT_TRUE(recorder->isActiveAndEnabled());
}

TEST_F(LifecycleTest, ExceptionsInCallbacksAreLoggedAndTheLoopGoesOn) {
    auto& object = engine::GameObject::Create("A");
    auto* recorder = object.AddComponent<Recorder>(journal, "a");
    // Recorder writes its journal line before it runs the action, so a:Update is noted although
    // the call then throws.
    recorder->onUpdate = [](Recorder&) { throw std::runtime_error("update failed"); };
    RunFrames(2);
    // One entry per frame: a component whose Update throws is not switched off, and it is called
    // again in the second frame.
    EXPECT_EQ(LogTexts(engine::LogType::Error),
              (std::vector<std::string>{"Update of a component on 'A': update failed",
                                        "Update of a component on 'A': update failed"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:LateUpdate"), 2);
}

// A thrown int stands for anything that is not a std::exception: logged, and the frame goes on.
TEST_F(LifecycleTest, AnythingThrownByACallbackOrScheduledWorkIsLoggedAndTheFrameGoesOn) {
    auto& object = engine::GameObject::Create("A");
    auto* recorder = object.AddComponent<Recorder>(journal, "a");
    recorder->onStart = [](Recorder&) { throw 7; };
    auto& scheduler = *rx::FrameScheduler::Current();
    // Both pieces of work are due in the same phase of the first frame, the throwing one first, so
    // laterWorkRan shows that an exception does not drop the work queued behind it.
    scheduler.AtFrame(1, rx::FramePhase::Update, [] { throw 8; });
    bool laterWorkRan = false;
    scheduler.AtFrame(1, rx::FramePhase::Update, [&] { laterWorkRan = true; });
    EXPECT_NO_THROW(RunFrames(1));
    // Start is reported first because starts run before the Update phase in which the scheduled
    // work is due.
    EXPECT_EQ(LogTexts(engine::LogType::Error),
              (std::vector<std::string>{
                  "Start of a component on 'A': an exception that is not a std::exception",
                  "work scheduled for the frame (a timer, a frame stream or a wait): an exception that is "
                  "not a std::exception"}));
    EXPECT_TRUE(laterWorkRan);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:LateUpdate"), 1);
}

// AddComponent reads DisallowMultiple from the type. Derived types inherit the constant, and with
// it the limit to one instance per object.
struct Single : engine::Component {
    static constexpr bool DisallowMultiple = true;
};
struct DerivedSingle : Single {};
struct Throwing : engine::Component {
    Throwing() { throw std::runtime_error("cannot make"); }
};

TEST_F(LifecycleTest, RefusedAddsReturnNull) {
    auto& object = engine::GameObject::Create("A");
    ASSERT_NE(object.AddComponent<DerivedSingle>(), nullptr);
    // The DerivedSingle already present counts as a Single, so the base type is refused as well as
    // a second DerivedSingle.
    EXPECT_EQ(object.AddComponent<Single>(), nullptr);
    EXPECT_EQ(object.AddComponent<DerivedSingle>(), nullptr);
    // An exception from a constructor does not reach the caller: the add returns null and the
    // message goes to the log, where the last line of this test looks for it.
    EXPECT_EQ(object.AddComponent<Throwing>(), nullptr);
    EXPECT_EQ(object.GetComponents<engine::Component>().size(), 2u);  // Transform and one DerivedSingle

    engine::Destroy(&object);
    // The object still exists until the end of the frame, but once its destroy is pending it takes
    // no new components.
    EXPECT_EQ(object.AddComponent<Recorder>(journal, "late"), nullptr);
    EXPECT_TRUE(LogContains("cannot make"));
}

// Awake runs inside AddComponent, so the component is already gone when the call returns. Null
// spares the caller a dangling pointer.
TEST_F(LifecycleTest, ComponentDestroyedByItsOwnAwakeIsReportedAsNotAdded) {
    auto& object = engine::GameObject::Create("A");
    struct SelfDestroying : engine::Component {
        void Awake() override { engine::DestroyImmediate(this); }
    };
    EXPECT_EQ(object.AddComponent<SelfDestroying>(), nullptr);
    EXPECT_EQ(object.GetComponent<SelfDestroying>(), nullptr);
}

TEST_F(LifecycleTest, InstanceIdsAreUniqueAmongLiveObjectsAndComponents) {
    auto& a = engine::GameObject::Create("A");
    auto& b = engine::GameObject::Create("B", &a.transform());
    auto* ca = a.AddComponent<Recorder>(journal, "a");
    std::set<std::int32_t> ids{a.GetInstanceID(), b.GetInstanceID(), ca->GetInstanceID(),
                               a.transform().GetInstanceID(), b.transform().GetInstanceID()};
    // Two objects, their two Transforms and one Recorder make five. Destroying A later brings the
    // count to zero because B is its child.
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(GetEngine().liveInstanceCount(), 5u);
    engine::DestroyImmediate(&a);
    EXPECT_EQ(GetEngine().liveInstanceCount(), 0u);
}

// Components with an Update only, a LateUpdate only, or neither: the frame's walk drops those
// that have nothing to run, and the rest keep their calls and their order through removals,
// additions, self-destruction and a disable.
struct UpdateOnly : engine::Component {
    UpdateOnly(std::vector<std::string>& journal, std::string tag) : journal(journal), tag(std::move(tag)) {}
    std::vector<std::string>& journal;
    std::string tag;
    std::function<void(UpdateOnly&)> onUpdate;
    void Update() override {
        journal.push_back(tag + ":Update");
        // The action comes last because it may call DestroyImmediate on this very component.
        if (onUpdate) onUpdate(*this);
    }
};
struct LateOnly : engine::Component {
    LateOnly(std::vector<std::string>& journal, std::string tag) : journal(journal), tag(std::move(tag)) {}
    std::vector<std::string>& journal;
    std::string tag;
    void LateUpdate() override { journal.push_back(tag + ":LateUpdate"); }
};
struct Still : engine::Component {};

TEST_F(LifecycleTest, ComponentsWithoutUpdatesLeaveTheWalkAndTheOthersKeepTheirCallsAndOrder) {
    auto& object = engine::GameObject::Create("A");
    object.AddComponent<Still>();
    object.AddComponent<UpdateOnly>(journal, "b");
    auto* still = object.AddComponent<Still>();
    auto* late = object.AddComponent<LateOnly>(journal, "d");
    auto* both = object.AddComponent<Recorder>(journal, "e");
    auto* gone = object.AddComponent<UpdateOnly>(journal, "g");
    // Fifty idle components at the end give the walk plenty to drop, besides the two placed before
    // and between the updating ones.
    for (int i = 0; i < 50; ++i) object.AddComponent<Still>();
    journal.clear();
    RunFrames(2);
    // Only the Recorder notes a Start. Each phase follows the order in which the components were
    // added, so d precedes e in LateUpdate.
    EXPECT_THAT(journal, ElementsAre("e:Start", "b:Update", "e:Update", "g:Update", "d:LateUpdate", "e:LateUpdate",
                                     "b:Update", "e:Update", "g:Update", "d:LateUpdate", "e:LateUpdate"));

    // A dropped component and an updating one go; one that destroys itself in its Update goes
    // within the walk; a newcomer updates after the others.
    engine::DestroyImmediate(still);
    // g notes its Update first and destroys itself afterwards, so it still appears once in the
    // next frame, and h behind it must not be skipped.
    gone->onUpdate = [](UpdateOnly& self) { engine::DestroyImmediate(&self); };
    auto* added = object.AddComponent<UpdateOnly>(journal, "h");
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("b:Update", "e:Update", "g:Update", "h:Update", "d:LateUpdate", "e:LateUpdate"));

    // The Recorder also notes OnDisable and OnDestroy, which shows that the destroy happens in the
    // middle of the walk, before h:Update. With e gone and d disabled, the frame has no LateUpdate
    // line at all.
    both->onUpdate = [](Recorder& self) { engine::DestroyImmediate(&self); };
    late->SetEnabled(false);
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("b:Update", "e:Update", "e:OnDisable", "e:OnDestroy", "h:Update"));

    // d must return to the walk when it is enabled again. With h destroyed, only b and d have
    // anything left to run.
    late->SetEnabled(true);
    engine::DestroyImmediate(added);
    object.AddComponent<Still>();
    journal.clear();
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("b:Update", "d:LateUpdate", "b:Update", "d:LateUpdate"));
}

// Once one instance of a type is found to have no Update or LateUpdate of its own, later
// instances are known not to have them: they still wake and start when their object becomes
// active, while a type derived from it that updates, and one with only a LateUpdate, keep
// their own calls.
struct StartOnly : engine::Component {
    StartOnly(std::vector<std::string>& journal, std::string tag) : journal(journal), tag(std::move(tag)) {}
    std::vector<std::string>& journal;
    std::string tag;
    void OnEnable() override { journal.push_back(tag + ":OnEnable"); }
    void Start() override { journal.push_back(tag + ":Start"); }
};
// Inherits the Start of StartOnly but adds an Update, so what was learned about the base type must
// not be applied to this one.
struct StartThenUpdate : StartOnly {
    using StartOnly::StartOnly;
    void Update() override { journal.push_back(tag + ":Update"); }
};

TEST_F(LifecycleTest, TypesKnownWithoutUpdatesStillStartAndOthersKeepTheirCalls) {
    auto& first = engine::GameObject::Create("First");
    first.AddComponent<StartOnly>(journal, "s1");
    first.AddComponent<LateOnly>(journal, "l1");
    // These frames give the engine an instance of StartOnly and one of LateOnly to learn from
    // before more instances of the same types are made.
    RunFrames(2);
    journal.clear();

    auto& asleep = engine::GameObject::Create("Asleep");
    asleep.SetActive(false);
    asleep.AddComponent<StartOnly>(journal, "s2");
    asleep.AddComponent<StartThenUpdate>(journal, "u");
    asleep.AddComponent<LateOnly>(journal, "l2");
    auto& awake = engine::GameObject::Create("Awake");
    auto* s3 = awake.AddComponent<StartOnly>(journal, "s3");
    // s3 was added to an active object and has had its OnEnable, but it is disabled before any
    // frame runs, so its Start stays outstanding.
    s3->SetEnabled(false);
    journal.clear();
    RunFrames(2);
    // Everything added since is asleep or disabled, which leaves l1 with one LateUpdate in each of
    // the two frames.
    EXPECT_THAT(journal, ElementsAre("l1:LateUpdate", "l1:LateUpdate"));

    journal.clear();
    asleep.SetActive(true);
    s3->SetEnabled(true);
    RunFrames(2);
    // SetActive enables s2 and u at once and SetEnabled then enables s3; the starts follow in the
    // order of adding. l2 notes nothing until its LateUpdate, as LateOnly records no other
    // callback.
    EXPECT_THAT(journal, ElementsAre("s2:OnEnable", "u:OnEnable", "s3:OnEnable",                      //
                                     "s2:Start", "u:Start", "s3:Start", "u:Update",                   //
                                     "l1:LateUpdate", "l2:LateUpdate", "u:Update", "l1:LateUpdate",  //
                                     "l2:LateUpdate"));
}

// Those waiting for Start keep the order in which they were added, whatever leaves the queue
// before them: started ones, one destroyed before its frame, one destroyed by an earlier Start.
TEST_F(LifecycleTest, StartsRunInTheOrderAddedAmongThoseThatMayStart) {
    auto& active = engine::GameObject::Create("Active");
    auto& asleep = engine::GameObject::Create("Asleep");
    asleep.SetActive(false);
    auto* a1 = active.AddComponent<Recorder>(journal, "a1");
    asleep.AddComponent<Recorder>(journal, "b1");
    active.AddComponent<Recorder>(journal, "a2");
    auto* a3 = active.AddComponent<Recorder>(journal, "a3");
    auto* a4 = active.AddComponent<Recorder>(journal, "a4");
    auto* a5 = active.AddComponent<Recorder>(journal, "a5");
    active.AddComponent<Recorder>(journal, "a6");
    // a4 keeps its place in the queue while disabled, whereas a3 leaves it before the frame
    // begins.
    a4->SetEnabled(false);
    engine::DestroyImmediate(a3);
    // a5 is still waiting when a1 starts, so it has to be passed over in the same run through the
    // queue.
    a1->onStart = [a5](Recorder&) { engine::DestroyImmediate(a5); };
    // Returns the Start lines and empties the journal, so each call covers just what was noted
    // since the previous one.
    const auto starts = [&] {
        std::vector<std::string> found;
        for (const auto& line : journal)
            if (line.ends_with(":Start")) found.push_back(line);
        journal.clear();
        return found;
    };
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(starts(), ElementsAre("a1:Start", "a2:Start", "a6:Start"));

    // a4 is enabled before the sleeping object is activated, yet b1 starts first: the time of
    // adding counts, not the time of becoming able to start.
    a4->SetEnabled(true);
    asleep.SetActive(true);
    asleep.AddComponent<Recorder>(journal, "b2");
    // The second frame would reveal a component that is started twice.
    RunFrames(2);
    EXPECT_THAT(starts(), ElementsAre("b1:Start", "a4:Start", "b2:Start"));
}

}  // namespace
}  // namespace qx::testing
