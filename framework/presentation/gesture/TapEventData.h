#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace Dravo::Gesture {

// The press and the release of the latest tap; one record per detector, reused for every tap.
struct TapEventData {
    ui::PointerEventData DownData;
    ui::PointerEventData UpData;
};

}  // namespace Dravo::Gesture
