/*
 * Shows the order panel, sends the chosen item to the server and writes the outcome into the
 * scenario's parameters. Run only sets up the panel and its subscription; the selection handler
 * sends the call, and the call's handlers end the wait. Paths without an accepted order go through
 * noOrder, which sets "IsOrder" to false and ends the wait, so the content can branch on that
 * parameter. WriteCharacterAction is shared with the present command.
 */
#include "game/story/commands/ScenarioCommandSelvoraOrder.h"

#include "framework/core/container/DiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/story/commands/ClubCallWait.h"
#include "game/story/panels/SelvoraOrderPanel.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using VxModule::Network::Response::ClubOrderResponse;
namespace Db = VxModule::Database;

// The caller picks the parameter for the points: the order passes "Point", the present passes
// "Love". `place` only names the row in the warning.
void WriteCharacterAction(scenario::Parameters& param, const std::shared_ptr<const Db::CharacterActionData>& action,
                          const std::string& pointName, const std::string& place) {
    // A pointer to the optional lets one check cover both a null `action` and an action whose
    // optional is empty. That is also why it is dereferenced twice below.
    const std::optional<Db::CharacterAction>* reaction = action ? &action->CharacterAction() : nullptr;
    if (reaction == nullptr || !reaction->has_value()) {
        engine::Debug::LogWarning(place + ": the answer has no character action; 0 points and no lines");
        param.SetParameterString("Pose", "");
        param.SetParameterString("Expression", "");
        param.SetParameterString("Message", "");
        param.SetParameterInt(pointName, 0);
        return;
    }
    const Db::CharacterAction& shown = **reaction;
    // A single missing text becomes empty without a warning, and the points are still written.
    param.SetParameterString("Pose", shown.CharacterPose().value_or(""));
    param.SetParameterString("Expression", shown.CharacterExpression().value_or(""));
    param.SetParameterString("Message", shown.CharacterMessage().value_or(""));
    param.SetParameterInt(pointName, shown.UpPoint());
}

std::vector<std::string> ScenarioCommandSelvoraOrder::ExtraCommandIds(const Command* next) const {
    (void)next;
    if (row_.IsEmptyCell("Text") && row_.IsEmptyCell("PageCtrl"))
        return {std::string(scenario::CommandId::WaitCustom)};
    return {};
}

void ScenarioCommandSelvoraOrder::Run(scenario::PlayEngine& engine) {
    // Uses the same test that requests the wait, so a row with text, which asked for none, does
    // not end one belonging to another row.
    const WaitEnd end(engine, !ExtraCommandIds(nullptr).empty());
    const engine::Handle<scenario::PlayEngine> target(&engine);
    const std::string place = row_.Describe("the order");
    // Every way that sends nothing or is refused: no order went through.
    auto noOrder = [target, end] {
        // The parameter is set before the wait ends, because the rows that follow may read it
        // straight away.
        if (scenario::PlayEngine* running = target.Get()) running->GetParam().SetParameterBoolean("IsOrder", false);
        end();
    };

    engine::GameObject* canvas = canvas_.Get();
    if (!orderPanel_ || canvas == nullptr) {
        engine::Debug::LogError(place + ": no order panel template or scenario UI canvas; no order is taken");
        noOrder();
        return;
    }
    engine::GameObject& made = engine::Instantiate(*orderPanel_, &canvas->transform());
    auto* panel = made.GetComponent<Ui::SelvoraOrderPanel>();
    if (panel == nullptr) {
        engine::Debug::LogError(place + ": the order panel template has no SelvoraOrderPanel");
        // Removes the copy already placed under the canvas, since a template without the component
        // offers no selection to wait for.
        engine::Destroy(&made);
        noOrder();
        return;
    }

    panel->OnSelectedOrderData()
        .Subscribe([target, end, noOrder, place](const Db::Held<Db::OrderItem>& order) {
            // The selection comes long after Run has returned, so the engine is looked up again
            // before its parameters or the API are used.
            scenario::PlayEngine* running = target.Get();
            if (running == nullptr) return;
            // A null order means that nothing was chosen, so no call is sent.
            if (order == nullptr) {
                noOrder();
                return;
            }
            // Set while the call is still under way; a refusal or a missing answer puts it back to
            // false through noOrder.
            running->GetParam().SetParameterBoolean("IsOrder", true);
            auto& club = Dravo::Di::DiExtends::GetManager<VxModule::Network::Apis::Api>(*running).Provided().Club();
            SendClubCall<ClubOrderResponse>(
                *running,
                club.OrderAsObservable(
                    VxModule::Network::Apis::Clubs::OrderRequest(Utility::Nuvela::RequestBase(), order->ID(), 0)),
                [target, end, place](const ClubOrderResponse& answer) {
                    if (scenario::PlayEngine* answered = target.Get()) {
                        scenario::Parameters& param = answered->GetParam();
                        // The reaction and "ScenarioStart" are written before end() below, so the
                        // content that runs next sees the values of this answer.
                        WriteCharacterAction(param, answer.CharacterActionData(), "Point", place);
                        param.SetParameterBoolean("ScenarioStart", answer.ScenarioStart());
                    }
                    end();
                },
                [noOrder](const ClubOrderResponse&) { noOrder(); },
                [noOrder, place](const std::string& why) {
                    // Only the log line sets this case apart from a refusal; the parameters and
                    // the end of the wait are the same.
                    engine::Debug::LogWarning(place + ": the order went unanswered (" + why + "); taken as refused");
                    noOrder();
                });
        })
        .AddTo(engine);
}

}  // namespace Selvora::Scripts::Scenario
