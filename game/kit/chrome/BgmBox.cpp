/*
 * Picks and starts background music as a scene move initialises. Hook registers one handler on the
 * navigation service; for each move it passes the argument to CurrentBgm, which maps the entered
 * scene to a track, and then plays that track. The registration is tied to this box through AddTo.
 */
#include "game/kit/chrome/BgmBox.h"

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "game/data/facade/NuvelaData.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Return.h"

namespace Selvora::Scripts::Scene::Box {

namespace {
constexpr float FadeSpeedRate = 0.9f;
}

void BgmBox::Hook(lang::Object, Dravo::Di::BaseManager& manager) {
    SceneChrome::Service(manager)
        .InitializeSequence()
        .Do()
        .Recieve([](const NavigationArgument& argument) {
            const BgmEnum bgm = CurrentBgm(argument);
            if (bgm != BgmEnum::None)
                Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(bgm).BgmPlayer().Play(bgm, FadeSpeedRate);
            // Completes at once, so the Do phase does not wait for the track to start or fade.
            return rx::Return(rx::Unit{});
        })
        .AddTo(*this);
}

BgmBox::BgmEnum BgmBox::CurrentBgm(const NavigationArgument& argument) {
    using S = SceneInfo::SceneEnum;
    // Tested before the scene, so even Home gives None while the flag is 0; at 1, Home gives
    // Home_Main.
    if (Utility::NuvelaData::UserDataManager().Data().TutorialFlg() == 0) return BgmEnum::None;
    switch (SceneChrome::AfterScene(argument)) {
        case S::Selvora_Scenes_Home:
        case S::Selvora_Scenes_GachaList: return BgmEnum::Home_Main;
        case S::Selvora_Scenes_Akiba:
        case S::Selvora_Scenes_CosBase:
        case S::Selvora_Scenes_Character:
        case S::Selvora_Scenes_PuzzleResult: return BgmEnum::Akiba_Main;
        case S::Selvora_Scenes_Puzzle: return BgmEnum::Puzzle_Main;
        default: return BgmEnum::None;
    }
}

}  // namespace Selvora::Scripts::Scene::Box
