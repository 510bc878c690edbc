#pragma once

#include "game/kit/chrome/ChromeCameraBox.h"

namespace Selvora::Scripts::Scene::Box {

// The camera of the current screen's header and footer canvases.
class HeadFootCameraBox : public ChromeCameraBox {
public:
    // The latest screen's camera; null before the first move and once its scene has gone.
    static ui::Camera* HeadFootCamera() { return headFootCamera_.Get(); }

    // Set by the hook template.
    void SetHeadFootCameraTemplate(const engine::Template* source) { _headFootCameraTemplate = source; }

protected:
    const engine::Template* CameraTemplate() const override { return _headFootCameraTemplate; }
    engine::Handle<ui::Camera>& Current() const override { return headFootCamera_; }

private:
    const engine::Template* _headFootCameraTemplate = nullptr;
    static inline engine::Handle<ui::Camera> headFootCamera_;
};

}  // namespace Selvora::Scripts::Scene::Box
