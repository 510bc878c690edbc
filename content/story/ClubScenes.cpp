/*
 * Builds two story scenes, the club base and the scenario, and registers them by their SceneInfo
 * names. Both depend on templates registered elsewhere: the club's character row and a reward
 * panel for the base, and an avatar named after the selected character's model for the scenario. A
 * missing character row or avatar leaves its part out and the rest of the scene is still built.
 */
#include "content/story/ClubScenes.h"

#include <string>

#include "content/club/Club.h"
#include "content/devtools/DebugMenuContent.h"
#include "content/story/SampleAvatars.h"
#include "content/kit/Layout.h"
#include "content/kit/RewardPanels.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/items/CharacterRow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/story/cosbase/CosBaseScene.h"
#include "game/story/scene/ScenarioScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Content::Scenario::ClubScenes {

namespace {

using namespace Content::Shell::Layout;
using S = SceneInfo::SceneEnum;
namespace Scene = Selvora::Scripts::Scene;
namespace Ui = Selvora::Scripts::Ui;

void CosBase(engine::Scene) {
    auto& root = engine::GameObject::Create("CosBaseScene");
    CameraCanvas(root, 0);
    Scene::CosBaseScene::Widgets w;
    auto& window = Child(root, "MessageWindow", {0, 600}, {1000, 240});
    w.TxtMessage = Label(window, "Message", {0, 0}, {960, 200});
    // The tutorial's "EnterCosBase" finds the enter button by this name.
    w.BtnEnter = Button(root, Selvora::Scripts::ObjectNames::Enter, {0, -600}, {480, 160});
    // The row is optional: if its template is not registered, no row is made and the scene goes on
    // without one.
    if (const auto* source = engine::Resources::Current().Load(Content::Club::CharacterRowPath)) {
        auto& row = engine::Instantiate(*source, &root.transform());
        // Gives the copy a fixed name, so finding it by name does not depend on what the template
        // is called.
        row.SetName("CharacterRow");
        w.CharacterRow = row.GetComponent<Ui::CharacterRow>();
    }
    // A separate full-screen parent, created after the button and the row, so what is put in it is
    // drawn over them.
    w.MenuCanvas = &Child(root, "MenuCanvas", {0, 0}, {1080, 1920}).transform();
    w.RewardVideoPanel = engine::Resources::Current().Load(Content::Shell::RewardPanels::MessageRewardVideoPanelPath);
    root.AddComponent<Scene::CosBaseScene>()->SetWidgets(w);
}

// The selected character's avatar, whose face the character command turns to each expression.
void SelectedAvatar() {
    const auto character = Selvora::Scripts::Utility::NuvelaData::SelectedCharacter();
    // A missing character and a character without a model name both end up as an empty string, so
    // a single check below covers them.
    const std::string model = character ? character->ModelName().value_or("") : "";
    // An empty name skips the lookup, since the folder alone names no avatar. Otherwise the path
    // is the folder followed directly by the model name, so the folder constant must supply any
    // separator.
    const engine::Template* source =
        model.empty() ? nullptr : engine::Resources::Current().Load(std::string(SampleAvatars::Folder) + model);
    if (source == nullptr) {
        // Logged for no character, no model name and an unregistered template alike; empty quotes
        // in the message point to the first two.
        engine::Debug::LogWarning("ScenarioScene: no avatar of the selected character \"" + model + "\"");
        return;
    }
    // Made without a parent, so the avatar stands at the top of the scene and not under the
    // canvas.
    engine::Instantiate(*source);
}

void ScenarioSceneContent(engine::Scene) {
    auto& root = engine::GameObject::Create("ScenarioScene");
    CameraCanvas(root, 10);
    // The avatar comes before the ScenarioScene component is added, so it is already in the scene
    // when that component starts work.
    SelectedAvatar();
    root.AddComponent<Scene::ScenarioScene>();
    Content::Devtools::AddDebugMenu(root);
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& scenes = engine.Scenes();
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_CosBase), CosBase);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_Scenario), ScenarioSceneContent);
}

}  // namespace Content::Scenario::ClubScenes
