/*
 * Declares the one-method interface by which a component receives the release of a pointer.
 */
#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace ui {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace ui
