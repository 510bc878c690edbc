#pragma once

#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/Graphic.h"

namespace Selvora::Scripts::Scenario {

// Touch reception of the tutorial's commands: they close the whole screen to taps and open one
// target's graphics again.
struct TutorialTouch {
    // Every UI graphic of the loaded scenes, read anew: what TutorialScene's RayCastTargetObjects
    // reads.
    static std::vector<ui::Graphic*> Graphics() { return engine::FindObjectsOfType<ui::Graphic>(); }

    // Switches reception on every graphic of the loaded scenes; a graphic made later is not
    // affected.
    static void SetAll(bool receives) {
        for (ui::Graphic* graphic : Graphics()) graphic->SetRaycastTarget(receives);
    }

    // Switches reception on the object's graphics and those of all its descendants.
    static void SetUnder(engine::GameObject& object, bool receives) {
        for (ui::Graphic* graphic : object.GetComponentsInChildren<ui::Graphic>(true)) graphic->SetRaycastTarget(receives);
    }
};

}  // namespace Selvora::Scripts::Scenario
