#include "game/story/commands/ScenarioCommandSelvoraCheckScenario.h"

#include <memory>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/clubs/PlayEpisodeRequest.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/story/panels/SelvoraScenarioStart.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/First.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using VxModule::Network::Response::PlayEpisodeResponse;

namespace {
// The start panel's one armed tap, on the panel itself: every run of the command shares the panel,
// and a showing that was never tapped must not answer the next showing's tap too.
class ArmedStartTap : public engine::Component {
public:
    rx::SerialDisposable armed;
};
}  // namespace

std::vector<std::string> ScenarioCommandSelvoraCheckScenario::ExtraCommandIds(const Command* next) const {
    (void)next;
    return {std::string(scenario::CommandId::WaitCustom)};
}

std::string ScenarioCommandSelvoraCheckScenario::EpisodeLabel(const std::string& spell, std::int32_t chapter,
                                                              std::int32_t episode) {
    return spell + "_Ep" + std::to_string(chapter) + "-" + std::to_string(episode);
}

void ScenarioCommandSelvoraCheckScenario::Run(scenario::PlayEngine& engine) {
    const engine::Handle<scenario::PlayEngine> target(&engine);
    const engine::Handle<engine::GameObject> panelObject = scenarioStart_;
    // Whether a callback of the pipeline has run or will run (an "Error" calls back once its
    // dialog has closed).
    auto endWaitLater = [target] {
        scenario::PlayEngine* running = target.Get();
        if (running == nullptr) return;
        rx::Timer(RefusedWaitSeconds)
            .Subscribe([target](std::int64_t) {
                if (scenario::PlayEngine* still = target.Get()) still->SetCustomInputTrigger();
            })
            .AddTo(*running);
    };
    auto unanswered = [endWaitLater, place = row_.Describe("the episode check ended without an answer; ")]() {
        engine::Debug::LogWarning(place + "the scenario goes on in 1 s");
        endWaitLater();
    };

    auto onSuccess = [target, panelObject](const PlayEpisodeResponse& answer) {
        scenario::PlayEngine* running = target.Get();
        engine::GameObject* object = panelObject.Get();
        auto* panel = object != nullptr ? object->GetComponent<Ui::SelvoraScenarioStart>() : nullptr;
        if (running == nullptr || panel == nullptr) {
            engine::Debug::LogError("CheckScenario: no scenario-start panel is placed in the scenario content");
            if (running != nullptr) running->SetCustomInputTrigger();
            return;
        }
        panel->Show();
        const std::int32_t chapter = answer.Chapter();
        const std::int32_t episode = answer.EpisodeNum();
        ArmedStartTap* tap = object->GetComponent<ArmedStartTap>();
        if (tap == nullptr) tap = object->AddComponent<ArmedStartTap>();
        // This showing answers its own tap only, once; it disarms an earlier showing's.
        tap->armed.Set(panel->OnClickScenarioStart()
            .First()
            .Subscribe([target, panelObject, chapter, episode](rx::Unit) {
                Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(0).SePlayer().Play(
                    Dravo::Audio::SourceType::SeEnum::Ok, 0);
                scenario::PlayEngine* playing = target.Get();
                if (playing != nullptr) playing->SetCustomInputTrigger();
                const auto character = NuvelaData::SelectedCharacter();
                const std::string label =
                    EpisodeLabel(character ? character->Spell().value_or("") : "", chapter, episode);
                // An episode the content does not hold (a world without sample scenarios): the
                // scenario goes on where it stands.
                if (playing != nullptr && !playing->IsWaitBootLoading() && !playing->HasLabel(label))
                    engine::Debug::LogWarning("CheckScenario: no scenario label " + label + "; the scenario goes on");
                else if (playing != nullptr)
                    playing->JumpScenario(label);
                engine::Debug::Log(label);
                if (engine::GameObject* shown = panelObject.Get())
                    if (auto* start = shown->GetComponent<Ui::SelvoraScenarioStart>()) start->Close();
            }));
    };
    auto onRefused = [endWaitLater](const PlayEpisodeResponse&) { endWaitLater(); };

    auto& club = Dravo::Di::DiExtends::GetManager<VxModule::Network::Apis::Api>(engine).Provided().Club();
    const VxModule::Network::Apis::Clubs::PlayEpisodeRequest request(Utility::Nuvela::RequestBase(), 0);
    // The profile is stored even when the engine has gone meanwhile; the panel and the wait need it.
    Utility::ScreenAnswer::Post<PlayEpisodeResponse>(
        engine, club.PlayEpisodeAsObservable(request),
        {.shown = [onSuccess](scenario::PlayEngine&, const PlayEpisodeResponse& answer) { onSuccess(answer); },
         .refused = [onRefused](scenario::PlayEngine&, const PlayEpisodeResponse& answer) { onRefused(answer); },
         .answered =
             [unanswered](scenario::PlayEngine&, const PlayEpisodeResponse& answer) {
                 if (!answer.IsSuccess() && !answer.IsResultError()) unanswered();
             },
         .ended =
             [unanswered](scenario::PlayEngine&, bool answered) {
                 if (!answered) unanswered();
             }});
}

}  // namespace Selvora::Scripts::Scenario
