#pragma once

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/physics/Physics2DRaycaster.h"

namespace Dravo::Utilities::Display {

// 2D physics picking for a camera's object: every layer but "Ignore Raycast".
class Raycaster2DSettings : public engine::Component {
public:
    static constexpr std::int32_t IgnoreLaycasterLayer = 2;

    void ChangeMask(std::int32_t mask);
    ui::Physics2DRaycaster* Raycaster() const { return _raycaster.Get(); }

protected:
    void Awake() override;

private:
    engine::Handle<ui::Physics2DRaycaster> _raycaster;
};

}  // namespace Dravo::Utilities::Display
