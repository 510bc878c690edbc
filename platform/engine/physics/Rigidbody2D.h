#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/physics/RigidbodyType2D.h"

namespace engine {

// The motion state of a 2D physics body, unsimulated as Rigidbody. Kinematic is a body type: a
// body is kinematic when its type is Kinematic, and making it kinematic or not switches the type
// between Kinematic and Dynamic.
class Rigidbody2D : public Component {
public:
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    // Degrees per second.
    float angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float angularVelocity) { angularVelocity_ = angularVelocity; }
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D bodyType) { bodyType_ = bodyType; }
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool isKinematic) {
        bodyType_ = isKinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated) { simulated_ = simulated; }

private:
    Vector2 velocity_;
    float angularVelocity_ = 0;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
};

}  // namespace engine
