/*
 * Drives the heart gauge placed in the scenario content according to the row's Arg1. Run and
 * ExtraCommandIds both read the argument through Arg1(), so they agree on the mode and on whether
 * the row holds the scenario. Values come from the engine's parameters, and for "Update" the
 * gauge's stream decides when input returns and the wait ends.
 */
#include "game/story/commands/ScenarioCommandSelvoraHeartGauge.h"

#include <cstdint>
#include <memory>

#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/PrefKey.h"
#include "game/story/gauge/SelvoraHeartGauge.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/Do.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/events/EventSystem.h"

namespace Selvora::Scripts::Scenario {

using Ui::SelvoraHeartGauge;

// An empty cell becomes "Open" here, so callers need no separate case for it.
std::string ScenarioCommandSelvoraHeartGauge::Arg1() const {
    std::string arg1 = row_.ParseCellOptional("Arg1", "");
    return arg1.empty() ? std::string(ArgOpen) : arg1;
}

std::vector<std::string> ScenarioCommandSelvoraHeartGauge::ExtraCommandIds(const Command* next) const {
    (void)next;
    if (Arg1() == ArgUpdate && row_.IsEmptyCell("Text") && row_.IsEmptyCell("PageCtrl"))
        return {std::string(scenario::CommandId::WaitCustom)};
    return {};
}

void ScenarioCommandSelvoraHeartGauge::Run(scenario::PlayEngine& engine) {
    const std::string arg1 = Arg1();
    const std::int32_t point = engine.GetParam().GetParameterInt("Point");
    const std::int32_t love = engine.GetParam().GetParameterInt("Love");
    // Captured once so that the event system switched off at the start is the one switched on
    // again, even if another has become current meanwhile.
    const engine::Handle<ui::EventSystem> events(ui::EventSystem::current());
    const engine::Handle<scenario::PlayEngine> target(&engine);
    // A row with text holds nothing: its trigger would end a later row's wait.
    const bool holds = !ExtraCommandIds(nullptr).empty();
    auto endWait = [target, holds] {
        if (scenario::PlayEngine* running = target.Get(); running != nullptr && holds) running->SetCustomInputTrigger();
    };

    engine::GameObject* object = heartGauge_.Get();
    SelvoraHeartGauge* gauge = object != nullptr ? object->GetComponent<SelvoraHeartGauge>() : nullptr;
    if (gauge == nullptr) {
        // Nothing to animate: the row must not hold the scenario for ever.
        engine::Debug::LogError(row_.Describe("no heart gauge is placed in the scenario content; the scenario goes on"));
        // endWait checks `holds` itself, so an "Update" row with text passes through here without
        // setting a trigger.
        if (arg1 == ArgUpdate) endWait();
        return;
    }

    // An argument that matches none of the three modes does nothing, and it holds nothing either,
    // because ExtraCommandIds asks for a wait on "Update" alone.
    if (arg1 == ArgOpen) {
        object->SetActive(true);
        gauge->CharacterProperty.SetValueAndForceNotify(Utility::NuvelaData::SelectedUserCharacterData());
    } else if (arg1 == ArgUpdate) {
        // With nothing to animate the stream yields within this step; the engine keeps that end.
        gauge->GetGaugeValuesAsObservable(point, love)
            .DoOnSubscribe([events] {
                // This runs before the gauge stream is subscribed. A stream that yields at once
                // therefore still switches input off first and on second; the other order would
                // leave touch disabled.
                if (ui::EventSystem* system = events.Get()) system->SetEnabled(false);
            })
            .Subscribe([events, endWait](rx::Unit) {
                // Input comes back before the wait ends, so the next row starts with touch
                // working.
                if (ui::EventSystem* system = events.Get()) system->SetEnabled(true);
                endWait();
            })
            .AddTo(engine);
    } else if (arg1 == ArgCountUp) {
        const std::int32_t count = engine.GetParam().GetParameterInt("ActionCount");
        gauge->UpdateCounter(count);
        engine::PlayerPrefs::SetInt(Settings::PrefKey::ActionCount, count);
    }
}

}  // namespace Selvora::Scripts::Scenario
