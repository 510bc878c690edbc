/*
 * Drives single-scene moves through a real engine and compares the resulting log with an expected
 * one, frame stamps included. A move started by Execute does its first steps at once, in the
 * current frame; the rest needs RunFrames, so a test subscribes its watchers first, then executes,
 * then runs frames, then reads Events. With no waiting receivers a move that unloads the old scene
 * takes two frames: one for the load and one for the unload. The cases cover order, overlapping
 * moves, each tested unload option, failure, and a move begun from inside another's last notice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/scene/MoveNavigate.h"
#include "framework/core/reflection/EnumEntry.h"
#include "framework/core/scene/NavigationArgument.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Throw.h"
#include "tests/framework/core/scene/NavigationFixture.h"

namespace Dravo::Procedure::Scene::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class MoveNavigateTest : public NavigationTest {
protected:
    MoveNavigate& Move() { return Service().Navigator().MoveNavigate; }

    // Reads the engine's own scene list in index order, so an ElementsAre on the result also
    // proves that no other scene is left loaded.
    std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        auto& scenes = GetEngine().Scenes();
        for (int i = 0; i < scenes.sceneCount(); ++i) names.push_back(scenes.GetSceneAt(i).name());
        return names;
    }
    std::string ActiveScene() { return GetEngine().Scenes().GetActiveScene().name(); }
};

// Every step of one move, as receivers, listeners and the engine see it, with the frame it
// happens in: each phase waits for its slowest receiver, the new scene is active before the load
// phase ends, the old one unloads in the load sequence's after phase, Navigated comes last.
TEST_F(MoveNavigateTest, OneMoveRunsItsWholeTimelineInOrder) {
    auto& loading = Service().SceneLoadingSequence();
    auto& initialize = Service().InitializeSequence();
    // This wait of 2 frames moves the load's start from frame 0 to frame 2. The load then ends in
    // frame 3 and the unload in frame 4, and the 3 frames of the last receiver put Navigated in
    // frame 7.
    Receive(loading.Before(), "loading Before (fade out)", 2);
    Receive(loading.Do(), "loading Do");
    Receive(loading.After(), "loading After");
    Receive(initialize.Before(), "initialize Before");
    Receive(initialize.Do(), "initialize Do (music)");
    Receive(initialize.After(), "initialize After (fade in)", 3);
    // Watching has to start before Execute, which calls the first receiver while still in frame 0.
    WatchScenes();
    WatchNotices();

    Move().Execute("Scenes/B.scene", lang::Object::Make(std::string("to B")), NavigateOption::UnloadThis);
    // More frames than the 7 needed, so anything that came late or twice would also be in the log.
    RunFrames(10);

    EXPECT_THAT(Events(), ElementsAreArray<std::string>({
                              "[0] loading Before (fade out)",
                              "[2] LoadBefore \"Scenes/A.scene\"->\"Scenes/B.scene\" 'to B'",
                              "[2] loading Do",
                              "[3] loaded B beside",
                              "[3] active B",
                              "[3] LoadAfter \"Scenes/A.scene\"->\"Scenes/B.scene\" 'to B'",
                              "[3] loading After",
                              "[4] unloaded A",
                              "[4] initialize Before",
                              "[4] MovedBefore \"Scenes/A.scene\"->\"Scenes/B.scene\" 'to B'",
                              "[4] initialize Do (music)",
                              "[4] MovedAfter \"Scenes/A.scene\"->\"Scenes/B.scene\" 'to B'",
                              "[4] initialize After (fade in)",
                              "[7] Navigated \"Scenes/A.scene\"->\"Scenes/B.scene\" 'to B'",
                          }));
    EXPECT_THAT(LoadedScenes(), ElementsAre("B"));
    // Stops the test here if either scene is missing, since the next lines dereference both.
    ASSERT_TRUE(Service().OldScene() && Service().LatestScene());
    EXPECT_EQ(Service().OldScene()->Name(), "Scenes/A.scene");
    EXPECT_EQ(Service().LatestScene()->Name(), "Scenes/B.scene");
    ASSERT_NE(Service().LatestArgumentType<std::string>(), nullptr);
    EXPECT_EQ(*Service().LatestArgumentType<std::string>(), "to B");
    // Asking for a type the argument does not hold gives null, not a conversion.
    EXPECT_EQ(Service().LatestArgumentType<int>(), nullptr);
}

TEST_F(MoveNavigateTest, ASecondMoveWhileOneRunsIsIgnoredAndLoggedThenAcceptedAfterNavigated) {
    WatchNotices();
    Move().Execute("Scenes/B.scene", {}, NavigateOption::UnloadThis);
    // No frame has run since the first Execute, so that move is still waiting for its load. This
    // one is dropped, not queued: no notice names C, and only the Info log tells of it.
    Move().Execute("Scenes/C.scene", {}, NavigateOption::UnloadThis);
    RunFrames(5);

    EXPECT_THAT(Events(), ElementsAre("[0] LoadBefore \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)",
                                      "[1] LoadAfter \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)",
                                      "[2] MovedBefore \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)",
                                      "[2] MovedAfter \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)",
                                      "[2] Navigated \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)"));
    EXPECT_THAT(LoadedScenes(), ElementsAre("B"));
    EXPECT_THAT(LogTexts(engine::LogType::Info),
                ElementsAre("MoveNavigate: a move is under way; the move to \"Scenes/C.scene\" is ignored"));

    // The clock stands at 5 now. The load ends in frame 6 and the unload in frame 7, which is the
    // stamp expected on the last event.
    Move().Execute("Scenes/C.scene", {}, NavigateOption::UnloadThis);
    RunFrames(5);
    EXPECT_THAT(LoadedScenes(), ElementsAre("C"));
    EXPECT_EQ(Events().back(), "[7] Navigated \"Scenes/B.scene\"->\"Scenes/C.scene\" (no argument)");
}

// The move's own receivers leave the shared sequences with it: a navigation afterwards loads and
// unloads nothing.
TEST_F(MoveNavigateTest, ACompletedMoveLeavesOnlyTheGamesReceivers) {
    Move().Execute("Scenes/B.scene", {}, NavigateOption::UnloadThis);
    RunFrames(5);
    // Subscribed only after the move has finished, so the log holds the second navigation alone.
    // The frame count is not reset, which is why its entries read 5.
    WatchScenes();
    WatchNotices();

    // The first flag turns the loading sequence on, which is where a leftover load or unload of
    // the move would show. The second keeps the real before scene, so B appears on both sides.
    Service().Navigator().NoDiscardReloadNavigate.Execute({}, true, false);
    RunFrames(5);
    EXPECT_THAT(Events(), ElementsAre("[5] LoadBefore \"Scenes/B.scene\"->\"Scenes/B.scene\" (no argument)",
                                      "[5] LoadAfter \"Scenes/B.scene\"->\"Scenes/B.scene\" (no argument)",
                                      "[5] MovedBefore \"Scenes/B.scene\"->\"Scenes/B.scene\" (no argument)",
                                      "[5] MovedAfter \"Scenes/B.scene\"->\"Scenes/B.scene\" (no argument)",
                                      "[5] Navigated \"Scenes/B.scene\"->\"Scenes/B.scene\" (no argument)"));
}

// One row of the option table. The target may be a path or a bare scene name, and expected is the
// whole scene log of the move.
struct OptionCase {
    const char* name;
    std::string target;
    NavigateOption option;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
[[maybe_unused]] void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

// Each case gets a new fixture, and so a new service with only scene A loaded.
class MoveNavigateOptionTest : public MoveNavigateTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(MoveNavigateOptionTest, LoadsAndUnloadsAsTheOptionSays) {
    WatchScenes();
    Move().Execute(GetParam().target, {}, GetParam().option);
    RunFrames(5);
    // An exact match, so an extra unload by the navigator after the engine's own would fail the
    // UnloadOthers case.
    EXPECT_THAT(Events(), ElementsAreArray(GetParam().expected));
    EXPECT_THAT(LoadedScenes(), ElementsAre("B"));
    EXPECT_EQ(ActiveScene(), "B");
}

// The lambda turns each case's name into the test's suffix, so names must be unique and hold only
// characters GoogleTest accepts there. The two UnloadThis cases expect the same log, as a path and
// a bare name lead to the same scene; UnloadOthers drops A in frame 1, within the load itself.
INSTANTIATE_TEST_SUITE_P(
    Options, MoveNavigateOptionTest,
    ::testing::Values(OptionCase{"UnloadThisByPath",
                                 "Scenes/B.scene",
                                 NavigateOption::UnloadThis,
                                 {"[1] loaded B beside", "[1] active B", "[2] unloaded A"}},
                      OptionCase{"UnloadThisByName",
                                 "B",
                                 NavigateOption::UnloadThis,
                                 {"[1] loaded B beside", "[1] active B", "[2] unloaded A"}},
                      // The engine replaces the scenes itself; no unload of the navigator's own.
                      OptionCase{"UnloadOthers",
                                 "Scenes/B.scene",
                                 NavigateOption::UnloadOthers,
                                 {"[1] unloaded A", "[1] active B", "[1] loaded B alone"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A failure ends the move without Navigated, logged once, and takes the move's load and unload
// off the shared sequences: the next move neither loads B again nor unloads A, which the failed
// move left loaded.
TEST_F(MoveNavigateTest, AFailedMoveIsLoggedOnceAndItsWorkIsNotRepeatedByTheNextMove) {
    // Read by reference on each call, so the one receiver fails the first move and lets the second
    // through.
    bool fail = true;
    // The After phase comes once B is loaded and LoadAfter is out, but before A is unloaded.
    // Failing there leaves both scenes loaded, the state in which leftover work could do harm.
    subscriptions_.Add(Service().SceneLoadingSequence().After().Recieve([&fail](const Argument&) {
        return fail ? rx::Throw<rx::Unit>(lang::InvalidOperationException("fade broke"))
                    : rx::Return(rx::Unit{});
    }));
    WatchNotices();
    Move().Execute("Scenes/B.scene", {}, NavigateOption::UnloadThis);
    RunFrames(5);
    // Neither the initialise sequence nor Navigated.
    EXPECT_THAT(Events(), ElementsAre("[0] LoadBefore \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)",
                                      "[1] LoadAfter \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)"));
    EXPECT_THAT(LoadedScenes(), ElementsAre("A", "B"));
    EXPECT_THAT(
        LogTexts(engine::LogType::Error),
        ElementsAre(
            "MoveNavigate: the move from \"Scenes/A.scene\" to \"Scenes/B.scene\" failed: fade broke"));

    fail = false;
    // Starts here so that the log shows only the scene changes of the second move; B's load in
    // frame 1 is not in it.
    WatchScenes();
    Move().Execute("Scenes/C.scene", {}, NavigateOption::UnloadThis);
    RunFrames(5);
    // The log is cumulative, so the two notices of the failed move come first. The second move
    // starts in frame 5 from B, loads C in frame 6 and unloads B in frame 7; A is not its before
    // scene and stays.
    EXPECT_THAT(Events(), ElementsAre("[0] LoadBefore \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)",
                                      "[1] LoadAfter \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)",
                                      "[5] LoadBefore \"Scenes/B.scene\"->\"Scenes/C.scene\" (no argument)",
                                      "[6] loaded C beside", "[6] active C",
                                      "[6] LoadAfter \"Scenes/B.scene\"->\"Scenes/C.scene\" (no argument)",
                                      "[7] unloaded B",
                                      "[7] MovedBefore \"Scenes/B.scene\"->\"Scenes/C.scene\" (no argument)",
                                      "[7] MovedAfter \"Scenes/B.scene\"->\"Scenes/C.scene\" (no argument)",
                                      "[7] Navigated \"Scenes/B.scene\"->\"Scenes/C.scene\" (no argument)"));
    EXPECT_THAT(LoadedScenes(), ElementsAre("A", "C"));
    // Still the one error from the first move: the second added none.
    EXPECT_EQ(LogTexts(engine::LogType::Error).size(), 1u);
}

// A listener of Navigated may move on at once; the finished move is already off the shared
// sequences, so its load of B and its unload of A do not run again inside the next move.
TEST_F(MoveNavigateTest, ANavigatedListenerMovesOnAtOnceWithoutRepeatingTheFinishedMove) {
    WatchScenes();
    WatchNotices();
    // The test on the file name ends the chain: the arrival at C calls this listener too, and must
    // not start another move.
    subscriptions_.Add(Service().Navigated().AsObservable().Subscribe([this](const Argument& argument) {
        if (argument->AfterScene()->FileName() == "B")
            Move().Execute("Scenes/C.scene", {}, NavigateOption::UnloadThis);
    }));
    Move().Execute("Scenes/B.scene", {}, NavigateOption::UnloadThis);
    // Two moves of two frames each end in frame 4, which leaves two frames in which a repeated
    // load or unload would show.
    RunFrames(6);
    EXPECT_THAT(
        Events(),
        ElementsAre(
            "[0] LoadBefore \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)", "[1] loaded B beside",
            "[1] active B", "[1] LoadAfter \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)",
            "[2] unloaded A", "[2] MovedBefore \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)",
            "[2] MovedAfter \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)",
            "[2] Navigated \"Scenes/A.scene\"->\"Scenes/B.scene\" (no argument)",
            "[2] LoadBefore \"Scenes/B.scene\"->\"Scenes/C.scene\" (no argument)", "[3] loaded C beside",
            "[3] active C", "[3] LoadAfter \"Scenes/B.scene\"->\"Scenes/C.scene\" (no argument)",
            "[4] unloaded B", "[4] MovedBefore \"Scenes/B.scene\"->\"Scenes/C.scene\" (no argument)",
            "[4] MovedAfter \"Scenes/B.scene\"->\"Scenes/C.scene\" (no argument)",
            "[4] Navigated \"Scenes/B.scene\"->\"Scenes/C.scene\" (no argument)"));
    EXPECT_THAT(LoadedScenes(), ElementsAre("C"));
}

// Its enumerators are named like two of the fixture's scenes, since a move to an enum value uses
// the name listed in EnumEntries.
enum class TestScene { A, B };
// The unnamed parameter is not read; its type alone picks the overload for this enum.
constexpr std::array<EnumEntry<TestScene>, 2> EnumEntries(TestScene) {
    return {{{TestScene::A, "A"}, {TestScene::B, "B"}}};
}

TEST_F(MoveNavigateTest, AnEnumerationValueMovesToTheSceneOfItsName) {
    Move().Execute(TestScene::B, {}, NavigateOption::UnloadThis);
    RunFrames(3);
    EXPECT_THAT(LoadedScenes(), ElementsAre("B"));
    // The target is the bare name "B", and the latest scene keeps it as given: it is not widened
    // to "Scenes/B.scene".
    EXPECT_EQ(Service().LatestScene()->Name(), "B");
}

TEST_F(MoveNavigateTest, AnUnknownSceneFailsTheMoveAndFreesTheNavigator) {
    // The fixture registers only A, B and C, so this load cannot succeed.
    Move().Execute("Scenes/Nowhere.scene", {}, NavigateOption::UnloadThis);
    RunFrames(3);
    EXPECT_TRUE(LogContains("the move from \"Scenes/A.scene\" to \"Scenes/Nowhere.scene\" failed"));
    // A navigator still busy would ignore this move, as it does a second one under way, so B's
    // arrival proves that the failure released it.
    Move().Execute("Scenes/B.scene", {}, NavigateOption::UnloadThis);
    RunFrames(3);
    EXPECT_THAT(LoadedScenes(), ElementsAre("B"));
}

}  // namespace
}  // namespace Dravo::Procedure::Scene::testing
