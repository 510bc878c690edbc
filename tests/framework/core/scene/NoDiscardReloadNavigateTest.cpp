/*
 * Runs navigations that go through the shared sequences without loading or unloading a scene. The
 * first flag of Execute turns the loading sequence on or off, and the second makes the before
 * scene anonymous. With receivers that complete at once, the whole navigation finishes inside
 * Execute, in frame 0; one receiver that waits is enough to let two navigations overlap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/core/scene/NoDiscardReloadNavigate.h"
#include "tests/framework/core/scene/NavigationFixture.h"

namespace Dravo::Procedure::Scene::testing {
namespace {

using ::testing::ElementsAre;

class NoDiscardReloadNavigateTest : public NavigationTest {
protected:
    NoDiscardReloadNavigate& Reload() { return Service().Navigator().NoDiscardReloadNavigate; }

    // One receiver on each phase of both sequences, all without a wait, so the log shows where
    // every notice falls between the phases.
    void ReceiveEverywhere() {
        Receive(Service().SceneLoadingSequence().Before(), "loading Before");
        Receive(Service().SceneLoadingSequence().Do(), "loading Do");
        Receive(Service().SceneLoadingSequence().After(), "loading After");
        Receive(Service().InitializeSequence().Before(), "initialize Before");
        Receive(Service().InitializeSequence().Do(), "initialize Do");
        Receive(Service().InitializeSequence().After(), "initialize After");
    }
};

TEST_F(NoDiscardReloadNavigateTest, WithAnAnonymousBeforeSceneRunsBothSequencesAndLoadsNothing) {
    ReceiveEverywhere();
    // The scene signals are watched to prove a negative: no loaded, active or unloaded entry may
    // appear in the log.
    WatchScenes();
    WatchNotices();
    // The argument is an object holding empty text, logged as two single quotes. The anonymous
    // before scene shows as an empty name, while the after scene is still the active A.
    Reload().Execute(lang::Object::Make(std::string()), true, true);
    RunFrames(3);
    EXPECT_THAT(Events(), ElementsAre("[0] loading Before", "[0] LoadBefore \"\"->\"Scenes/A.scene\" ''",
                                      "[0] loading Do", "[0] LoadAfter \"\"->\"Scenes/A.scene\" ''",
                                      "[0] loading After", "[0] initialize Before",
                                      "[0] MovedBefore \"\"->\"Scenes/A.scene\" ''", "[0] initialize Do",
                                      "[0] MovedAfter \"\"->\"Scenes/A.scene\" ''", "[0] initialize After",
                                      "[0] Navigated \"\"->\"Scenes/A.scene\" ''"));
}

TEST_F(NoDiscardReloadNavigateTest, WithTheLoadingSequenceOffOnlyTheInitialiseSequenceRuns) {
    ReceiveEverywhere();
    WatchNotices();
    // No frames are run before the check, so it also proves that nothing here waits. LoadBefore
    // and LoadAfter are missing along with the loading phases.
    Reload().Execute({}, false, false);
    EXPECT_THAT(Events(), ElementsAre("[0] initialize Before",
                                      "[0] MovedBefore \"Scenes/A.scene\"->\"Scenes/A.scene\" (no argument)",
                                      "[0] initialize Do",
                                      "[0] MovedAfter \"Scenes/A.scene\"->\"Scenes/A.scene\" (no argument)",
                                      "[0] initialize After",
                                      "[0] Navigated \"Scenes/A.scene\"->\"Scenes/A.scene\" (no argument)"));
}

// Each running navigation forwards every notice of the shared sequences, its own and the other's.
TEST_F(NoDiscardReloadNavigateTest, TwoNavigationsAtOnceForwardEachNoticeOncePerNavigation) {
    // Holds up only a navigation that runs the loading sequence: the first stops here for a frame,
    // while the second never reaches this phase.
    Receive(Service().SceneLoadingSequence().Before(), "loading Before", 1);
    WatchNotices();
    Reload().Execute(lang::Object::Make(std::string("first")), true, false);
    // Unlike a second move, this one is not ignored while another navigation runs.
    Reload().Execute(lang::Object::Make(std::string("second")), false, false);
    RunFrames(3);
    const std::string first = "\"Scenes/A.scene\"->\"Scenes/A.scene\" 'first'";
    const std::string second = "\"Scenes/A.scene\"->\"Scenes/A.scene\" 'second'";
    // In frame 0 both navigations are running, so each sequence notice of the second comes twice,
    // once through each. Navigated does not belong to a sequence and comes once per navigation. By
    // frame 1 the first is alone, and its notices come once.
    EXPECT_THAT(Events(),
                ElementsAre("[0] loading Before",  // the first waits a frame here; the second runs through
                            "[0] MovedBefore " + second, "[0] MovedBefore " + second,
                            "[0] MovedAfter " + second, "[0] MovedAfter " + second, "[0] Navigated " + second,
                            // the second has ended: only the first forwards now
                            "[1] LoadBefore " + first, "[1] LoadAfter " + first, "[1] MovedBefore " + first,
                            "[1] MovedAfter " + first, "[1] Navigated " + first));
}

}  // namespace
}  // namespace Dravo::Procedure::Scene::testing
