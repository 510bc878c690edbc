/*
 * Fills a drop-down with the game's scene names and, on a button click, navigates to the chosen
 * one. The two subscriptions share the chosen path: one writes it, the other reads it at the
 * moment of the click. Both end with the component.
 */
#include "devtools/samples/main/MoveScene.h"

#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Dropdown.h"

namespace Tutorial::Step2_Main_functions::SceneFlow {

void MoveScene::Start() {
    ui::Dropdown* dropdown = _dropdown.Get();
    ui::Button* button = _button.Get();
    if (dropdown == nullptr || button == nullptr) {
        engine::Debug::LogError("MoveScene: needs its drop-down and its button");
        return;
    }
    const auto& names = SceneInfo::SceneNames();
    dropdown->ClearOptions();
    dropdown->AddOptions(std::vector<std::string>(names.begin(), names.end()));
    // Checked after the old options are cleared, so an empty list leaves the drop-down empty and
    // the button without an action.
    if (names.empty()) {
        engine::Debug::LogError(NoScenes);
        return;
    }
    engine::Handle<ui::Dropdown> held(dropdown);
    // Subscribed once the options are in, so the caption is read from the new list.
    dropdown->OnValueChangedAsObservable()
        .Subscribe([this, held](std::int32_t) {
            if (ui::Dropdown* live = held.Get()) _path = live->captionText();
        })
        .AddTo(*this);
    button->OnClickAsObservable()
        .Subscribe([this](rx::Unit) {
            namespace Flow = Dravo::Procedure::Scene;
            Dravo::Di::DiExtends::GetManager<Flow::SceneFlow>(*this).NavigationService().Navigator().MoveNavigate.Execute(
                _path, lang::Object(), Flow::NavigateOption::UnloadThis);
        })
        .AddTo(*this);
}

}  // namespace Tutorial::Step2_Main_functions::SceneFlow
