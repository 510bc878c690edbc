#pragma once

#include <string>

#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/lang/Object.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// Moves back to the screen before this one (home when there is none, or a fixed screen), handing
// it the argument this screen received. Target and argument are fixed when the button starts.
class BackButton : public engine::Component {
public:
    // Set by the template; Selvora_Scenes__Empty: no fixed target.
    void SetBackScene(SceneInfo::SceneEnum scene) { _backScene = scene; }
    void SetTitleLocalizeKey(std::string key) { _titleLocalizeKey = std::move(key); }

    // Known once the button has started.
    const std::string& Target() const { return target_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::Button> _button;
    std::string _titleLocalizeKey = "Back";
    SceneInfo::SceneEnum _backScene = SceneInfo::SceneEnum::Selvora_Scenes__Empty;
    std::string target_;
    lang::Object argument_;
};

}  // namespace Selvora::Scripts::Ui
