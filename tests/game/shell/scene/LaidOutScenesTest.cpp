#include <gtest/gtest.h>

#include "game/shell/scene/NoticeScene.h"
#include "game/shell/scene/ProfileScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::Scripts::Scene {
namespace {

class LaidOutScenesTest : public qx::testing::EngineTest {};

// The notice and profile screens are laid out whole in their scenes: the controllers start and
// go without touching their object or logging.
TEST_F(LaidOutScenesTest, TheControllersStartAndGoQuietly) {
    engine::GameObject& notice = engine::GameObject::Create("Notice");
    engine::GameObject& profile = engine::GameObject::Create("Profile");
    ASSERT_NE(notice.AddComponent<NoticeScene>(), nullptr);
    ASSERT_NE(profile.AddComponent<ProfileScene>(), nullptr);
    RunFrames(2);
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(notice.transform().childCount(), 0);
    EXPECT_EQ(profile.transform().childCount(), 0);

    engine::Destroy(&notice);
    engine::Destroy(&profile);
    RunFrames(1);
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace Selvora::Scripts::Scene
