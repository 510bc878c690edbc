/*
 * Finds named objects among the scenes' live ones, probes whether they take taps and, once they
 * have done so for long enough, taps one through the current event system. TryTap paces its probes
 * by a call counter and keeps a record per object, while TryTapAt probes its row on every call
 * that finds it. Both share the tapped ids, the last refusal and the last tap point, and both need
 * one call a frame, because settling is counted in calls.
 */
#include "app/ScriptedTaps.h"

#include <algorithm>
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
    // Calls in a row are counted per name: another name's turn starts every object afresh.
    if (name != name_) {
        name_ = name;
        probed_.clear();
    }
    // The counter runs on when the name changes; calls made without an event system do not count.
    const std::int64_t call = ++calls_;
    lastRefusal_ = "none exists";
    std::map<std::int32_t, Probed> present;
    engine::GameObject* ready = nullptr;
    for (engine::GameObject* object : engine::Engine::Current().Scenes().AllObjects(false)) {
        const std::int32_t id = object->GetInstanceID();
        if (object->name() != name || object->isDestroyPending() || tapped_.contains(id)) continue;
        const auto before = probed_.find(id);
        // An object missed on a call (gone a frame, or another name asked) starts afresh.
        Probed probed = before != probed_.end() ? std::move(before->second) : Probed{};
        if (probed.Next == 0 || call >= probed.Next) {
            const ui::TapResult probe = events->Probe(*object);
            if (!probe.reached()) {
                // Refusals at calls 1, 2, 4 and 8 give gaps of 1, 2, 4 and 8, so the next probes
                // fall on calls 2, 4, 8 and 16. A first refusal, or one after taps were taken,
                // starts again at 1.
                probed.Gap = probed.Reached || probed.Next == 0 ? 1 : std::min(probed.Gap * 2, MaxProbeGap);
                probed.Reached = false;
                probed.Refusal = probe.Describe();
                probed.Next = call + probed.Gap;
            } else {
                if (!probed.Reached) probed.Since = call;
                probed.Reached = true;
                // Taking taps for the calls Since..call, with no refusal seen between.
                probed.Next = probed.Since + SettleFrames - 1;
                // First reached at call 1, an object is due again at 1 + 10 - 1 = 10 and is ready
                // if that probe reaches it too. Only the first ready object is tapped; another one
                // is due again on the next call.
                if (call >= probed.Next && ready == nullptr) ready = object;
                if (call >= probed.Next) probed.Next = call + 1;
            }
        }
        lastRefusal_ = probed.Reached ? "shown, not yet settled" : probed.Refusal;
        present[id] = std::move(probed);
    }
    probed_ = std::move(present);
    if (ready != nullptr) {
        engine::GameObject* object = ready;
        tapped_.insert(object->GetInstanceID());
        probed_.erase(object->GetInstanceID());
        const ui::TapResult tap = events->Tap(*object);
        lastPoint_ = tap.position;
        trace_("TAP " + name + ": " + tap.Describe());
        return true;
    }
    return false;
}

bool ScriptedTaps::TryTapAt(const std::string& name, int index) {
    ui::EventSystem* events = ui::EventSystem::current();
    if (events == nullptr) {
        lastRefusal_ = "no event system";
        return false;
    }
    engine::GameObject* object = nullptr;
    int seen = 0;
    for (engine::GameObject* candidate : engine::Engine::Current().Scenes().AllObjects(false)) {
        if (candidate->name() != name || candidate->isDestroyPending()) continue;
        if (seen++ == index) {
            object = candidate;
            break;
        }
    }
    // The loop ran to its end here, so `seen` is the full count: index 2 with two rows up reports
    // "2 of the name exist".
    if (object == nullptr) {
        lastRefusal_ = std::to_string(seen) + " of the name exist";
        indexedSettled_ = 0;
        return false;
    }
    if (object->GetInstanceID() != indexed_) {
        indexed_ = object->GetInstanceID();
        indexedSettled_ = 0;
    }
    const ui::TapResult probe = events->Probe(*object);
    if (!probe.reached()) {
        lastRefusal_ = probe.Describe();
        indexedSettled_ = 0;
        return false;
    }
    if (++indexedSettled_ < SettleFrames) {
        lastRefusal_ = "shown, not yet settled";
        return false;
    }
    indexedSettled_ = 0;
    // The id joins the set TryTap skips, though this method never consults it.
    tapped_.insert(object->GetInstanceID());
    const ui::TapResult tap = events->Tap(*object);
    lastPoint_ = tap.position;
    trace_("TAP " + name + " index " + std::to_string(index) + ": " + tap.Describe());
    return true;
}

}  // namespace qx::client
