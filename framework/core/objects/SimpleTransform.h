/*
 * Stores position, scale and euler angles as three independent float records, converting to and
 * from the engine's vector in each getter and setter. No live transform is read or moved here.
 */
#pragma once

#include "framework/core/objects/SimpleVector3.h"
#include "platform/engine/math/Vector3.h"

namespace Dravo::Utilities {

// A transform's position, local scale and euler angles as a plain record.
class SimpleTransform {
public:
    engine::Vector3 Position() const { return position_.GetVector3(); }
    void SetPosition(engine::Vector3 position) { position_.SetVector3(position); }
    engine::Vector3 LocalSccale() const { return localScale_.GetVector3(); }
    void SetLocalSccale(engine::Vector3 localScale) { localScale_.SetVector3(localScale); }
    engine::Vector3 EulerAngles() const { return eulerAngles_.GetVector3(); }
    void SetEulerAngles(engine::Vector3 eulerAngles) { eulerAngles_.SetVector3(eulerAngles); }

private:
    SimpleVector3 position_;
    // Starts at one, unlike the zero of the other two, so a default record means unscaled and not
    // shrunk to nothing.
    SimpleVector3 localScale_{engine::Vector3::one()};
    SimpleVector3 eulerAngles_;
};

}  // namespace Dravo::Utilities
