/*
 * Loads a list of scenes in one navigation and checks that they join the active scene without
 * replacing it, and that the final notice carries an argument with no single after scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/core/scene/MultiMoveNavigate.h"
#include "tests/framework/core/scene/NavigationFixture.h"

namespace Dravo::Procedure::Scene::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(NavigationTest, MultiMoveLoadsBesideWithoutActivatingAndAnnouncesAMultiSceneArgument) {
    WatchScenes();
    Argument navigated;
    subscriptions_.Add(
        Service().Navigated().AsObservable().Subscribe([&navigated](const Argument& a) { navigated = a; }));
    // Each entry pairs a scene with its load mode; the object after the list belongs to the
    // navigation as a whole.
    Service().Navigator().MultiMoveNavigate.Execute({{"B", engine::LoadSceneMode::Additive}},
                                                    lang::Object::Make(std::string("many")));
    RunFrames(3);

    EXPECT_THAT(Events(), ElementsAre("[1] loaded B beside"));
    EXPECT_EQ(GetEngine().Scenes().GetActiveScene().name(), "A");
    // Empty if Navigated never came; the lines below dereference it, so the test must stop here.
    ASSERT_TRUE(navigated);
    EXPECT_EQ(navigated->BeforeScene()->Name(), "Scenes/A.scene");
    EXPECT_EQ(navigated->AfterScene(), nullptr);
    EXPECT_EQ(Text(navigated->Argument()), "'many'");
    // The pair's own argument was the latest single-scene one.
    EXPECT_EQ(Service().LatestScene()->Name(), "B");
}

}  // namespace
}  // namespace Dravo::Procedure::Scene::testing
