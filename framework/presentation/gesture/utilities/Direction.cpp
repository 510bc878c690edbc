/*
 * Reads and flips an object's facing through the sign of its local scale, leaving the size as it
 * is.
 */
#include "framework/presentation/gesture/utilities/Direction.h"

#include "platform/engine/objects/Transform.h"

namespace Dravo::Utilities {

void Direction::InvertHorizontally(engine::GameObject& object) {
    engine::Vector3 s = object.transform().localScale();
    // A scale x of 2.5 becomes -2.5, and a second call restores it.
    s.x = -s.x;
    object.transform().SetLocalScale(s);
}

Direction::HorizontalDirectionEnum Direction::GetHorizontalDirection(const engine::GameObject& object) {
    // A zero scale has a positive sign, as the engine's sign function gives; so does -0.
    return object.transform().localScale().x >= 0 ? HorizontalDirectionEnum::Right
                                                  : HorizontalDirectionEnum::Left;
}

void Direction::SyncDirection(engine::GameObject& object, HorizontalDirectionEnum direction) {
    // Flips only on a mismatch, so repeated calls change nothing. A scale x of 0 becomes -0, which
    // still reads as Right.
    if (GetHorizontalDirection(object) != direction) InvertHorizontally(object);
}

Direction::HorizontalDirectionEnum Direction::ConvertNumberToHorizontalDirectionEnum(float number) {
    return number >= 0 ? HorizontalDirectionEnum::Right : HorizontalDirectionEnum::Left;
}

}  // namespace Dravo::Utilities
