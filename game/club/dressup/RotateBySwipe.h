#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"

namespace Selvora::Scripts::Ui {

// Turns an object about its own downward axis by the horizontal pointer movement of each drag step
// on this object, read as degrees and clamped to maxRotateForce either way. Turning a model's
// Dressup object lasts until its next reload.
class RotateBySwipe : public engine::Component {
public:
    // Set by the content.
    engine::Handle<engine::GameObject> rotateObject;
    float maxRotateForce = 30.0f;

protected:
    void Awake() override;
};

}  // namespace Selvora::Scripts::Ui
