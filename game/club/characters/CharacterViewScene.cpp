/*
 * Turns the ID text handed over by the navigation into a master character, then loads that
 * character's model and writes its name, or goes to the roster when no character results. Start
 * only subscribes; the work waits for the navigated event and runs in Arrival. One shared loader
 * serves this scene and the ones that show the fixed model.
 */
#include "game/club/characters/CharacterViewScene.h"

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/ObjectExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/AssetManager.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/text/TextLabelExtends.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Scene {

namespace {
namespace Db = VxModule::Database;
using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::SceneFlow;
using Utility::AssetManager;

// The subscription is tied to the owner, so it ends with that component. A failed load leaves a
// warning and nothing else.
void LoadModel(engine::Component& owner, std::string modelName) {
    AssetManager::LoadingCharacterAsObservable(std::move(modelName))
        .Subscribe([](const engine::Handle<engine::GameObject>&) {},
                   [](std::exception_ptr) { engine::Debug::LogWarning("CharacterViewScene: the character model did not load"); })
        .AddTo(owner);
}
}  // namespace

Db::Held<Db::Character> CharacterViewScene::ArgumentCharacter() {
    const auto& navigation = DiExtends::GetManager<SceneFlow>(nullptr).NavigationService();
    const auto* argument = navigation.LatestArgumentType<std::string>();
    if (argument == nullptr) return nullptr;
    // 0 for a text that is no number, which no master character has.
    const std::int32_t id = Dravo::Utilities::Extends::ObjectExtends::ToInt(*argument).Result;
    return Utility::NuvelaData::MasterCharacterData(id);
}

void CharacterViewScene::MoveToCosPlayerListScene() {
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_CosPlayerList);
}

void CharacterViewScene::Start() {
    SceneFlow::SubscribeNavigated(*this, [this](const Dravo::Procedure::Scene::INavigationService::Argument&) { Arrival(); });
}

// Returns right after asking for the roster, so no model load is started for a scene about to be
// left.
void CharacterViewScene::Arrival() {
    const auto character = ArgumentCharacter();
    if (!character) {
        MoveToCosPlayerListScene();
        return;
    }
    // The load is not waited for: the name is set at once, and stays even when the model fails.
    LoadModel(*this, character->ModelName().value_or(""));
    if (auto* name = _txtName.Get()) Settings::TextLabelExtends::SetTextKey(*name, character->Name().value_or(""));
}

std::string FixedCharacterModel() {
    return std::string(Utility::Nuvela::CharacterEnumName(Utility::Nuvela::Character::kuwabe_lina));
}

void LoadFixedCharacterModel(engine::Component& owner) { LoadModel(owner, FixedCharacterModel()); }

}  // namespace Selvora::Scripts::Scene
