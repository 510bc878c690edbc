#pragma once

#include "platform/engine/math/Vector3.h"

namespace engine {

// A rotation. Euler angles are in degrees and apply about z, then x, then y, the order the
// content's angles were authored in.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Inverse(Quaternion q);

    // Angles in [0, 360).
    Vector3 eulerAngles() const;
    // The same rotation at unit length; a zero quaternion, which rotates nothing sensible, gives
    // the identity.
    Quaternion normalized() const;

    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);
    friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

}  // namespace engine
