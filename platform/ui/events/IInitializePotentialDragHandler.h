/*
 * Declares the one-method interface called before a drag is certain, when the handler may still
 * adjust the pointer record.
 */
#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace ui {

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace ui
