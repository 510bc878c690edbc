#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/data/shared/AdCategory.h"
#include "game/server/response/TapGameResponse.h"
#include "game/minigames/tap/PointModule.h"
#include "game/minigames/tap/TapGameModules.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"

namespace Selvora::Scripts::TapGame {

// The tapping game's scene controller. On arrival it starts the modules, shows the spawn clock and
// the walkers against the level's maximum, and offers a rewarded video after enough taps; its back
// button reports the visit's stored totals and moves on (through the level-up panel after a
// level-up). A successful report clears the totals, so the next visit reports only its own.
class TapGameScene : public engine::Component {
public:
    static constexpr std::int32_t TapGameAdCounter = 360;
    static constexpr const char* KeyPrevShowAdCounter = "PrevShowAdCounter";
    static constexpr double CongratsDelaySeconds = 2.0;

    struct Widgets {
        TapGame::PointModule* PointModule = nullptr;
        ui::Slider* TimeSlider = nullptr;
        ui::RichText* TxtTimeValue = nullptr;
        ui::RichText* TxtActorValue = nullptr;
        ui::Button* BtnBack = nullptr;
        engine::Transform* MenuCanvas = nullptr;
        const engine::Template* LevelUpPanel = nullptr;
        ui::Button* BtnVideo = nullptr;
        const engine::Template* RewardVideoPanel = nullptr;
        Settings::AdCategory AdCategory = Settings::AdCategory::Tap;
    };
    void SetWidgets(const Widgets& widgets);

    // The player's work level; 0 counts as 1.
    static std::int32_t CurrentUserLevel();
    // The walkers allowed at that level; 0 (logged once a visit) without a row for it.
    std::int32_t CurrentMaxSpawnCount();
    static void MoveToAkibaScene();
    static void MoveToMissionScene();

    // One click of the back button.
    void Report();
    // One click of the video button.
    void OpenRewardVideo();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Arrival();
    void SetupRewardVideo();
    void PlayAd();
    void LevelUp(const VxModule::Network::Response::TapGameResponse& answer, std::int32_t levelBefore);
    void PlayVoice(std::int32_t code, double delaySeconds);
    void SetBackInteractable(bool interactable);

    engine::Handle<TapGame::PointModule> _pointModule;
    engine::Handle<ui::Slider> _timeSlider;
    engine::Handle<ui::RichText> _txtTimeValue;
    engine::Handle<ui::RichText> _txtActorValue;
    engine::Handle<ui::Button> _btnBack;
    engine::Handle<engine::Transform> _menuCanvas;
    const engine::Template* _levelUpPanel = nullptr;
    engine::Handle<ui::Button> _btnVideo;
    const engine::Template* _rewardVideoPanel = nullptr;
    Settings::AdCategory _adCategory = Settings::AdCategory::Tap;

    engine::Handle<TapGameModules> modules_;
    bool arrived_ = false;
    bool missingRowLogged_ = false;
    std::int32_t tapMissionBase_ = 0;
    bool adAllowed_ = true;
    // A level-up answer held until its panel closes; stored at the latest when the scene goes.
    std::shared_ptr<std::optional<VxModule::Network::Response::TapGameResponse>> heldAnswer_;
};

}  // namespace Selvora::Scripts::TapGame
