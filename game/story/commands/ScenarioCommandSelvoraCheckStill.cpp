/*
 * Turns the name in "selected_character" into a master-data character, then into the player's
 * record, then into a list of stills for a viewer created under the canvas. Run returns at once.
 * The wait requested through ExtraCommandIds ends later, when either the viewer's close or a timer
 * calls endWait.
 */
#include "game/story/commands/ScenarioCommandSelvoraCheckStill.h"

#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/story/panels/SelvoraStillViewer.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/First.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

using Utility::NuvelaData;
using Utility::NuvelaExtensions;
namespace Db = VxModule::Database;

// The wait is requested whatever the row contains, so each path through Run has to lead to
// endWait.
std::vector<std::string> ScenarioCommandSelvoraCheckStill::ExtraCommandIds(const Command* next) const {
    (void)next;
    return {std::string(scenario::CommandId::WaitCustom)};
}

void ScenarioCommandSelvoraCheckStill::Run(scenario::PlayEngine& engine) {
    const engine::Handle<scenario::PlayEngine> target(&engine);
    // The engine is looked up again when the stream fires, since it may be gone by then. The
    // unused number lets a timer call this directly.
    auto endWait = [target](std::int64_t) {
        if (scenario::PlayEngine* running = target.Get()) running->SetCustomInputTrigger();
    };

    const std::string name = engine.GetParam().GetParameterString("selected_character");
    // A failed name lookup leaves the record null too, so both failures share the warning below
    // and continue with an empty list.
    const auto character = Db::HeldLookup::First(NuvelaData::MasterDataManager().Data(), &Db::MasterData::Characters,
                                                 [&](const Db::Character& row) { return row.Name() == name; });
    const auto record = character ? NuvelaData::UserCharacterData(character->ID()) : nullptr;
    if (!record) {
        engine::Debug::LogWarning(row_.Describe("\"selected_character\" '" + name +
                                                "' names no character the player has; no stills are shown"));
    }
    const Db::HeldRows<Db::StillVoiceSetting> stills =
        record ? NuvelaExtensions::ScenarioStillVoiceSettings(*record) : Db::HeldRows<Db::StillVoiceSetting>{};

    engine::GameObject* canvas = canvas_.Get();
    // With no stills to show, a missing template or canvas makes no difference, so it is not
    // logged.
    if (!stills.empty() && (!stillViewer_ || canvas == nullptr))
        engine::Debug::LogError(row_.Describe("no still viewer template or scenario UI canvas; no stills are shown"));
    if (stills.empty() || !stillViewer_ || canvas == nullptr) {
        rx::Timer(NoStillWaitSeconds).Subscribe(endWait).AddTo(engine);
        return;
    }

    engine::GameObject& made = engine::Instantiate(*stillViewer_, &canvas->transform());
    auto* viewer = made.GetComponent<Ui::SelvoraStillViewer>();
    if (viewer == nullptr) {
        engine::Debug::LogError(row_.Describe("the still viewer template has no SelvoraStillViewer"));
        // The copy already hangs under the canvas and would stay there if it were not destroyed
        // before leaving.
        engine::Destroy(&made);
        rx::Timer(NoStillWaitSeconds).Subscribe(endWait).AddTo(engine);
        return;
    }
    viewer->StillVoiceSettingsProperty.SetValueAndForceNotify(stills);
    // First() lets one close through, so a repeated close cannot trigger the wait of a later row.
    viewer->OnCloseObservable().First().Subscribe([endWait](rx::Unit) { endWait(0); }).AddTo(engine);
}

}  // namespace Selvora::Scripts::Scenario
