#pragma once

namespace Dravo::Utilities {

// A value swinging between 0 and 1 on a sine wave, one fixed step of time per call.
class Flashing {
public:
    // The step of time per call, in seconds.
    static constexpr float Fps = 0.0333F;

    // Advances the phase by AngularFrequency x Fps and returns sin(phase) x 0.5 + 0.5.
    float GetValue();

    float AngularFrequency() const { return angularFrequency_; }
    void SetAngularFrequency(float angularFrequency) { angularFrequency_ = angularFrequency; }

private:
    float angularFrequency_ = 5;
    float time_ = 0;
};

}  // namespace Dravo::Utilities
