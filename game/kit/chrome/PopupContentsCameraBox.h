#pragma once

#include "game/kit/chrome/ChromeCameraBox.h"

namespace Selvora::Scripts::Scene::Box {

// The camera of the current screen's popup panels (read by the panel base).
class PopupContentsCameraBox : public ChromeCameraBox {
public:
    // The latest screen's camera; null before the first move and once its scene has gone.
    static ui::Camera* PopupContentsCamera() { return popupContentsCamera_.Get(); }

    // Set by the hook template.
    void SetPopupContentsCameraTemplate(const engine::Template* source) { _popupContentsCameraTemplate = source; }

protected:
    const engine::Template* CameraTemplate() const override { return _popupContentsCameraTemplate; }
    engine::Handle<ui::Camera>& Current() const override { return popupContentsCamera_; }

private:
    const engine::Template* _popupContentsCameraTemplate = nullptr;
    static inline engine::Handle<ui::Camera> popupContentsCamera_;
};

}  // namespace Selvora::Scripts::Scene::Box
