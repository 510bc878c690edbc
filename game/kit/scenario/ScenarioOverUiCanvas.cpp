/*
 * Swaps the world camera of a canvas as a reactive flag changes. Start subscribes once, and Apply
 * handles each value, remembering the current camera before switching so that a later false can
 * put it back.
 */
#include "game/kit/scenario/ScenarioOverUiCanvas.h"

#include "framework/core/container/DiExtends.h"
#include "game/kit/scenario/ScenarioManager.h"

namespace Selvora::Scripts::Scenario {

void ScenarioOverUiCanvas::Start() {
    // AddTo ties the subscription to this component, because the callback captures this.
    OverView.Subscribe([this](bool over) { Apply(over); }).AddTo(*this);
}

void ScenarioOverUiCanvas::Apply(bool over) {
    ui::Canvas* target = canvas.Get();
    if (target == nullptr) return;
    if (!over) {
        target->SetWorldCamera(defaultCamera_.Get());
        return;
    }
    defaultCamera_ = target->worldCamera();
    ui::Camera* camera = nullptr;
    auto& manager = Dravo::Di::DiExtends::GetManager<ScenarioManager>(*this);
    if (ScenarioComponent* component = manager.GetScenarioEngine().GetScenarioComponent()) {
        if (scenario::CameraManager* cameras = component->Manageres.CameraManager()) {
            if (scenario::CameraRoot* root = cameras->FindCameraRoot(CameraName)) {
                if (scenario::LetterBoxCamera* letterBox = root->LetterBox()) camera = letterBox->CachedCamera();
            }
        }
    }
    // A missing link anywhere in the chain leaves the camera null, and that null is still
    // assigned.
    target->SetWorldCamera(camera);
}

}  // namespace Selvora::Scripts::Scenario
