/*
 * Plays through a scenario by tapping and writes its events to the trace. Poll looks for the
 * scenario engine when it holds none, picks one target and taps it once it has been reachable for
 * enough polls in a row. Follow hooks the engine's record event, whose handler traces apart from
 * the polling.
 */
#include "app/ScenarioReader.h"

#include <utility>
#include <vector>

#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/events/EventSystem.h"

namespace qx::client {

ScenarioReader::ScenarioReader(TraceLine trace) : trace_(std::move(trace)) {}

// The handler holds `this`, so it must be off before trace_ goes away.
ScenarioReader::~ScenarioReader() { recorded_.Disconnect(); }

void ScenarioReader::Follow(scenario::PlayEngine& engine) {
    engine_ = &engine;
    // The former connection goes first, so events are not traced through two handlers.
    recorded_.Disconnect();
    recorded_ = engine.OnRecord().Connect([this](const scenario::PlayEvent& e) {
        using Kind = scenario::PlayEvent::Kind;
        switch (e.What) {
            case Kind::Jump: trace_("SCENARIO jump " + e.Text); break;
            case Kind::Text: trace_("SCENARIO line " + (e.Speaker.empty() ? std::string("-") : e.Speaker) + ": " + e.Text); break;
            case Kind::Choices: {
                std::string items;
                for (const auto& item : e.Items) items += (items.empty() ? "" : " | ") + item;
                trace_("SCENARIO choices " + items);
                break;
            }
            case Kind::Chosen: trace_("SCENARIO chose " + e.Text); break;
            case Kind::Character: trace_("SCENARIO character " + e.Speaker + " " + e.Text); break;
            case Kind::End: trace_("SCENARIO end"); break;
        }
    });
}

void ScenarioReader::Poll() {
    scenario::PlayEngine* engine = engine_.Get();
    if (engine == nullptr) {
        engine = Selvora::Scripts::Scenario::FindScenarioEngine();
        if (engine == nullptr) return;
        Follow(*engine);
    }
    engine::GameObject* target = nullptr;
    if (!engine->IsEndScenario()) {
        // Open choices win over a page waiting for input, so a selection is answered before the
        // page is tapped.
        if (const std::vector<engine::GameObject*> choices = engine->GetSelection().Buttons(); !choices.empty())
            target = choices.front();
        else if (engine->GetPage().IsWaitingInput())
            target = engine::GameObject::Find(scenario::ScenarioInput::ObjectName);
    }
    ui::EventSystem* events = ui::EventSystem::current();
    if (target == nullptr || events == nullptr || !events->Probe(*target).reached()) {
        settled_ = 0;
        return;
    }
    if (target->GetInstanceID() != awaited_) {
        awaited_ = target->GetInstanceID();
        settled_ = 0;
    }
    if (++settled_ < ScriptedTaps::SettleFrames) return;
    // The count restarts after a tap, so the same object has to settle afresh before it is tapped
    // again.
    settled_ = 0;
    const ui::TapResult tap = events->Tap(*target);
    trace_("TAP " + target->name() + ": " + tap.Describe());
}

}  // namespace qx::client
