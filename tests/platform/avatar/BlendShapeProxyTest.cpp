#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/avatar/BlendShapeProxy.h"
#include "platform/engine/objects/GameObject.h"
#include "tests/support/EngineHarness.h"

namespace avatar {
namespace {

class BlendShapeProxyTest : public qx::testing::EngineTest {
protected:
    BlendShapeProxy& Face() {
        auto& proxy = *engine::GameObject::Create("Face").AddComponent<BlendShapeProxy>();
        proxy.AddClip(BlendShapePreset::Blink);
        proxy.AddClip("Wink_L");
        proxy.AddClip(BlendShapePreset::A);
        return proxy;
    }
    static std::vector<std::pair<std::string, float>> Listed(const BlendShapeProxy& proxy) {
        std::vector<std::pair<std::string, float>> listed;
        for (const auto& [key, value] : proxy.GetValues()) listed.emplace_back(key.Name, value);
        return listed;
    }
};

// What a debug menu does: list every key with its value, zero them all, set one by its name.
TEST_F(BlendShapeProxyTest, EveryKeyIsListedWithItsValueAndSetByKeyOrByName) {
    auto& proxy = Face();
    proxy.ImmediatelySetValue(ShapeKey::FromPreset(BlendShapePreset::A), 0.5f);
    EXPECT_EQ(Listed(proxy), (std::vector<std::pair<std::string, float>>{{"Blink", 0}, {"Wink_L", 0}, {"A", 0.5f}}));
    EXPECT_EQ(proxy.GetValues()[0].first, ShapeKey::FromPreset(BlendShapePreset::Blink)) << "a preset keeps its preset";

    for (const auto& [key, value] : proxy.GetValues()) proxy.ImmediatelySetValue(key, 0);
    proxy.ImmediatelySetValue("Blink", 1);
    proxy.ImmediatelySetValue("Wink_L", 2);
    proxy.ImmediatelySetValue("Nothing", 1);
    EXPECT_EQ(Listed(proxy), (std::vector<std::pair<std::string, float>>{{"Blink", 1}, {"Wink_L", 1}, {"A", 0}}));
    EXPECT_EQ(proxy.GetValue(ShapeKey::FromPreset(BlendShapePreset::Blink)), 1) << "by name reaches the preset clip";
    EXPECT_EQ(proxy.Writes().back().Clip, "Nothing") << "recorded, otherwise ignored";
}

}  // namespace
}  // namespace avatar
