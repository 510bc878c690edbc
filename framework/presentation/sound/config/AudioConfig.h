#pragma once

#include "platform/rx/subjects/ReactiveProperty.h"

namespace Dravo::Audio::Config {

// One channel's stored settings.
struct AudioConfig {
    rx::ReactiveProperty<bool> Enable{true};
    // 0 to 1.
    rx::ReactiveProperty<float> Volume{1.0f};

    // Publishes Enable, then Volume, again with their current values.
    void ForceNotify() {
        Enable.SetValueAndForceNotify(Enable.Value());
        Volume.SetValueAndForceNotify(Volume.Value());
    }
};

}  // namespace Dravo::Audio::Config
