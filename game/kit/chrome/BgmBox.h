#pragma once

#include "framework/core/hook/Hooker.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/kit/chrome/SceneChrome.h"

namespace Selvora::Scripts::Scene::Box {

// The music of each screen: chosen in the initialise sequence's Do phase of every move.
class BgmBox : public Dravo::Hook::Hooker {
public:
    using BgmEnum = Dravo::Audio::SourceType::BgmEnum;

    void Hook(lang::Object present, Dravo::Di::BaseManager& manager) override;

    // None (the music left as it is) while the tutorial flag is 0 and for scenes without music
    // of their own.
    static BgmEnum CurrentBgm(const NavigationArgument& argument);
};

}  // namespace Selvora::Scripts::Scene::Box
