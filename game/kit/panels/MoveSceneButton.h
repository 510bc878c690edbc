#pragma once

#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// A button that moves to a fixed screen, without an argument, after the Ok sound.
class MoveSceneButton : public engine::Component {
public:
    // Set by the template.
    void SetSceneEnum(SceneInfo::SceneEnum scene) { _sceneEnum = scene; }

protected:
    void Awake() override { _button = GetComponent<ui::Button>(); }
    void Start() override;

private:
    engine::Handle<ui::Button> _button;
    SceneInfo::SceneEnum _sceneEnum = SceneInfo::SceneEnum::Selvora_Scenes_Home;
};

}  // namespace Selvora::Scripts::Ui
