#pragma once

#include "platform/engine/objects/Component.h"

namespace Dravo::Utilities::Display {

// Fits the orthographic camera on its object to the device for a game laid out at 750 x 1334:
// a device narrower than that sees a taller view, and the camera moves by half of the height the
// view gained over the 16 units it was designed with.
class AspectFit : public engine::Component {
public:
    static constexpr double DevelopWidth = 750.0;
    static constexpr double DevelopHeight = 1334.0;
    static constexpr double Develop16X9Size = 16.0;

    static float DevelopAspect() { return static_cast<float>(DevelopWidth / DevelopHeight); }
    static float DeviceAspect();
    static float Scale() { return DeviceAspect() / DevelopAspect(); }

    void Fit();
    // The main camera back to the designed size.
    static void DevelopFit();

protected:
    void Awake() override;
};

}  // namespace Dravo::Utilities::Display
