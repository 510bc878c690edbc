#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/avatar/BlendShapeProxy.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/disposables/Disposable.h"

namespace Selvora::Scripts::Scenario {

// The expression ramps running on one avatar, at most one per clip, so the row that ramped a
// clip last decides where it ends. Sits on the blend-shape proxy's object; its ramps end with it.
//
// A ramp ticks every ScenarioCommandSelvoraCharacter::RampTickSeconds: while it has not passed
// its end (above 1 turning on, below 0 turning off) it steps its weight by RampStep, in single
// precision, and sets it; the first tick past the end sets the target and ends the ramp.
// Cost: one timer per running ramp; one map entry per clip that has a ramp running.
class ExpressionRamps : public engine::Component {
public:
    // The proxy object's ramps, added on first use.
    static ExpressionRamps& Of(avatar::BlendShapeProxy& proxy);

    // Stops the clip's running ramp: the weight it had reached, or none when no ramp runs there.
    std::optional<float> Stop(const std::string& clip);
    // Replaces any ramp running on the clip.
    void Start(const avatar::ShapeKey& key, float from, bool isOn, float target);
    bool IsRunning(const std::string& clip) const { return running_.contains(clip); }
    std::size_t RunningCount() const { return running_.size(); }

protected:
    void Awake() override;
    void OnDestroy() override { running_.clear(); }

private:
    struct Ramp {
        avatar::ShapeKey Key;
        bool IsOn = false;
        float Target = 0;
        float Current = 0;
        rx::Disposable Timer;
    };
    void Tick(Ramp& ramp);

    engine::Handle<avatar::BlendShapeProxy> proxy_;
    std::map<std::string, std::unique_ptr<Ramp>, std::less<>> running_;
};

}  // namespace Selvora::Scripts::Scenario
