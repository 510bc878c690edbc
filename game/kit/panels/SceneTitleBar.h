#pragma once

#include <optional>
#include <string>

#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The title of a screen, from a key of the template or one derived from the screen's scene; the
// title frame (the bar's first child) shows only with a key. Its question button does nothing.
class SceneTitleBar : public engine::Component {
public:
    // Shows the title of that key; an absent or empty key hides the frame.
    void SetTitleLocalizeKey(std::optional<std::string> key);
    const std::optional<std::string>& TitleLocalizeKey() const { return _titleLocalizeKey; }

    // Set by the template.
    void SetCurrentScene(SceneInfo::SceneEnum scene) { _currentScene = scene; }

    // The key a scene gives without one of the template's.
    static std::string SceneKey(SceneInfo::SceneEnum scene);

protected:
    void Awake() override;
    void Start() override;

private:
    std::optional<std::string> _titleLocalizeKey;
    SceneInfo::SceneEnum _currentScene = SceneInfo::SceneEnum::Selvora_Scenes__Empty;
    engine::Handle<engine::GameObject> _titleFrame;
    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::Button> _btnQuestion;
};

}  // namespace Selvora::Scripts::Ui
