#include "app/ScriptedTaps.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/events/EventSystem.h"

namespace qx::client {

ScriptedTaps::ScriptedTaps(TraceLine trace) : trace_(std::move(trace)) {}

bool ScriptedTaps::TryTap(const std::string& name) {
    ui::EventSystem* events = ui::EventSystem::current();
    if (events == nullptr) {
        lastRefusal_ = "no event system";
        return false;
    }
    lastRefusal_ = "none exists";
    std::map<std::int32_t, int> taking;
    engine::GameObject* ready = nullptr;
    for (engine::GameObject* object : engine::Engine::Current().Scenes().AllObjects(false)) {
        const std::int32_t id = object->GetInstanceID();
        if (object->name() != name || object->isDestroyPending() || tapped_.contains(id)) continue;
        const ui::TapResult probe = events->Probe(*object);
        if (!probe.reached()) {
            lastRefusal_ = probe.Describe();
            continue;
        }
        const auto before = takingTaps_.find(id);
        const int calls = (before == takingTaps_.end() ? 0 : before->second) + 1;
        taking[id] = calls;
        lastRefusal_ = "shown, not yet settled";
        if (ready == nullptr && calls >= SettleFrames) ready = object;
    }
    takingTaps_ = std::move(taking);
    if (ready != nullptr) {
        engine::GameObject* object = ready;
        tapped_.insert(object->GetInstanceID());
        takingTaps_.erase(object->GetInstanceID());
        const ui::TapResult tap = events->Tap(*object);
        trace_("TAP " + name + ": " + tap.Describe());
        return true;
    }
    return false;
}

}  // namespace qx::client
