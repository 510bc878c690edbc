#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

namespace ui {

// A view of the scene over the whole screen, placed by its object's Transform (looking along its
// forward axis; scale ignored). Screen points are pixels from the bottom left with z the distance
// along the view. An orthographic camera shows orthographicSize world units above and below the
// screen's centre.
class Camera final : public engine::Component {
public:
    // The first active and enabled camera marked as the main camera, in scene order; null if none.
    static Camera* main();

    bool mainCamera() const { return mainCamera_; }
    // Stands for the content's main-camera tag.
    void SetMainCamera(bool value) { mainCamera_ = value; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Vertical, in degrees, for perspective cameras.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const { return pixelWidth() / pixelHeight(); }

    engine::Vector3 ScreenToWorldPoint(engine::Vector3 screen) const;
    engine::Vector3 WorldToScreenPoint(engine::Vector3 world) const;

private:
    bool mainCamera_ = false;
    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float depth_ = 0;
};

}  // namespace ui
