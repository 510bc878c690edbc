/*
 * Called once per drag, just before the first OnDrag.
 */
#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace ui {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace ui
