/*
 * Keeps a vector as three separate floats and converts from and to the engine's vector by value,
 * so a later change on one side never reaches the other.
 */
#pragma once

#include "platform/engine/math/Vector3.h"

namespace Dravo::Utilities {

// Three floats as a plain record, for storing a vector.
class SimpleVector3 {
public:
    SimpleVector3() = default;
    explicit SimpleVector3(engine::Vector3 vector) { SetVector3(vector); }

    float X() const { return x_; }
    void SetX(float x) { x_ = x; }
    float Y() const { return y_; }
    void SetY(float y) { y_ = y; }
    float Z() const { return z_; }
    void SetZ(float z) { z_ = z; }

    void SetVector3(engine::Vector3 vector) {
        x_ = vector.x;
        y_ = vector.y;
        z_ = vector.z;
    }
    engine::Vector3 GetVector3() const { return {x_, y_, z_}; }

private:
    // The zero defaults make a default-constructed record the zero vector, as SimpleTransform
    // needs.
    float x_ = 0;
    float y_ = 0;
    float z_ = 0;
};

}  // namespace Dravo::Utilities
