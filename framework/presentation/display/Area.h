#pragma once

#include <string>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"

namespace Dravo::Utilities::Cameras {

// A rectangular world area that a camera's view is kept inside, with the half-width and
// half-height of the view it was designed for.
class Area {
public:
    Area(float top, float bottom, float left, float right, float widthAspect, float heightAspect);
    Area(float widthAspect, float heightAspect);
    Area(engine::Rect rect, float widthAspect, float heightAspect);

    float Top() const { return Top_; }
    float Bottom() const { return Bottom_; }
    float Left() const { return Left_; }
    float Right() const { return Right_; }
    float WidthAspect() const { return WidthAspect_; }
    float HeightAspect() const { return HeightAspect_; }

    // Corner (Left, Bottom), 2 x WidthAspect wide and 2 x HeightAspect high.
    engine::Rect Rect() const;
    // The camera position moved so that a view of that orthographic size stays inside; the view's
    // half-width is capped at 9 and its half-height at 16.
    engine::Vector3 ModifyCameraInRange(engine::Vector3 position, float size) const;
    std::string ToString() const;

private:
    float Top_;
    float Bottom_;
    float Left_;
    float Right_;
    float WidthAspect_;
    float HeightAspect_;
};

}  // namespace Dravo::Utilities::Cameras
