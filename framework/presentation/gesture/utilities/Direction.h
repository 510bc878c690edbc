#pragma once

#include "platform/engine/objects/GameObject.h"

namespace Dravo::Utilities {

// Facing left or right by the sign of the local scale's x.
class Direction {
public:
    enum class HorizontalDirectionEnum { Left = 0, Right = 1 };

    // Negates the x of the local scale.
    static void InvertHorizontally(engine::GameObject& object);
    // Right when the x of the local scale is 0 or more.
    static HorizontalDirectionEnum GetHorizontalDirection(const engine::GameObject& object);
    static void SyncDirection(engine::GameObject& object, HorizontalDirectionEnum direction);
    // Right for a number at or above 0; a number that is not a number gives Left.
    static HorizontalDirectionEnum ConvertNumberToHorizontalDirectionEnum(float number);
};

}  // namespace Dravo::Utilities
