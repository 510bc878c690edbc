/*
 * Puts a panel into a dialog window of its own and takes that window down again. The constructor
 * sets up window, touch guard and camera; the other methods work on the handles it stored.
 * ContentsBase calls Release before it tells its dismissal observers and DestroyLater after, so
 * observers run with the guard lifted and the window still there.
 */
#include "game/kit/panels/ContentsWindow.h"

#include "framework/presentation/dialog/Dialog.h"
#include "game/kit/chrome/PopupContentsCameraBox.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/core/Canvas.h"

namespace Selvora::Scripts::Ui {

namespace {
constexpr double DestroyDelaySeconds = 0.01;
}

ContentsWindow::ContentsWindow(engine::GameObject& panel) {
    // Kept as handles because a blur can be destroyed while the panel is open; SetBlur skips
    // those.
    for (auto* blur : engine::FindObjectsOfType<scenario::ScreenBlurEffect>(true)) _backgroundBlurs.emplace_back(blur);
    engine::GameObject& window = Common::Ui::Dialog::Dialog::CreateUnlimitedDialogWindow();
    _parent = window;
    _overlayGuardService = std::make_unique<Dravo::URP::Guard::OverlayGuardService>(window.transform());
    panel.transform().SetParent(&window.transform(), false);
    // Release must pass this same key, which is why it is kept.
    key_ = std::to_string(panel.GetInstanceID());
    _overlayGuardService->GuardService().Guard(key_).Detach();
    if (auto* overlay = _overlayGuardService->OverlayCanvas()) overlay->SetSortingOrder(OverlaySortingOrder);
    if (auto* canvas = window.GetComponent<ui::Canvas>()) {
        canvas->SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(Scene::Box::PopupContentsCameraBox::PopupContentsCamera());
    }
}

void ContentsWindow::SetBlur(bool on) {
    for (const auto& handle : _backgroundBlurs)
        if (auto* blur = handle.Get()) blur->SetOn(on);
}

void ContentsWindow::Release() {
    SetBlur(false);
    _overlayGuardService->GuardService().Unguard(key_);
}

void ContentsWindow::DestroyLater() { engine::Destroy(_parent.Get(), DestroyDelaySeconds); }

}  // namespace Selvora::Scripts::Ui
