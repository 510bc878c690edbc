/*
 * Drives an animator one frame at a time and checks which state it is in and what its behaviours
 * were told. Journalling behaviours, made by factories inside a small controller, append their
 * callbacks as text to one shared journal, which the tests compare in full. A test makes an
 * animator, runs a frame so that the default state is entered, sets triggers or flags, and runs
 * another frame to let a transition happen. Skipping that first frame would leave the layer
 * without a state. The expected times rest on a frame of 1/60 s.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "tests/support/EngineHarness.h"

namespace anim {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// Writes every callback with the state it names (among the test's known paths) and its time.
class JournalBehaviour : public StateMachineBehaviour {
public:
    // The tag tells apart behaviours that share a journal. Shared ownership keeps the journal
    // alive for as long as a behaviour can still write to it.
    JournalBehaviour(std::string tag, std::shared_ptr<Journal> journal) : tag_(std::move(tag)), journal_(std::move(journal)) {}

    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override { Note("enter", info, layer); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int layer) override { Note("update", info, layer); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override { Note("exit", info, layer); }
    void OnStateMove(Animator&, const AnimatorStateInfo& info, int layer) override { Note("move", info, layer); }
    void OnStateIK(Animator&, const AnimatorStateInfo& info, int layer) override { Note("ik", info, layer); }
    void OnStateMachineEnter(Animator&, std::int32_t hash) override { NoteMachine("machine-enter", hash); }
    void OnStateMachineExit(Animator&, std::int32_t hash) override { NoteMachine("machine-exit", hash); }

    // Compares the info with full paths and returns the first that matches, or "?" when there is
    // none, as before an animator's first step. A state added to the test controllers must be
    // added here too, or it is journalled as "?".
    static std::string Name(const AnimatorStateInfo& info) {
        for (const char* path : {"Base Layer.Idle", "Base Layer.Black_FadeOut", "Base Layer.Sub.Inner", "Base Layer.Sub.Deep.Core",
                                 "Base Layer.End", "Top.Blink"})
            if (info.IsName(path)) return path;
        return "?";
    }

private:
    void Note(const char* what, const AnimatorStateInfo& info, int layer) {
        // The layer is written for layers above 0 alone, so base layer entries stay short: "idle
        // enter Base Layer.Idle t=0.00" against "blink update Top.Blink t=0.03 layer 1".
        journal_->push_back(tag_ + " " + what + " " + Name(info) + " t=" + Time(info.normalizedTime) +
                            (layer != 0 ? " layer " + std::to_string(layer) : ""));
    }
    // Machine callbacks carry just a path hash, so the name is found by hashing the known machine
    // paths and comparing. There is no time or layer to write.
    void NoteMachine(const char* what, std::int32_t hash) {
        std::string name = "?";
        for (const char* path : {"Base Layer", "Base Layer.Sub", "Base Layer.Sub.Deep"})
            if (hash == StringToHash(path)) name = path;
        journal_->push_back(tag_ + " " + what + " " + name);
    }
    static std::string Time(float t) {
        char text[16];
        // Two decimals keep the expected text free of float noise: one frame of a 1 s state is
        // 1/60 = 0.0167 and is written "0.02".
        std::snprintf(text, sizeof text, "%.2f", t);
        return text;
    }
    std::string tag_;
    std::shared_ptr<Journal> journal_;
};

class AnimatorTest : public qx::testing::EngineTest {
protected:
    BehaviourFactory Recorder(std::string tag) {
        // The factory captures the journal by value and makes a new behaviour at each call, so
        // animators sharing a controller get separate behaviours that still write to one journal.
        return [tag, journal = journal_] { return std::make_unique<JournalBehaviour>(tag, journal); };
    }

    // Idle (1 s, loops) -> Black_FadeOut on "Skip" or flag "Fast"; Black_FadeOut (0.5 s) ends into
    // End; from any state "Sub" enters Sub.Inner; Sub.Inner -> Sub.Deep.Core when "Go" is off.
    std::shared_ptr<AnimatorController> Controller() {
        auto controller = std::make_shared<AnimatorController>();
        controller->Name = "Title";
        // "Go" starts on, and its transition asks for it to be off. Sub.Inner therefore holds
        // until a test switches the flag off.
        controller->Parameters = {{"Skip", AnimatorControllerParameterType::Trigger},
                                  {"Sub", AnimatorControllerParameterType::Trigger},
                                  {"Fast", AnimatorControllerParameterType::Bool},
                                  {"Go", AnimatorControllerParameterType::Bool, true}};
        AnimatorControllerLayer layer;
        layer.StateMachine.States = {{"Idle", 1, true, 1, {Recorder("idle")}},
                                     {"Black_FadeOut", 0.5f, false, 1, {Recorder("fade")}},
                                     {"End", 1, false, 1, {}}};
        // Core has no behaviours of its own. The recorder sits on the machine, so what it journals
        // for Core shows that a machine's behaviours also hear of the states inside it.
        AnimatorStateMachine deep{"Deep", {{"Core", 1, false, 1, {}}}, {}, {Recorder("deep")}};
        // Sub holds Deep, which gives Core two enclosing machines. The callback order for nested
        // machines can be checked only with such a depth.
        layer.StateMachine.StateMachines = {{"Sub", {{"Inner", 1, false, 1, {}}}, {deep}, {Recorder("sub")}}};
        layer.DefaultState = "Base Layer.Idle";
        using Mode = AnimatorConditionMode;
        // A row is source, target, conditions, then optionally whether the state's end matters and
        // at which normalized time. An empty source stands for any state. Two rows with the same
        // ends act as alternatives: Idle leaves on "Skip" or on "Fast". The row to End has no
        // conditions and waits for time 1.
        layer.Transitions = {
            {"Base Layer.Idle", "Base Layer.Black_FadeOut", {{Mode::Trigger, "Skip"}}},
            {"Base Layer.Idle", "Base Layer.Black_FadeOut", {{Mode::If, "Fast"}}},
            {"Base Layer.Black_FadeOut", "Base Layer.End", {}, true, 1},
            {"", "Base Layer.Sub.Inner", {{Mode::Trigger, "Sub"}}},
            {"Base Layer.Sub.Inner", "Base Layer.Sub.Deep.Core", {{Mode::IfNot, "Go"}}},
            {"Base Layer.Sub.Deep.Core", "Base Layer.Idle", {{Mode::Trigger, "Skip"}}},
        };
        controller->Layers.push_back(std::move(layer));
        return controller;
    }

    // The engine owns the object and its component, hence the plain reference. Setting the
    // controller already makes the behaviours, but no state is entered until a frame runs.
    Animator& Make(std::shared_ptr<const AnimatorController> controller) {
        auto* animator = engine::GameObject::Create("Anime").AddComponent<Animator>();
        animator->SetController(std::move(controller));
        return *animator;
    }
    // Borrows the journal's naming, so a state that is not in its list, or no state at all, reads
    // as "?".
    std::string Current(const Animator& animator, int layer = 0) {
        return JournalBehaviour::Name(animator.GetCurrentAnimatorStateInfo(layer));
    }

    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
};

// Entry and first update fall in the same step, both at time 0; time moves on from the second
// step.
TEST_F(AnimatorTest, TheDefaultStateIsEnteredAtZeroAndNormalizedTimeFollowsTheFrameClock) {
    Animator& animator = Make(Controller());
    EXPECT_EQ(Current(animator), "?");  // nothing before the first step
    RunFrames(1);
    EXPECT_THAT(*journal_, ElementsAre("idle enter Base Layer.Idle t=0.00", "idle update Base Layer.Idle t=0.00"));
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    // The short name matches as well as the full path.
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_FALSE(info.IsName("Base Layer.End"));
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_TRUE(info.loop);
    RunFor(1.5);  // a looping state counts its plays on
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5, 1e-4);
    // Speed scales the clock: 0.5 s at speed 2 adds one whole play of the 1 s state, from 1.5 to
    // 2.5.
    animator.SetSpeed(2);
    RunFor(0.5);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5, 1e-4);
    // With the time scale at 0 frames still run, but the animator's time stands still.
    GetEngine().SetTimeScale(0);
    RunFrames(10);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5, 1e-4);
}

TEST_F(AnimatorTest, TransitionsOnTriggersFlagsAndTheEndOfAState) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> act;
        const char* after;  // the state one step later
    };
    // The acts run between two frames, so setting and then undoing something within one act must
    // leave no trace: the animator looks at its parameters when it steps. A name that is unknown
    // or of another parameter type changes nothing.
    const std::vector<Case> cases = {
        {"trigger", [](Animator& a) { a.SetTrigger("Skip"); }, "Base Layer.Black_FadeOut"},
        {"trigger reset", [](Animator& a) { a.SetTrigger("Skip"); a.ResetTrigger("Skip"); }, "Base Layer.Idle"},
        {"flag on", [](Animator& a) { a.SetBool("Fast", true); }, "Base Layer.Black_FadeOut"},
        {"flag on then off", [](Animator& a) { a.SetBool("Fast", true); a.SetBool("Fast", false); }, "Base Layer.Idle"},
        {"any state", [](Animator& a) { a.SetTrigger("Sub"); }, "Base Layer.Sub.Inner"},
        {"unknown trigger", [](Animator& a) { a.SetTrigger("Nope"); }, "Base Layer.Idle"},
        {"a flag is no trigger", [](Animator& a) { a.SetTrigger("Fast"); }, "Base Layer.Idle"},
    };
    for (const Case& c : cases) {
        Animator& animator = Make(Controller());
        // Enters Idle. The act has to come after this, since the next frame is the one that may
        // take a transition out of it.
        RunFrames(1);
        c.act(animator);
        RunFrames(1);
        EXPECT_EQ(Current(animator), c.after) << c.name;
        // A new animator is made for the next case, so the finished one is switched off first.
        animator.gameObject().SetActive(false);
    }
    // Setting a trigger by the name of a flag is logged in the same words as an unknown name.
    EXPECT_TRUE(LogContains("Animator: no trigger 'Nope'"));
    EXPECT_TRUE(LogContains("Animator: no trigger 'Fast'"));

    // A trigger taken by a transition is spent; a flag holds until changed.
    Animator& animator = Make(Controller());
    RunFrames(1);
    animator.SetTrigger("Skip");
    RunFrames(1);
    EXPECT_TRUE(animator.GetBool("Go"));  // a flag's default
    // Asking for an unknown flag gives false.
    EXPECT_FALSE(animator.GetBool("Missing"));
    // Black_FadeOut lasts 0.5 s: its end leads to End in the step that reaches time 1.
    RunFor(0.5 - 1.0 / 60);
    // The state was entered at time 0, and 29 frames of 1/60 s over a length of 0.5 s make 0.967,
    // one frame short of the end.
    EXPECT_EQ(Current(animator), "Base Layer.Black_FadeOut");
    RunFrames(1);
    EXPECT_EQ(Current(animator), "Base Layer.End");
    animator.SetTrigger("Sub");
    // "Sub" works from End although no row names End as a source, because its row has the empty
    // source. "Go" is still on, so Sub.Inner is not left at once.
    RunFrames(1);
    EXPECT_EQ(Current(animator), "Base Layer.Sub.Inner");
    animator.SetBool("Go", false);
    RunFrames(1);
    EXPECT_EQ(Current(animator), "Base Layer.Sub.Deep.Core");
    // Core leaves on "Skip". Had the trigger set at the start still been pending, this frame would
    // go to Idle.
    RunFrames(1);  // "Skip" was spent going to Black_FadeOut
    EXPECT_EQ(Current(animator), "Base Layer.Sub.Deep.Core");
}

// The journals are compared whole, so an extra, missing or reordered callback fails the test.
TEST_F(AnimatorTest, BehavioursGetStateAndSubMachineCallbacksInOrderWithTheStateInformation) {
    auto controller = Controller();
    // The last value turns on the IK pass for this layer alone, which is why "ik" entries come
    // from "blink" and not from the base layer. Its paths start with the layer's own name, "Top".
    controller->Layers.push_back({"Top", {"Top", {{"Blink", 2, true, 1, {Recorder("blink")}}}, {}, {}}, "Top.Blink", {}, true});
    Animator& animator = Make(controller);
    RunFrames(1);
    animator.SetTrigger("Sub");
    RunFrames(1);
    animator.SetBool("Go", false);
    RunFrames(1);
    // Three frames have led through Idle and Sub.Inner to Core; their entries are dropped so that
    // the next step is seen alone.
    journal_->clear();
    animator.SetTrigger("Skip");
    // "move" entries appear only while root motion is applied. It is turned off again below, and
    // they vanish while "ik" stays.
    animator.SetApplyRootMotion(true);
    RunFrames(1);
    // Time advances before the transition is taken: Core leaves at one frame, 0.02, while Idle
    // starts at 0 and is updated in the same step. Blink lasts 2 s and is three frames past its
    // entry, 3/60/2 = 0.025, written 0.03.
    EXPECT_THAT(*journal_,
                ElementsAre(
                    // Sub.Deep.Core -> Idle: the inner machine's behaviours see the state's exit,
                    // then the machines are left innermost first.
                    "deep exit Base Layer.Sub.Deep.Core t=0.02", "sub exit Base Layer.Sub.Deep.Core t=0.02",
                    "deep machine-exit Base Layer.Sub.Deep", "sub machine-exit Base Layer.Sub",
                    "idle enter Base Layer.Idle t=0.00", "idle update Base Layer.Idle t=0.00",
                    "idle move Base Layer.Idle t=0.00",
                    // The second layer has the IK pass.
                    "blink update Top.Blink t=0.03 layer 1", "blink move Top.Blink t=0.03 layer 1",
                    "blink ik Top.Blink t=0.03 layer 1"));

    journal_->clear();
    animator.SetApplyRootMotion(false);
    animator.SetTrigger("Sub");
    RunFrames(1);
    // On the way in, the machine is entered before its state. "Go" is still off from earlier, but
    // the step takes one transition and stops at Sub.Inner.
    EXPECT_THAT(*journal_, ElementsAre("idle exit Base Layer.Idle t=0.02", "sub machine-enter Base Layer.Sub",
                                       "sub enter Base Layer.Sub.Inner t=0.00", "sub update Base Layer.Sub.Inner t=0.00",
                                       "blink update Top.Blink t=0.03 layer 1", "blink ik Top.Blink t=0.03 layer 1"));
    journal_->clear();
    RunFrames(1);  // "Go" is off: straight into the deeper machine, Sub stays entered
    // Moving from Sub.Inner to Core stays within Sub, so its behaviour hears one state exit and
    // one state enter but no machine callback. Deep's behaviour hears of the new state before
    // Sub's does.
    EXPECT_THAT(*journal_, ElementsAre("sub exit Base Layer.Sub.Inner t=0.02", "deep machine-enter Base Layer.Sub.Deep",
                                       "deep enter Base Layer.Sub.Deep.Core t=0.00",
                                       "sub enter Base Layer.Sub.Deep.Core t=0.00",
                                       "deep update Base Layer.Sub.Deep.Core t=0.00",
                                       "sub update Base Layer.Sub.Deep.Core t=0.00",
                                       "blink update Top.Blink t=0.04 layer 1", "blink ik Top.Blink t=0.04 layer 1"));
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndBadPathsAreLeftOut) {
    auto controller = Controller();
    // The first bad row has an unknown source, the second an unknown target. Both are dropped with
    // a log entry when a controller is set, and the good rows keep working.
    controller->Layers[0].Transitions.push_back({"Base Layer.Nowhere", "Base Layer.End", {}});
    controller->Layers[0].Transitions.push_back({"", "Base Layer.Missing", {}});
    Animator& first = Make(controller);
    Animator& second = Make(controller);
    // The behaviour is there before a frame has run, since setting the controller makes it.
    auto* mine = first.GetBehaviour<JournalBehaviour>();
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, second.GetBehaviour<JournalBehaviour>());
    EXPECT_TRUE(LogContains("Animator: the transition 'Base Layer.Nowhere' -> 'Base Layer.End' names no state"));
    EXPECT_TRUE(LogContains("Animator: the transition '' -> 'Base Layer.Missing' names no state"));
    RunFrames(3);
    EXPECT_EQ(Current(first), "Base Layer.Idle");

    // A new controller restarts the layers with fresh behaviours; none stops the animator.
    first.SetTrigger("Skip");
    first.SetController(Controller());
    // "Skip" was set under the old controller. Had it carried over, the second of these frames
    // would be in Black_FadeOut.
    RunFrames(2);
    EXPECT_EQ(Current(first), "Base Layer.Idle");
    first.SetController(nullptr);
    RunFrames(1);
    EXPECT_EQ(first.layerCount(), 0);
    EXPECT_EQ(first.GetBehaviour<JournalBehaviour>(), nullptr);
}

}  // namespace
}  // namespace anim
