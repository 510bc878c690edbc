#include "game/story/commands/ExpressionRamps.h"

#include "game/story/commands/ScenarioCommandSelvoraCharacter.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/observables/Timer.h"

namespace Selvora::Scripts::Scenario {

ExpressionRamps& ExpressionRamps::Of(avatar::BlendShapeProxy& proxy) {
    if (ExpressionRamps* ramps = proxy.GetComponent<ExpressionRamps>()) return *ramps;
    ExpressionRamps& ramps = *proxy.gameObject().AddComponent<ExpressionRamps>();
    ramps.proxy_ = &proxy;
    return ramps;
}

void ExpressionRamps::Awake() { proxy_ = GetComponent<avatar::BlendShapeProxy>(); }

std::optional<float> ExpressionRamps::Stop(const std::string& clip) {
    const auto found = running_.find(clip);
    if (found == running_.end()) return std::nullopt;
    const float reached = found->second->Current;
    running_.erase(found);
    return reached;
}

void ExpressionRamps::Start(const avatar::ShapeKey& key, float from, bool isOn, float target) {
    Stop(key.Name);
    auto ramp = std::make_unique<Ramp>();
    ramp->Key = key;
    ramp->IsOn = isOn;
    ramp->Target = target;
    ramp->Current = from;
    Ramp& started = *ramp;
    running_.emplace(key.Name, std::move(ramp));
    // The timer is the ramp's own: destroying the ramp (replaced, ended, or with this component)
    // disposes it, so a tick never finds its ramp gone.
    started.Timer = rx::Interval(ScenarioCommandSelvoraCharacter::RampTickSeconds)
                        .Subscribe([this, &started](std::int64_t) { Tick(started); });
}

void ExpressionRamps::Tick(Ramp& ramp) {
    avatar::BlendShapeProxy* proxy = proxy_.Get();
    const bool ended = ramp.IsOn ? ramp.Current > 1.0f : ramp.Current < 0.0f;
    if (!ended) {
        constexpr float step = ScenarioCommandSelvoraCharacter::RampStep;
        ramp.Current += ramp.IsOn ? step : -step;
        if (proxy != nullptr) proxy->ImmediatelySetValue(ramp.Key, ramp.Current);
        return;
    }
    if (proxy != nullptr) proxy->ImmediatelySetValue(ramp.Key, ramp.Target);
    // Last: this ends the ramp, and its timer, from inside its own tick.
    running_.erase(running_.find(ramp.Key.Name));
}

}  // namespace Selvora::Scripts::Scenario
