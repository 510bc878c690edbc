/*
 * Covers the values a navigation hands around: scene names taken apart, the argument with its
 * before and after scenes, and the lookup of a loaded scene by name. Making an argument also
 * overwrites the old scene, latest scene and latest argument, which are static and so shared by
 * all tests in the process. Each test therefore makes its own argument before it reads them.
 * Making or setting an argument also announces it on the hook bus, where a receiver can swap the
 * object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/hook/NavigationHooker.h"
#include "framework/core/scene/NavigationArgument.h"
#include "framework/core/scene/SceneUtility.h"
#include "platform/rx/observables/Never.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Procedure::Scene {
namespace {

using ::testing::ElementsAre;

TEST(SceneUtilityTest, FileNameAndScenePath) {
    struct Case {
        const char* name;
        const char* fileName;
        bool isPath;
    };
    // The ".scene" ending decides what counts as a path: "Home.scene" is one without any folder,
    // while "Scenes/Home" is not. FileName drops the folder in both kinds.
    for (const Case& c :
         {Case{"Scenes/Shell/Home.scene", "Home", true}, Case{"Home.scene", "Home", true},
          Case{"Home", "Home", false}, Case{"", "", false}, Case{"Scenes/Home", "Home", false}}) {
        EXPECT_EQ(SceneUtility::FileName(c.name), c.fileName) << c.name;
        EXPECT_EQ(SceneUtility::IsScenePath(c.name), c.isPath) << c.name;
    }
}

TEST(NavigationArgumentTest, AnonymityAndEmptinessOfTheBeforeScene) {
    struct Case {
        std::optional<std::string> before;
        bool anonymous;
        bool nullOrEmpty;
    };
    // An empty name and an absent one both count as null or empty, but only the empty one marks
    // the before scene as anonymous.
    for (const Case& c :
         {Case{"", true, true}, Case{std::nullopt, false, true}, Case{"Scenes/A.scene", false, false}}) {
        const auto argument = NavigationArgument::Make(c.before, "Scenes/B.scene", {});
        EXPECT_EQ(argument->IsBeforeSceneAnonymous(), c.anonymous) << c.before.value_or("(absent)");
        EXPECT_EQ(argument->BeforeScene()->IsNullOrEmpty(), c.nullOrEmpty) << c.before.value_or("(absent)");
    }
}

TEST(NavigationArgumentTest, MakingOneOverwritesTheLatestValuesAndAMultiSceneOneKeepsTheScenes) {
    const auto single = NavigationArgument::Make("Scenes/A.scene", "Scenes/B.scene", lang::Object::Make(1));
    EXPECT_FALSE(single->IsMultiScene());
    EXPECT_EQ(NavigationArgument::OldScene(), single->BeforeScene());  // the same objects
    EXPECT_EQ(NavigationArgument::LatestScene(), single->AfterScene());
    EXPECT_TRUE(NavigationArgument::LatestArgument().SameAs(single->Argument()));

    // With one scene name there is no after scene, so the old and latest scenes keep the values
    // from the first argument. Only the latest argument moves on, from 1 to 2.
    const auto multi = NavigationArgument::Make("Scenes/B.scene", lang::Object::Make(2));
    EXPECT_TRUE(multi->IsMultiScene());
    EXPECT_EQ(multi->AfterScene(), nullptr);
    EXPECT_EQ(NavigationArgument::OldScene(), single->BeforeScene());
    EXPECT_EQ(NavigationArgument::LatestScene(), single->AfterScene());
    EXPECT_EQ(*NavigationArgument::LatestArgument().As<int>(), 2);
}

TEST(NavigationArgumentTest, ReplaceArgumentChangesTheArgumentAndTheLatestOne) {
    const auto argument = NavigationArgument::Make("Scenes/A.scene", "Scenes/B.scene", lang::Object::Make(1));
    const auto replacement = lang::Object::Make(std::string("login answer"));
    EXPECT_TRUE(argument->ReplaceArgument(replacement).SameAs(replacement));
    EXPECT_TRUE(argument->Argument().SameAs(replacement));
    EXPECT_TRUE(NavigationArgument::LatestArgument().SameAs(replacement));
}

// The hook bus hears each argument once it is complete, may replace the object, and is not told
// of a replacement; setting the argument announces it again.
TEST(NavigationArgumentTest, EachArgumentIsAnnouncedOnTheHookBusWhereReceiversMayReplaceIt) {
    std::vector<std::string> heard;
    // The handle is kept to the end of the test, because a receiver takes part only as long as its
    // handle lives.
    auto receiver = Hook::NavigationHooker::NavigationArgumentReplaceAsyncEventBus().Recieve(
        [&heard](const std::shared_ptr<INavigationArgumentHook>& hook) {
            const auto* text = hook->Argument().As<std::string>();
            // Noted before any replacement, so the log shows the object as it was announced.
            heard.push_back(hook->BeforeScene()->Name().value_or("?") + "->" +
                            hook->AfterScene()->Name().value_or("?") + " " + (text ? *text : "(not text)"));
            if (text && *text == "login")
                hook->ReplaceArgument(lang::Object::Make(std::string("login answer")));
            // The replacement is made during the call itself, so an observable that never
            // completes holds nothing up.
            return rx::Never<rx::Unit>();  // nobody waits for it
        });

    const auto argument = NavigationArgument::Make("Scenes/Title.scene", "Scenes/Home.scene",
                                                   lang::Object::Make(std::string("login")));
    // Already replaced when Make returns: the bus calls its receivers inside Make.
    EXPECT_EQ(*argument->Argument().As<std::string>(), "login answer");
    EXPECT_EQ(*NavigationArgument::LatestArgument().As<std::string>(), "login answer");
    // Heard as a second announcement but left alone, since only "login" is replaced. Had the
    // replacement been announced too, the list would hold three entries.
    argument->SetArgument(lang::Object::Make(std::string("again")));

    EXPECT_THAT(heard, ElementsAre("Scenes/Title.scene->Scenes/Home.scene login",
                                   "Scenes/Title.scene->Scenes/Home.scene again"));
}

class NavigationSceneTest : public qx::testing::EngineTest {};

TEST_F(NavigationSceneTest, APathFindsTheLoadedSceneByItsBareName) {
    RegisterScene("Home");
    const engine::Scene loaded = LoadScene("Home");
    const NavigationScene scene("Scenes/Home.scene");
    EXPECT_EQ(scene.FileName(), "Home");
    EXPECT_EQ(scene.Scene(), loaded);
    // A scene that is not loaded gives an invalid handle, not an error.
    EXPECT_FALSE(NavigationScene("Scenes/Elsewhere.scene").Scene().IsValid());
    EXPECT_EQ(NavigationScene(std::nullopt).FileName(), "");
}

}  // namespace
}  // namespace Dravo::Procedure::Scene
