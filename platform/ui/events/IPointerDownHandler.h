/*
 * Declares the one-method interface by which a component receives the press of a pointer.
 */
#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace ui {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace ui
