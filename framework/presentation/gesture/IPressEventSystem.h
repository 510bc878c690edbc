#pragma once

#include <memory>
#include <utility>

#include "framework/presentation/gesture/PressStateEnum.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/events/PointerEventData.h"

namespace Dravo::Gesture {

// The press state with the event that set it (none before the first press). Each event is its
// own record, so every press and release is a change.
using PressEvent = std::pair<PressStateEnum, std::shared_ptr<const ui::PointerEventData>>;

class IPressEventSystem {
public:
    virtual ~IPressEventSystem() = default;
    virtual const rx::ReactiveProperty<PressEvent>& OnPressEvent() const = 0;
};

}  // namespace Dravo::Gesture
