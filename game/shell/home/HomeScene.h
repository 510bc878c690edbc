#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/kit/dressup/Dressup.h"
#include "game/server/response/LoginResponse.h"
#include "game/shell/login/LoginBonusController.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/lang/Object.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/widgets/Button.h"

namespace engine {
class Transform;
}
namespace scenario {
class ScenarioPlayer;
}

namespace Selvora::Scripts::Scene {

// The home screen's controller. On every entry it asks the server whether the game day has
// turned (then back to the title for a new login) and shows the day's banners; it sends an
// unfinished tutorial on to the tutorial scene; after a login it shows the login popups one after
// another (distributions, the login bonus, the offer to double it for a rewarded video), once no
// scenario is playing; and it restores the favourite character's outfit, from the device or else
// from the server.
class HomeScene : public engine::Component {
public:
    static constexpr double TutorialMoveSeconds = 0.1;
    static constexpr const char* RewardPlacement = "rewardedVideo";

    using Answer = std::shared_ptr<const VxModule::Network::LoginResponse>;
    using Completion = std::function<void()>;

    // Set by the scene content. The banner list's template carries a component that implements
    // IBannerList.
    struct Widgets {
        engine::Transform* MenuCanvas = nullptr;
        Ui::Bonus::LoginBonusController* LoginBonusController = nullptr;
        ui::Button* BtnNotice = nullptr;
        const engine::Template* ItemRewardVideoPanel = nullptr;
        engine::Transform* UiCanvas = nullptr;
        const engine::Template* BannerList = nullptr;
        Dressup::Dressup* Dressup = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckDateChange();
    void OnNavigated(const lang::Object& argument);
    void RunPopupChain(const Answer& answer);
    void DistributionDisp(const Answer& answer, Completion completion);
    void LoginBonus(const Answer& answer, Completion completion);
    void ShowDoubleUpPanel(const Answer& answer, Completion completion);
    void EndScenario(scenario::ScenarioPlayer& player);
    void MoveToTitleScene();
    static task::Task<void> InitializeDressupAsync(engine::Handle<HomeScene> self);

    engine::Handle<engine::Transform> _menuCanvas;
    engine::Handle<Ui::Bonus::LoginBonusController> _loginBonusController;
    engine::Handle<ui::Button> _btnNotice;
    const engine::Template* _itemRewardVideoPanel = nullptr;
    engine::Handle<engine::Transform> _uiCanvas;
    const engine::Template* _bannerList = nullptr;
    engine::Handle<Dressup::Dressup> _dressup;
    std::optional<task::CancellationTokenSource> _cancellationTokenSource;
    std::uint64_t endScenarioListener_ = 0;
};

}  // namespace Selvora::Scripts::Scene
