#pragma once

#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace Dravo::Utilities::Extends {

// Pausing and resuming physics bodies. A paused body's motion waits in a VelocityTemp on its
// object; the body is paused while that holds a state and the body is kinematic (3D), or
// kinematic or not simulated (2D).
struct RigidBodyExtends {
    static void ZeroVelocity(engine::Rigidbody& self);
    static void ZeroVelocity(engine::Rigidbody2D& self);

    static bool IsStationaryState(const engine::Rigidbody& self);
    static bool IsStationaryState(const engine::Rigidbody2D& self);
    static bool IsPaused(const engine::Rigidbody& self) { return IsStationaryState(self); }
    static bool IsPaused(const engine::Rigidbody2D& self) { return IsStationaryState(self); }

    // Stores the motion once and stops the body: a 3D body at rest and kinematic, a 2D body at
    // rest (unless static) and out of the simulation. Nothing when already paused.
    static void Pause(engine::Rigidbody& self);
    static void Pause(engine::Rigidbody2D& self);

    // Gives a paused body its stored motion back and removes the store at the end of the frame.
    // Nothing when not paused.
    static void Resume(engine::Rigidbody& self);
    static void Resume(engine::Rigidbody2D& self);
};

}  // namespace Dravo::Utilities::Extends
