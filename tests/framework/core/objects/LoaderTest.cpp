/*
 * Checks which templates a Loader instantiates when it is added to an object, and in what order,
 * by reading the names of the scene's root objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/objects/Loader.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities {
namespace {

class LoaderTest : public qx::testing::EngineTest {
protected:
    std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (engine::GameObject* root : GetEngine().Scenes().GetActiveScene().GetRootGameObjects())
            names.push_back(root->name());
        return names;
    }
};

TEST_F(LoaderTest, WakingInstantiatesAwakeThenStartTemplatesInListOrder) {
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        RegisterTemplate(std::string("Loaded/") + name, {});
    const auto& resources = engine::Resources::Current();
    const auto at = [&](const char* name) { return resources.Load(std::string("Loaded/") + name); };

    engine::GameObject& holder = engine::GameObject::Create("holder");
    // The two flags ask for the awake pass and the start pass. B and E have just the first, A and
    // F just the second. C has both and D neither, and those two are not instantiated.
    holder.AddComponent<Loader>(std::vector<Loader::LoadOption>{
        {at("A"), false, true},
        {at("B"), true, false},
        {at("C"), true, true},
        {at("D"), false, false},
        {at("E"), true, false},
        {at("F"), false, true},
    });
    // No frame has been run, so both passes must be over by the time AddComponent returns.
    EXPECT_EQ(RootNames(),
              (std::vector<std::string>{"holder", "B(Clone)", "E(Clone)", "A(Clone)", "F(Clone)"}));
}

}  // namespace
}  // namespace Dravo::Utilities
