/*
 * Stores a clamped drawing order and applies it to an object's renderers only when asked; changing
 * the order alone alters no renderer.
 */
#include "framework/core/actor/RenderOrder.h"

#include <algorithm>

#include "platform/engine/rendering/Renderer.h"

namespace Dravo::Actor {

void RenderOrder::SetOrderInLayer(std::int32_t order) {
    // 15 is stored as 10, and -3 as 0.
    _orderInLayer = std::clamp(order, MinOrder, MaxOrder);
}

void RenderOrder::OrderInLayerAll(engine::GameObject& sceneObject) const {
    for (engine::Renderer* renderer : sceneObject.GetComponentsInChildren<engine::Renderer>())
        renderer->SetSortingOrder(_orderInLayer);
}

}  // namespace Dravo::Actor
