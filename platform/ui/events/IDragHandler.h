/*
 * Declares the one-method interface by which a component follows a drag in progress.
 */
#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace ui {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace ui
