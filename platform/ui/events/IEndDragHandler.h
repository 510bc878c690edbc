/*
 * Declares the one-method interface by which a component learns that a drag is over.
 */
#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace ui {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace ui
