#include "content/Content.h"

#include "content/club/Characters.h"
#include "content/club/Club.h"
#include "content/devtools/Devtools.h"
#include "content/club/Staff.h"
#include "content/dialog/Dialog.h"
#include "content/minigames/MiniGames.h"
#include "content/minigames/tap/TapGame.h"
#include "content/presentation/Presentation.h"
#include "content/samples/Samples.h"
#include "content/story/Scenario.h"
#include "content/scenes/Scenes.h"
#include "content/services/Services.h"
#include "content/shell/boot/Boot.h"
#include "content/shell/Shell.h"
#include "content/shop/Shop.h"
#include "content/sound/Sound.h"
#include "content/shell/town/Town.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/manager/DB.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "platform/engine/Engine.h"

namespace Content {

void RegisterAll(engine::Engine& engine) {
    // Scene flow must exist before the first scene loads: it hooks itself and then navigates to
    // whatever scene the engine booted into.
    engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                          &Dravo::Procedure::Scene::SceneFlow::Initialize);
    // The data manager and its hook, made before the first scene like the game's other
    // start-up managers.
    Selvora::VxModule::Database::DatabaseComponentHook::RegisterTemplate(engine.Resources());
    engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &Selvora::VxModule::Database::DB::Initialize);
    engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                          &Selvora::VxModule::Database::DatabaseComponentHook::Initialize);
    Sound::Register(engine);
    Presentation::Register(engine);
    Dialog::Register(engine);
    Samples::Register(engine);
    Scenario::Register(engine);
    Shell::Boot::Register(engine);
    Services::Register(engine);
    Shell::Register(engine);
    Club::Register(engine);
    Club::RegisterCharacters(engine);
    Club::RegisterStaffScenes(engine);
    Town::Register(engine);
    Devtools::Register(engine);
    MiniGames::Register(engine);
    MiniGames::Tap::RegisterTapGame(engine);
    Shop::Register(engine);
    // Last: the scenes no screen's content has built yet.
    Scenes::Register(engine);
}

}  // namespace Content
