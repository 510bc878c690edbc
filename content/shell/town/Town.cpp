/*
 * Builds the town hub, the atelier and the AR screen, each by a function registered under its
 * scene's name. The builders create a root with a canvas, lay out the widgets and attach the scene
 * component to that root. Town and atelier also load templates that the reward and club content
 * own, so those have to be registered before the scene opens, though not before Register is called
 * here.
 */
#include "content/shell/town/Town.h"

#include <utility>

#include "content/club/Club.h"
#include "content/kit/Layout.h"
#include "content/kit/RewardPanels.h"
#include "game/club/atelier/AtelierScene.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shell/scene/ARScene.h"
#include "game/shell/town/AkibaScene.h"
#include "game/kit/panels/MoveSceneButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Content::Town {

namespace {

using namespace Content::Shell::Layout;
using S = SceneInfo::SceneEnum;
namespace Scene = Selvora::Scripts::Scene;
namespace Names = Selvora::Scripts::ObjectNames;

// The target scene is stored in the MoveSceneButton component, so callers wire up no click
// handler. The button is returned for callers that need its object, as the town's hide list does.
ui::Button* MoveButton(engine::GameObject& parent, const char* name, engine::Vector2 position, S scene) {
    auto* button = Button(parent, name, position, {300, 160});
    button->gameObject().AddComponent<Selvora::Scripts::Ui::MoveSceneButton>()->SetSceneEnum(scene);
    return button;
}

void Akiba(engine::Scene) {
    auto& root = engine::GameObject::Create("AkibaScene");
    CameraCanvas(root, 0);
    auto& menus = Child(root, "Menus", {0, 0}, {1080, 1400});
    Scene::AkibaScene::Widgets w;
    // An entry here gets a button and also joins the objects the tutorial hides. Its place in the
    // table decides its place on screen.
    const std::pair<const char*, S> hidden[] = {
        {Names::FellowButton, S::Selvora_Scenes_Staff},
        {Names::AtelierButton, S::Selvora_Scenes_Atelier},
        {Names::PatrolButton, S::Selvora_Scenes_TapGame},
        {Names::WorkButton, S::Selvora_Scenes_Work},
        {Names::PuzzleButton, S::Selvora_Scenes_PuzzleStaffSelect},
        {Names::CosBaseButton, S::Selvora_Scenes_CosBase},
    };
    float y = 500;
    for (std::size_t i = 0; i < std::size(hidden); ++i) {
        // Even entries go left and odd ones right, and y drops only after the right one. Entries 0
        // and 1 sit at y 500, 2 and 3 at 280, 4 and 5 at 60; the step of 220 leaves 60 between
        // buttons 160 high.
        const float x = i % 2 == 0 ? -250.0f : 250.0f;
        w.TutorialHideObjects.push_back(&MoveButton(menus, hidden[i].first, {x, y}, hidden[i].second)->gameObject());
        if (i % 2 == 1) y -= 220;
    }
    // Made outside the loop, so this button and the two after it never enter the hide list.
    MoveButton(menus, "GachaButton", {-250, -300}, S::Selvora_Scenes_Gacha);
    MoveButton(menus, "ShopButton", {250, -300}, S::Selvora_Scenes_Shop);
    // The roster is the only way into the character pages.
    MoveButton(menus, "CharactersButton", {-250, -520}, S::Selvora_Scenes_CosPlayerList);
    w.BtnVideo = Button(root, "VideoButton", {380, -600}, {200, 200});
    w.MenuCanvas = &Child(root, "MenuCanvas", {0, 0}, {1080, 1920}).transform();
    w.ItemRewardVideoPanel = engine::Resources::Current().Load(Content::Shell::RewardPanels::ItemRewardVideoPanelPath);
    root.AddComponent<Scene::AkibaScene>()->SetWidgets(w);
}

void Atelier(engine::Scene) {
    auto& root = engine::GameObject::Create("AtelierScene");
    CameraCanvas(root, 0);
    auto* message = Label(root, "Message", {0, 800}, {1000, 160});
    Selvora::Scripts::Ui::AtelierDetail* detail = nullptr;
    // If the template is not found, detail stays null and the scene still opens, with AtelierScene
    // given a null detail and its message label.
    if (const auto* source = engine::Resources::Current().Load(Content::Club::AtelierDetailPath)) {
        auto& object = engine::Instantiate(*source, &root.transform());
        // The tutorial waits on the detail by this name.
        object.SetName(Names::AtelierDetail);
        detail = object.GetComponent<Selvora::Scripts::Ui::AtelierDetail>();
    }
    root.AddComponent<Scene::AtelierScene>()->SetWidgets(detail, message);
}

void AR(engine::Scene) {
    auto& root = engine::GameObject::Create("ARScene");
    CameraCanvas(root, 0);
    root.AddComponent<Scene::ARScene>();
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& scenes = engine.Scenes();
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_Akiba), Akiba);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_Atelier), Atelier);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_AR), AR);
}

}  // namespace Content::Town
