#pragma once

#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"
#include "platform/ui/rendering/Material.h"

namespace ui {

class Canvas;
class RectTransform;

// Base of everything a canvas draws. A graphic catches fingers while it is active and enabled,
// its raycast-target flag is on, the point lies in its rectangle and inside every mask above it,
// and every canvas group above it blocks raycasts. Its colour's alpha plays no part: a clear
// panel catches fingers like any other.
class Graphic : public engine::Component {
public:
    engine::Color color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // Where a renderer would read this graphic's shader parameters; none by default.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // The nearest canvas at or above this object.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;

    // The hit test described above, at a screen point in pixels.
    bool Raycast(engine::Vector2 screenPoint) const;

protected:
    Graphic() = default;

private:
    engine::Color color_ = engine::Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

}  // namespace ui
