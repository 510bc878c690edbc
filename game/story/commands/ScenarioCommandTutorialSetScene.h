#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/server/response/LoginResponse.h"
#include "game/server/response/UserAllResponse.h"
#include "platform/rx/observables/Observable.h"
#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// "SetScene": moves scene flow to the scene named in Arg2 and holds the scenario until it has
// loaded; 0.1 s after the first load-after notice the wait ends and every graphic of the screen
// stops taking taps, so that only what a tap-target row opens can be tapped. The row whose Arg1 is
// "Tutorial_Complete" instead logs in and downloads the player's records inside the load, hands
// the login answer to the scene reached and leaves the screen touchable.
//
// An Arg2 that names no scene the engine can load is a content error: logged, and the wait ends
// at once instead of waiting for a load that never comes.
class ScenarioCommandTutorialSetScene : public scenario::Command {
public:
    static constexpr std::string_view TutorialComplete = "Tutorial_Complete";
    static constexpr std::string_view AnchorName = "addTarget";
    static constexpr double SettleSeconds = 0.1;

    explicit ScenarioCommandTutorialSetScene(const scenario::SheetRow& row);

    void Run(scenario::PlayEngine& engine) override;
    // Always "WaitCustom".
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;

    // The login with the stored identity and no push token; a success merges the profile and
    // stores its one-time token.
    static rx::Observable<VxModule::Network::LoginResponse> LoginAsObservable();
    // The full download; a success merges the profile and replaces the sixteen collections.
    static rx::Observable<VxModule::Network::Response::UserAllResponse> DownloadAsObservable();

private:
    std::string _currentScenarioLabel;
    std::string _sceneName;
};

}  // namespace Selvora::Scripts::Scenario
