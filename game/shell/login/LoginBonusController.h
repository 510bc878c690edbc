#pragma once

#include <vector>

#include "framework/presentation/dialog/screens/IConfirm.h"
#include "game/server/response/LoginBonusResponse.h"
#include "game/server/response/LoginResponse.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/observables/Observable.h"

namespace Selvora::Scripts::Ui::Bonus {

// The home scene's login popups: the distribution notices and the login-bonus calendar of a login
// answer, each queued into one dialog window and shown one after another. The popups only show
// what the answer and the master data hold; nothing goes to the server.
//
// Each stream is cold: on subscription it opens a new "UI/Window/DialogWindow" (its input guard
// raised to 999), delivers each popup's frame as it comes up and completes once the last popup
// has been closed, or at once when there is nothing to show. The window outlives the controller
// only as long as its popups do; the voice of the login bonus ends with the controller.
class LoginBonusController : public engine::Component {
public:
    static constexpr const char* DialogWindow = "UI/Window/DialogWindow";
    static constexpr int GuardSortingOrder = 999;

    using Frame = engine::Handle<Dravo::URP::DIalog::IConfirm>;
    using Bonuses = std::vector<VxModule::Network::Response::LoginBonusResponse>;

    // Set by the scene.
    struct Templates {
        const engine::Template* LoginBonusPopup = nullptr;   // a LoginBonusPanel
        const engine::Template* EventBonusPopup = nullptr;   // a PresentBonusPanel
        const engine::Template* StaffBonusPopup = nullptr;   // a PresentUserStaffPanel; no step opens it
        const engine::Template* DistributionPopup = nullptr; // a DistributionPanel
    };
    void SetTemplates(const Templates& templates) { templates_ = templates; }
    const Templates& GetTemplates() const { return templates_; }

    // One DistributionPanel per notice of the answer, in answer order, each with its rewards.
    rx::Observable<Frame> ShowDistributionDispAsObservable(const VxModule::Network::LoginResponse& answer);
    // One LoginBonusPanel for the list (nothing for an empty one), with the favourite character's
    // login-bonus voice.
    rx::Observable<Frame> ShowLoginBonusAsObservable(Bonuses bonuses);
    // One PresentBonusPanel per bonus of the list, in order. The home scene does not use it.
    rx::Observable<Frame> ShowEventBonusAsObservable(Bonuses bonuses);

private:
    // The favourite character's login-bonus voice at the sound-effect volume (0 when sound effects
    // are off); bound to the controller.
    void PlayLoginBonusVoice();

    Templates templates_;
};

}  // namespace Selvora::Scripts::Ui::Bonus
