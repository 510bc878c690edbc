/*
 * Taps a scenario forward, one Poll a frame, until the awaited scene is reached. Poll looks for
 * the arrival before it looks for a target, so the poll that finds it taps nothing more. Scenario
 * records and the taps share one trace line.
 */
#include "app/ClubVisit.h"

#include <utility>

#include "app/PlayWatch.h"
#include "content/story/ScenarioTrace.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/events/EventSystem.h"

namespace qx::client {

ScenarioTaps::ScenarioTaps(TraceLine trace, std::string untilScene, std::string action)
    : trace_(std::move(trace)), until_(std::move(untilScene)), action_(std::move(action)) {}

ScenarioTaps::~ScenarioTaps() { recorded_.Disconnect(); }

bool ScenarioTaps::Poll(const PlayWatch& watch, std::size_t& arrival) {
    scenario::PlayEngine* engine = Selvora::Scripts::Scenario::FindScenarioEngine();
    if (!started_) {
        started_ = true;
        // Arrivals seen before the first poll are skipped: with two already listed, the search
        // starts at index 2, so an earlier visit to the same scene does not count.
        arrivalsBefore_ = watch.Arrivals().size();
    }
    // The engine may not exist yet, so this is tried on each poll until connected.
    if (!recorded_.connected() && engine != nullptr) {
        TraceLine trace = trace_;
        recorded_ = engine->OnRecord().Connect(
            [trace](const scenario::PlayEvent& e) { trace(Content::Scenario::DescribePlayEvent(e)); });
    }
    for (std::size_t i = arrivalsBefore_; i < watch.Arrivals().size(); ++i)
        if (watch.Arrivals()[i] == until_) {
            recorded_.Disconnect();
            arrival = i;
            return true;
        }
    ui::EventSystem* events = ui::EventSystem::current();
    if (engine == nullptr || events == nullptr || engine->IsEndScenario()) return false;
    // A player looks before tapping: the same target for a few frames, reachable by a finger.
    engine::GameObject* target = Content::Scenario::WaitingForTap(*engine, action_);
    const std::int32_t id = target != nullptr ? target->GetInstanceID() : 0;
    // A new target starts at 0, and each further poll with the same id adds one.
    still_ = target != nullptr && id == target_ ? still_ + 1 : 0;
    target_ = id;
    if (target == nullptr || still_ < ScriptedTaps::SettleFrames || !events->Probe(*target).reached()) return false;
    const ui::TapResult tap = events->Tap(*target);
    trace_("TAP " + target->name() + ": " + tap.Describe());
    still_ = 0;
    target_ = 0;
    return false;
}

}  // namespace qx::client
