/*
 * Registers the sample avatars with a test engine, then instantiates each template found under
 * "Avatars" and checks the live model: its blend-shape clips, its title and the name its object
 * ends up with. Registration comes after the base set-up because it writes to the engine that the
 * set-up provides. Clip names and titles are gathered in sets, so that comparing sizes exposes
 * duplicates.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/story/SampleAvatars.h"
#include "game/story/commands/ScenarioCommandSelvoraCharacter.h"
#include "game/kit/scenario/AvatarLipSync.h"
#include "platform/avatar/AvatarMeta.h"
#include "platform/avatar/BlendShapeProxy.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "tests/support/EngineHarness.h"

namespace Content::Scenario {
namespace {

class SampleAvatarsTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SampleAvatars::Register(GetEngine());
    }
};

TEST_F(SampleAvatarsTest, EachAvatarCarriesTheExpressionsAndTheVowelsAndIsNamedAfterItsCharacter) {
    const auto avatars = GetEngine().Resources().LoadAll("Avatars");
    // The loop below would pass without checking anything if the list were empty, so the count is
    // settled first.
    ASSERT_EQ(avatars.size(), 6u);
    std::set<std::string> titles;
    for (const engine::Template* avatar : avatars) {
        engine::GameObject& model = engine::Instantiate(*avatar);
        const auto* proxy = model.GetComponent<avatar::BlendShapeProxy>();
        ASSERT_NE(proxy, nullptr);
        std::set<std::string> clips;
        for (const auto& clip : proxy->Clips()) clips.insert(clip.Name);
        EXPECT_EQ(proxy->Clips().size(), 43u);
        EXPECT_EQ(clips.size(), 43u);  // no clip twice
        for (const char* name : {"Neutral", "Angry", "Fun", "Sorrow", "Blink", "A", "I", "U", "E", "O"})
            EXPECT_TRUE(clips.contains(name)) << name;
        for (std::string_view name :
             Selvora::Scripts::Scenario::ScenarioCommandSelvoraCharacter::CustomExpressions)
            EXPECT_TRUE(clips.contains(std::string(name)));
        const std::string title = model.GetComponent<avatar::AvatarMeta>()->Title;
        EXPECT_FALSE(title.empty());
        titles.insert(title);
        // The name is compared after a frame, not straight after Instantiate.
        RunFrames(1);
        EXPECT_EQ(model.name(), title);  // the lip sync names its object after the title
    }
    // Two avatars sharing a title would leave five entries here.
    EXPECT_EQ(titles.size(), 6u);
}

}  // namespace
}  // namespace Content::Scenario
