/*
 * Runs a small animator controller frame by frame and checks that the behaviour turns each state
 * and sub-machine callback into an item on the matching stream. One instance sits on a state and
 * another on a sub-machine; the test subscribes to each before the frames that should make it
 * speak. The animator goes from the state to the sub-machine by itself at the state's end and
 * comes back on a trigger. Destroying the object last shows that subscriptions may outlive their
 * source.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/kit/anim/StateMachineObservalbes.h"
#include "platform/anim/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::Scripts::Ui {
namespace {

using ::testing::ElementsAre;

class StateMachineObservalbesTest : public qx::testing::EngineTest {};

// Black_FadeOut carries the behaviour, the sub-machine "Sub" carries another; the layer has the IK
// pass and the animator applies root motion, so every stream has something to tell.
TEST_F(StateMachineObservalbesTest, EveryCallbackReachesItsStreamWithTheStateInformation) {
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->Parameters = {{"Skip", anim::AnimatorControllerParameterType::Trigger}};
    anim::AnimatorControllerLayer layer;
    // The state lasts half a second and does not loop, so RunFor(0.5) below is enough to reach its
    // end.
    layer.StateMachine.States = {{"Black_FadeOut", 0.5f, false, 1, {anim::MakeBehaviour<StateMachineObservalbes>()}}};
    layer.StateMachine.StateMachines = {
        {"Sub", {{"Inner", 1, true, 1, {}}}, {}, {anim::MakeBehaviour<StateMachineObservalbes>()}}};
    layer.DefaultState = "Base Layer.Black_FadeOut";
    // The first transition has no condition and is taken when the state has played to its end; the
    // way back waits for the Skip trigger.
    layer.Transitions = {{"Base Layer.Black_FadeOut", "Base Layer.Sub.Inner", {}, true, 1},
                         {"Base Layer.Sub.Inner", "Base Layer.Black_FadeOut",
                          {{anim::AnimatorConditionMode::Trigger, "Skip"}}}};
    layer.IKPass = true;
    controller->Layers.push_back(std::move(layer));

    auto* animator = engine::GameObject::Create("Anime").AddComponent<anim::Animator>();
    animator->SetController(controller);
    animator->SetApplyRootMotion(true);
    // The first behaviour found is the state's own; the sub-machine's is the second in
    // GetBehaviours.
    auto* title = animator->GetBehaviour<StateMachineObservalbes>();
    ASSERT_NE(title, nullptr);

    std::vector<std::string> seen;
    rx::CompositeDisposable subscriptions;
    // Makes an observer that writes its label, the state and whether more than nine tenths of it
    // have played, such as "exit fade past 0.9". It refers to seen, which therefore has to outlive
    // the subscriptions.
    auto note = [&seen](const char* what) {
        return [&seen, what](const anim::AnimatorStateInfo& info) {
            seen.push_back(std::string(what) + (info.IsName("Base Layer.Black_FadeOut") ? " fade" : " other") +
                           (info.normalizedTime > 0.9f ? " past 0.9" : ""));
        };
    };
    subscriptions.Add(title->OnStateEnterObservable().Subscribe(note("enter")));
    subscriptions.Add(title->OnStateUpdateObservable().Subscribe(note("update")));
    subscriptions.Add(title->OnStateExitObservable().Subscribe(note("exit")));
    subscriptions.Add(title->OnStateMoveObservable().Subscribe(note("move")));
    subscriptions.Add(title->OnStateIKObservable().Subscribe(note("ik")));
    RunFrames(1);
    EXPECT_THAT(seen, ElementsAre("enter fade", "update fade", "move fade", "ik fade"));

    // The sub-machine's own instance tells its enter and exit with the machine's path hash.
    const auto all = animator->GetBehaviours<StateMachineObservalbes>();
    ASSERT_EQ(all.size(), 2u);
    std::vector<std::string> machines;
    // Subscribed while the animator is still in Black_FadeOut, as the enter would otherwise be
    // over before anyone listens.
    subscriptions.Add(all[1]->OnStateMachineEnterObservable().Subscribe([&machines](std::int32_t hash) {
        machines.push_back(hash == anim::StringToHash("Base Layer.Sub") ? "enter Sub" : "enter ?");
    }));
    subscriptions.Add(all[1]->OnStateMachineExitObservable().Subscribe([&machines](std::int32_t hash) {
        machines.push_back(hash == anim::StringToHash("Base Layer.Sub") ? "exit Sub" : "exit ?");
    }));
    seen.clear();
    RunFor(0.5);  // the state's end leads into the sub-machine
    // Guards the iterator arithmetic below, which needs four entries.
    ASSERT_GE(seen.size(), 4u);
    // How many updates fit into the half second depends on the frame step, so just the tail is
    // compared. The exit comes last and still describes the state being left; Inner carries no
    // behaviour and adds nothing after it.
    EXPECT_THAT(std::vector<std::string>(seen.end() - 4, seen.end()),
                ElementsAre("update fade past 0.9", "move fade past 0.9", "ik fade past 0.9", "exit fade past 0.9"));
    EXPECT_EQ(seen.front(), "update fade");
    EXPECT_THAT(machines, ElementsAre("enter Sub"));
    animator->SetTrigger("Skip");
    RunFrames(1);
    EXPECT_THAT(machines, ElementsAre("enter Sub", "exit Sub"));

    engine::Destroy(&animator->gameObject());
    RunFrames(1);  // the subscriptions outlive the behaviour and are let go silently
    subscriptions.Clear();
}

}  // namespace
}  // namespace Selvora::Scripts::Ui
