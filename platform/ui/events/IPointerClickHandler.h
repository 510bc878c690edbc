/*
 * Declares the one-method interface by which a component receives a click from a pointer.
 */
#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace ui {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace ui
