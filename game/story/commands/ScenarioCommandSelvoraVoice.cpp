/*
 * Plays a greeting voice and holds the scenario for the clip's length. Run starts an asynchronous
 * load and returns; the extra wait command holds the scenario until the chain calls
 * SetCustomInputTrigger, either from the timer after playback starts or from the error handler.
 */
#include "game/story/commands/ScenarioCommandSelvoraVoice.h"

#include <exception>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/AssetManager.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/DescribeException.h"
#include "platform/rx/Rx.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

using Utility::AssetManager;
using Utility::Nuvela;
using Utility::NuvelaData;

std::vector<std::string> ScenarioCommandSelvoraVoice::ExtraCommandIds(const Command* next) const {
    (void)next;
    return {std::string(scenario::CommandId::WaitCustom)};
}

Nuvela::VoiceSe::Code ScenarioCommandSelvoraVoice::VoiceCode(std::string_view arg1) {
    return arg1 == ArgThankYou ? Nuvela::VoiceSe::Code::Cosbase_ThankYou
                               : Nuvela::VoiceSe::Code::Cosbase_Wellcome;
}

void ScenarioCommandSelvoraVoice::Run(scenario::PlayEngine& engine) {
    const Nuvela::VoiceSe::Code code = VoiceCode(row_.ParseCellOptional("Arg1", ""));
    const auto character = NuvelaData::SelectedCharacter();
    const engine::Handle<scenario::PlayEngine> target(&engine);
    // Shared by the success and error handlers, so both release the same wait; it does nothing
    // once the engine is gone.
    auto endWait = [target] {
        if (scenario::PlayEngine* running = target.Get()) running->SetCustomInputTrigger();
    };
    AssetManager::LoadingVoiceSeAsObservable(code, character.get())
        .SelectMany([](const AssetManager::Clip& clip) {
            auto& sound = Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(0);
            const auto se = sound.SoundSetting().Se();
            // With effects off the clip still plays, at volume 0, so the scenario's timing is the
            // same whether or not the voice is heard.
            sound.AttentionPlayer().Play(clip, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
            // The wait follows a timer of the clip's length, not an event from the player, so
            // stopping the sound early does not shorten it.
            return rx::Timer(clip->length());
        })
        .Subscribe([endWait](std::int64_t) { endWait(); },
                   [endWait, place = row_.Describe("the voice could not be played; the scenario goes on: ")](
                       std::exception_ptr error) {
                       engine::Debug::LogWarning(place + lang::DescribeException(error));
                       endWait();
                   })
        .AddTo(engine);
}

}  // namespace Selvora::Scripts::Scenario
