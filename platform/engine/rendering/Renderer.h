#pragma once

#include <cstdint>

#include "platform/engine/objects/Component.h"

namespace engine {

// Base of the components that draw. Only the drawing order within the sorting layer is kept:
// nothing is drawn headless.
class Renderer : public Component {
public:
    std::int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(std::int32_t order) { sortingOrder_ = order; }

private:
    std::int32_t sortingOrder_ = 0;
};

}  // namespace engine
