#pragma once

#include <cstdint>

#include "framework/core/randomize/native/Xorshift.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Dravo::Utilities::Randomize {

// The generator with draws that return the engine's vectors, a rotation and colours.
class Xorshift : public Native::Xorshift {
public:
    using Native::Xorshift::InsideUnitCircle;
    using Native::Xorshift::InsideUnitSphere;
    using Native::Xorshift::OnUnitCircle;
    using Native::Xorshift::OnUnitSphere;
    using Native::Xorshift::Xorshift;

    engine::Vector2 OnUnitCircle();
    engine::Vector2 InsideUnitCircle();
    engine::Vector3 OnUnitSphere();
    engine::Vector3 InsideUnitSphere();

    // Eight outputs, two per component in the order x, y, z, w: the first scaled as Value() gives
    // the magnitude, the low bit of the second makes it negative when set. The result is normalised
    // (all four zero gives the identity).
    engine::Quaternion Rotation();

    // Four outputs, one per channel in the order hue, saturation, value, alpha, each
    // (max - min) * scaled output + min; the four become red, green, blue and alpha as they are,
    // with no HSV to RGB conversion.
    engine::Color ColorHSV();
    engine::Color ColorHSV(float hueMin, float hueMax);
    engine::Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax);
    engine::Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                           float valueMin, float valueMax);
    engine::Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                           float valueMin, float valueMax, float alphaMin, float alphaMax);
};

}  // namespace Dravo::Utilities::Randomize
