/*
 * Holds press and release positions in two separate first-in, first-out queues.
 */
#pragma once

#include <queue>

#include "platform/engine/math/Vector3.h"

namespace Dravo::Gesture::Virtual::Queue {

struct PressPositionQueue {
    std::queue<engine::Vector3> DownPosition;
    std::queue<engine::Vector3> UpPosition;
};

}  // namespace Dravo::Gesture::Virtual::Queue
