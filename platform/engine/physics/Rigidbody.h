#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

namespace engine {

// The motion state of a 3D physics body. Headless: nothing simulates it, the values stay as set,
// which is all the pause and resume helpers need.
class Rigidbody : public Component {
public:
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity) { velocity_ = velocity; }
    // Degrees per second about each axis.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 angularVelocity) { angularVelocity_ = angularVelocity; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic) { isKinematic_ = isKinematic; }

private:
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool isKinematic_ = false;
};

}  // namespace engine
