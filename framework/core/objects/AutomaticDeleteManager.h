#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"

namespace Dravo::Utilities {

// Collects objects under one holder object and destroys them together.
class AutomaticDeleteManager : public engine::Component {
public:
    explicit AutomaticDeleteManager(engine::GameObject* automaticDelectionObject = nullptr)
        : automaticDelectionObject_(automaticDelectionObject) {}

    // Moves the object under the holder, keeping its world placement.
    void RegisterToAutomaticDeletion(engine::GameObject& object);
    // Destroys every object then under the holder, each 0.01 s of game time later.
    void DoDeleteAutomaticObjects();

private:
    engine::Handle<engine::GameObject> automaticDelectionObject_;
};

}  // namespace Dravo::Utilities
