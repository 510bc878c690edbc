/*
 * Offers the costume of the selected character's current episode as a present. Run takes one of
 * three ways: no costume ends the wait after a timer, a costume the player does not hold opens a
 * popup that can only be closed, and a held one opens the detail panel whose choice is sent to the
 * server. Ways that give nothing meet in noPresent, which sets "IsPresent" to false and ends the
 * wait. An accepted present writes its reaction through WriteCharacterAction.
 */
#include "game/story/commands/ScenarioCommandSelvoraPresent.h"

#include "framework/core/container/DiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/story/commands/ClubCallWait.h"
#include "game/story/commands/ScenarioCommandSelvoraOrder.h"
#include "game/story/panels/SelvoraAvatarPresentDetail.h"
#include "game/story/panels/SelvoraPresentDetail.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/Timer.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using VxModule::Network::Response::ClubPresentResponse;
namespace Db = VxModule::Database;

namespace {

// The panel's component on a fresh copy of `made` under the canvas; null (logged, nothing left
// behind) when the template or the canvas is missing or the copy lacks the component.
template <class Panel>
Panel* MakePanel(const std::shared_ptr<const engine::Template>& made, engine::GameObject* canvas,
                 const std::string& place, const char* what) {
    // `what` names the kind of panel in the log, since the same function serves the popup and the
    // detail panel.
    if (!made || canvas == nullptr) {
        engine::Debug::LogError(place + ": no " + what + " template or scenario UI canvas; no present is given");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(*made, &canvas->transform());
    auto* panel = copy.GetComponent<Panel>();
    if (panel == nullptr) {
        engine::Debug::LogError(place + ": the " + what + " template lacks its panel component");
        // `panel` is null here, so the shared return below reports the failure while the copy is
        // removed.
        engine::Destroy(&copy);
    }
    return panel;
}

}  // namespace

std::vector<std::string> ScenarioCommandSelvoraPresent::ExtraCommandIds(const Command* next) const {
    (void)next;
    if (row_.IsEmptyCell("Text") && row_.IsEmptyCell("PageCtrl"))
        return {std::string(scenario::CommandId::WaitCustom)};
    return {};
}

void ScenarioCommandSelvoraPresent::Run(scenario::PlayEngine& engine) {
    // The flag follows the row's own request for a wait, so end() can be called on each path
    // without checking the row again.
    const WaitEnd end(engine, !ExtraCommandIds(nullptr).empty());
    const engine::Handle<scenario::PlayEngine> target(&engine);
    const std::string place = row_.Describe("the present");
    // Captures by value because panels, timers and server answers call it after Run has returned.
    auto noPresent = [target, end] {
        if (scenario::PlayEngine* running = target.Get()) running->GetParam().SetParameterBoolean("IsPresent", false);
        end();
    };

    const auto record = NuvelaData::SelectedUserCharacterData();
    if (record == nullptr) engine::Debug::LogWarning(place + ": the selected character has no record; no costume to give");
    // A missing record yields a null costume, so it shares the branch below with a character that
    // has no current costume. Only the missing record is logged.
    const Db::Held<Db::EpisodeAvatar> costume = record ? NuvelaExtensions::CurrentEpisodeAvatar(*record) : nullptr;
    if (costume == nullptr) {
        // "IsPresent" is set to false when the timer fires, not when the row starts. The
        // subscription is tied to the engine and goes with it.
        rx::Timer(NoCostumeWaitSeconds).Subscribe([noPresent](std::int64_t) { noPresent(); }).AddTo(engine);
        return;
    }

    // Decides which panel opens. The popup has no selection to subscribe to here, so nothing is
    // sent to the server for a costume the player lacks.
    if (!NuvelaExtensions::IsHoldEpisodeAvatar(*costume)) {
        auto* popup = MakePanel<Ui::SelvoraAvatarPresentDetail>(avatarPresentDetail_, canvas_.Get(), place,
                                                                "not-held popup");
        if (popup == nullptr) {
            // With no popup there is no close event to wait for, so the wait has to end here.
            noPresent();
            return;
        }
        popup->EpisodeAvatarDataProperty.SetValueAndForceNotify(costume);
        // Closing the popup counts as giving nothing; it is the one event that ends the wait on
        // this way.
        popup->OnCloseSubject().Subscribe([noPresent](rx::Unit) { noPresent(); }).AddTo(engine);
        return;
    }

    auto* detail = MakePanel<Ui::SelvoraPresentDetail>(presentDetail_, canvas_.Get(), place, "present detail");
    if (detail == nullptr) {
        noPresent();
        return;
    }
    // The costume is set before the selection is subscribed to, so the panel has its content by
    // the time a choice can arrive.
    detail->EpisodeAvatarProperty.SetValueAndForceNotify(costume);
    detail->OnSelectedSubject()
        .Subscribe([target, end, noPresent, place](const Db::Held<Db::EpisodeAvatar>& chosen) {
            scenario::PlayEngine* running = target.Get();
            if (running == nullptr) return;
            // A null choice means that no present was picked, so the row ends without a call.
            if (chosen == nullptr) {
                noPresent();
                return;
            }
            // True from the moment the call is sent. The refusal and no-answer handlers below
            // reset it through noPresent, and an accepted present leaves it as it is.
            running->GetParam().SetParameterBoolean("IsPresent", true);
            auto& club = Dravo::Di::DiExtends::GetManager<VxModule::Network::Apis::Api>(*running).Provided().Club();
            SendClubCall<ClubPresentResponse>(
                *running,
                club.PresentAsObservable(VxModule::Network::Apis::Clubs::PresentRequest(
                    Utility::Nuvela::RequestBase(), 0, chosen->AvatarID(), 0)),
                [target, end, place](const ClubPresentResponse& answer) {
                    if (scenario::PlayEngine* answered = target.Get()) {
                        scenario::Parameters& param = answered->GetParam();
                        // The points go into "Love" here, where the order command uses "Point", so
                        // the two rewards stay apart.
                        WriteCharacterAction(param, answer.CharacterActionData(), "Love", place);
                        param.SetParameterBoolean("ScenarioStart", answer.ScenarioStart());
                    }
                    // Comes after the parameter writes, because ending the wait lets the following
                    // rows read them.
                    end();
                },
                [noPresent](const ClubPresentResponse&) { noPresent(); },
                [noPresent, place](const std::string& why) {
                    // Logs the reason, then takes the same path as a refusal, so the scenario goes
                    // on even when the call brings no answer.
                    engine::Debug::LogWarning(place + ": the present went unanswered (" + why + "); taken as refused");
                    noPresent();
                });
        })
        .AddTo(engine);
}

}  // namespace Selvora::Scripts::Scenario
