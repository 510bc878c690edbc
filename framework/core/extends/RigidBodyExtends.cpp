/*
 * Freezes a physics body and later lets it go on with the motion it had. Pause copies velocities
 * and flags into a VelocityTemp on the body's object before stopping it, and Resume copies them
 * back and discards that component. Both are gated by IsStationaryState, which needs a stored
 * state and a stopped body together, so neither flag alone counts as paused.
 */
#include "framework/core/extends/RigidBodyExtends.h"

#include "framework/core/extends/SceneObjectExtensions.h"
#include "framework/core/objects/VelocityTemp.h"
#include "platform/engine/objects/Objects.h"

namespace Dravo::Utilities::Extends {

using Actor::Stationary::VelocityTemp;

namespace {

bool HasStoredState(const engine::Component& body) {
    const VelocityTemp* store = body.GetComponent<VelocityTemp>();
    // A component that is present but holds no velocity does not count as a stored state.
    return store != nullptr && store->HasVelocity();
}

}  // namespace

void RigidBodyExtends::ZeroVelocity(engine::Rigidbody& self) {
    self.SetVelocity(engine::Vector3::zero());
    self.SetAngularVelocity(engine::Vector3::zero());
}

void RigidBodyExtends::ZeroVelocity(engine::Rigidbody2D& self) {
    self.SetVelocity(engine::Vector2::zero());
    self.SetAngularVelocity(0);
}

bool RigidBodyExtends::IsStationaryState(const engine::Rigidbody& self) {
    return HasStoredState(self) && self.isKinematic();
}

bool RigidBodyExtends::IsStationaryState(const engine::Rigidbody2D& self) {
    return HasStoredState(self) && (self.isKinematic() || !self.simulated());
}

void RigidBodyExtends::Pause(engine::Rigidbody& self) {
    if (IsStationaryState(self)) return;
    VelocityTemp* store =
        SceneObjectExtensions::AddDisallowMultipleComponent<VelocityTemp>(self.gameObject());
    if (store == nullptr) return;
    // Must come before ZeroVelocity, or the zeros would be stored and Resume would bring back a
    // body at rest.
    store->SetVelocity(self.angularVelocity(), self.velocity(), self.isKinematic());
    ZeroVelocity(self);
    self.SetIsKinematic(true);
}

void RigidBodyExtends::Pause(engine::Rigidbody2D& self) {
    if (IsStationaryState(self)) return;
    VelocityTemp* store =
        SceneObjectExtensions::AddDisallowMultipleComponent<VelocityTemp>(self.gameObject());
    if (store == nullptr) return;
    store->SetVelocity(self.angularVelocity(), self.velocity(), self.isKinematic(), self.simulated());
    // A static body does not move, so its velocities are left alone; leaving the simulation is
    // what pauses it.
    if (self.bodyType() != engine::RigidbodyType2D::Static) ZeroVelocity(self);
    self.SetSimulated(false);
}

void RigidBodyExtends::Resume(engine::Rigidbody& self) {
    if (!IsStationaryState(self)) return;
    // Not null here: IsStationaryState has just found the same component.
    VelocityTemp* store = self.GetComponent<VelocityTemp>();
    // The kinematic flag goes back first, so a body that was dynamic is dynamic again when its
    // velocities arrive.
    self.SetIsKinematic(store->IsKinematic());
    self.SetVelocity(store->Velocity());
    self.SetAngularVelocity(store->AngularVelocity());
    engine::Destroy(store);
}

void RigidBodyExtends::Resume(engine::Rigidbody2D& self) {
    if (!IsStationaryState(self)) return;
    VelocityTemp* store = self.GetComponent<VelocityTemp>();
    self.SetSimulated(store->IsSimulated());
    if (self.bodyType() != engine::RigidbodyType2D::Static) {
        // The store keeps a three-part velocity for both kinds of body; a 2D body takes x and y
        // and drops z.
        const engine::Vector3 velocity = store->Velocity();
        self.SetVelocity({velocity.x, velocity.y});
        self.SetAngularVelocity(store->AngularVelocityTo2D());
    }
    engine::Destroy(store);
}

}  // namespace Dravo::Utilities::Extends
