#pragma once

#include "game/minigames/tap/SdSpawnerModule.h"
#include "platform/anim/Animator.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/Image.h"

namespace Selvora::Scripts::TapGame {

// The fever character over a darkened scene while fever time runs. The scene's start publishes
// "no fever", which shows nothing: the character goes out only after it came in.
class FeverAnime : public engine::Component {
public:
    static constexpr double HideDelaySeconds = 0.5;

    struct Widgets {
        engine::GameObject* ObjectChara = nullptr;
        anim::Animator* AnimatorChara = nullptr;
        ui::Image* ImgDarkNight = nullptr;
        SdSpawnerModule* Spawner = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    bool CurrentState() const { return _currentState; }

protected:
    void Start() override;

private:
    void Follow(bool fever);

    engine::Handle<engine::GameObject> _objectChara;
    engine::Handle<anim::Animator> _animatorChara;
    engine::Handle<ui::Image> _imgDarkNight;
    engine::Handle<SdSpawnerModule> _sdSpawnerModule;
    bool _currentState = false;
};

}  // namespace Selvora::Scripts::TapGame
