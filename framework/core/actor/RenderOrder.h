#pragma once

#include <cstdint>

#include "platform/engine/objects/GameObject.h"

namespace Dravo::Actor {

// A drawing order within the sorting layer, kept between MinOrder and MaxOrder.
class RenderOrder {
public:
    static constexpr std::int32_t MinOrder = 0;
    static constexpr std::int32_t MaxOrder = 10;

    std::int32_t OrderInLayer() const { return _orderInLayer; }
    // Clamped to MinOrder..MaxOrder.
    void SetOrderInLayer(std::int32_t order);

    // Gives every renderer of the object and its active descendants this order.
    void OrderInLayerAll(engine::GameObject& sceneObject) const;

private:
    std::int32_t _orderInLayer = 0;
};

}  // namespace Dravo::Actor
