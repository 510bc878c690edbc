#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/core/scene/MoveNavigate.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observables/Return.h"
#include "tests/framework/core/scene/NavigationFixture.h"

// What the game's screens lean on in a move, beyond its timeline.
namespace Dravo::Procedure::Scene::testing {
namespace {

using ::testing::ElementsAre;

using NavigationPromisesTest = NavigationTest;

// The scenes of the latest move live for the process, so the check runs in a fresh one.
TEST_F(NavigationPromisesTest, BeforeTheFirstMoveNoSceneIsKnown) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::exit(Service().LatestScene() == nullptr && Service().OldScene() == nullptr ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

// A receiver on any phase of either sequence takes part through its handle until the handle goes,
// and one that completes without a value lets its phase go on.
TEST_F(NavigationPromisesTest, ReceiversOnEveryPhaseComeAndGoByTheirHandles) {
    std::vector<std::string> heard;
    std::vector<rx::Disposable> handles;
    auto listen = [&](Event::IReadOnlyAsyncEventBus<Argument>& bus, std::string label) {
        handles.push_back(bus.Recieve([&heard, label](const Argument&) {
            heard.push_back(label);
            return rx::Empty<rx::Unit>();
        }));
    };
    listen(Service().SceneLoadingSequence().Before(), "loading Before");
    listen(Service().SceneLoadingSequence().Do(), "loading Do");
    listen(Service().SceneLoadingSequence().After(), "loading After");
    listen(Service().InitializeSequence().Before(), "initialize Before");
    listen(Service().InitializeSequence().Do(), "initialize Do");
    listen(Service().InitializeSequence().After(), "initialize After");
    int arrivals = 0;
    subscriptions_.Add(Service().Navigated().AsObservable().Subscribe([&](const Argument&) { ++arrivals; }));

    Service().Navigator().MoveNavigate.Execute("Scenes/B.scene", lang::Object(), NavigateOption::UnloadThis);
    RunFrames(10);
    EXPECT_THAT(heard, ElementsAre("loading Before", "loading Do", "loading After", "initialize Before",
                                   "initialize Do", "initialize After"));
    EXPECT_EQ(arrivals, 1);

    handles.clear();
    heard.clear();
    Service().Navigator().MoveNavigate.Execute("Scenes/C.scene", lang::Object(), NavigateOption::UnloadThis);
    RunFrames(10);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(arrivals, 2);
}

// A hook that replaces the argument before the load hands the new scene the replacement: it is the
// latest argument once the scene is loaded and what the arrival carries.
TEST_F(NavigationPromisesTest, AReplacedArgumentIsWhatTheSceneEnteredReads) {
    const auto replacement = lang::Object::Make(std::string("login answer"));
    subscriptions_.Add(Service().SceneLoadingSequence().Before().Recieve([&](const Argument& argument) {
        argument->ReplaceArgument(replacement);
        return rx::Return(rx::Unit{});
    }));
    std::vector<std::string> read;
    subscriptions_.Add(Service().LoadAfter().AsObservable().Subscribe([&](const Argument&) {
        read.push_back("loaded: " + Text(Service().LatestArgument()));
    }));
    subscriptions_.Add(Service().Navigated().AsObservable().Subscribe([&](const Argument& arrival) {
        read.push_back("arrived: " + Text(arrival->Argument()) + " latest " + Text(Service().LatestArgument()));
    }));

    Service().Navigator().MoveNavigate.Execute("Scenes/B.scene", lang::Object::Make(std::string("login")),
                                               NavigateOption::UnloadThis);
    RunFrames(10);
    EXPECT_THAT(read, ElementsAre("loaded: 'login answer'", "arrived: 'login answer' latest 'login answer'"));
    EXPECT_TRUE(Service().LatestArgument().SameAs(replacement));
}

}  // namespace
}  // namespace Dravo::Procedure::Scene::testing
