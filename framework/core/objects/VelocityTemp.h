#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

namespace Dravo::Actor::Stationary {

// The motion of a paused physics body, kept on the body's object until it resumes.
class VelocityTemp : public engine::Component {
public:
    // A 3D body's state; the simulated flag is left as it is.
    void SetVelocity(engine::Vector3 angularVelocity, engine::Vector3 velocity, bool isKinematic) {
        angularVelocity_ = angularVelocity;
        velocity_ = velocity;
        isKinematic_ = isKinematic;
        isInitialized_ = true;
    }
    // A 2D body's state: the angular speed goes into x of the angular vector, z of both is 0.
    void SetVelocity(float angularVelocity, engine::Vector2 velocity, bool isKinematic, bool isSimulated) {
        angularVelocity_ = {angularVelocity, 0, 0};
        velocity_ = {velocity.x, velocity.y, 0};
        isKinematic_ = isKinematic;
        isSimulated_ = isSimulated;
        isInitialized_ = true;
    }

    engine::Vector3 AngularVelocity() const { return angularVelocity_; }
    engine::Vector3 Velocity() const { return velocity_; }
    float AngularVelocityTo2D() const { return angularVelocity_.x; }
    bool IsKinematic() const { return isKinematic_; }
    bool IsSimulated() const { return isSimulated_; }
    // A state has been stored.
    bool HasVelocity() const { return isInitialized_; }

private:
    bool isInitialized_ = false;
    engine::Vector3 angularVelocity_;
    engine::Vector3 velocity_;
    bool isKinematic_ = false;
    bool isSimulated_ = false;
};

}  // namespace Dravo::Actor::Stationary
