#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace ui {

// Told when a finger, down or not, comes over the object from elsewhere.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace ui
