#pragma once

#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"

namespace ui {
class Button;
class Dropdown;
}  // namespace ui

namespace Tutorial::Step2_Main_functions::SceneFlow {

// A drop-down of the game's scene paths and a button that moves to the chosen one; untouched,
// the first of the list.
class MoveScene : public engine::Component {
public:
    static constexpr const char* NoScenes = "BuildSettingsにシーンを設定して、SceneInfoをCreateしてください";

    // Set by the content.
    void SetWidgets(ui::Dropdown* dropdown, ui::Button* button) {
        _dropdown = dropdown;
        _button = button;
    }
    const std::string& Path() const { return _path; }

protected:
    void Start() override;

private:
    engine::Handle<ui::Dropdown> _dropdown;
    engine::Handle<ui::Button> _button;
    std::string _path;
};

}  // namespace Tutorial::Step2_Main_functions::SceneFlow
