/*
 * Wraps the base generator's out-parameter draws in engine vector types and adds a rotation and
 * colours. All draws advance the one inherited state, so the number and order of calls decide what
 * later draws return. The shorter ColorHSV overloads fill in defaults and end in the
 * eight-argument one.
 */
#include "framework/core/randomize/Xorshift.h"

namespace Dravo::Utilities::Randomize {

engine::Vector2 Xorshift::OnUnitCircle() {
    engine::Vector2 v;
    OnUnitCircle(v.x, v.y);
    return v;
}

engine::Vector2 Xorshift::InsideUnitCircle() {
    engine::Vector2 v;
    InsideUnitCircle(v.x, v.y);
    return v;
}

engine::Vector3 Xorshift::OnUnitSphere() {
    engine::Vector3 v;
    OnUnitSphere(v.x, v.y, v.z);
    return v;
}

engine::Vector3 Xorshift::InsideUnitSphere() {
    engine::Vector3 v;
    InsideUnitSphere(v.x, v.y, v.z);
    return v;
}

engine::Quaternion Xorshift::Rotation() {
    const auto component = [this] {
        const float magnitude = Value();
        // The sign needs an output of its own because Value() is never negative.
        return (ValueNative() & 1U) != 0 ? -magnitude : magnitude;
    };
    engine::Quaternion q;
    // Separate statements fix the draw order; as arguments of a single function call they could be
    // evaluated in another order and change the rotation a seed gives.
    q.x = component();
    q.y = component();
    q.z = component();
    q.w = component();
    return q.normalized();
}

// The alpha range 1 to 1 gives alpha 1 but still consumes an output.
engine::Color Xorshift::ColorHSV() { return ColorHSV(0, 1, 0, 1, 0, 1, 1, 1); }

engine::Color Xorshift::ColorHSV(float hueMin, float hueMax) {
    return ColorHSV(hueMin, hueMax, 0, 1, 0, 1, 1, 1);
}

engine::Color Xorshift::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0, 1, 1, 1);
}

engine::Color Xorshift::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                                 float valueMin, float valueMax) {
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1, 1);
}

engine::Color Xorshift::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                                 float valueMin, float valueMax, float alphaMin, float alphaMax) {
    engine::Color color;
    // With limits 0.2 and 0.6 and a scaled output of 0.5, red is 0.4 * 0.5 + 0.2 = 0.4.
    color.r = (hueMax - hueMin) * Value() + hueMin;
    color.g = (saturationMax - saturationMin) * Value() + saturationMin;
    color.b = (valueMax - valueMin) * Value() + valueMin;
    color.a = (alphaMax - alphaMin) * Value() + alphaMin;
    return color;
}

}  // namespace Dravo::Utilities::Randomize
