#pragma once

#include <cstdint>

#include "game/data/gacha/Gacha.h"
#include "game/data/manager/Held.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Gacha {

// One gacha of the held table (the navigation argument, its ID as text): its banner, the draw
// confirmations for one and ten, the provision rates, the settlement-law text, the contents page
// (https only) and a rewarded video for tickets. A gacha the table lacks shows its notice and goes
// home.
class GachaScene : public engine::Component {
public:
    static constexpr double AdPollSeconds = 0.5;
    static constexpr const char* Placement = "rewardedVideo";

    struct Widgets {
        ui::Image* ImgGacha = nullptr;
        ui::Button* BtnActOnSettlement = nullptr;
        ui::Button* BtnProvisionRate = nullptr;
        ui::Button* BtnContentsList = nullptr;
        ui::Button* BtnOne = nullptr;
        ui::Button* BtnContinuous = nullptr;
        ui::Button* BtnVideo = nullptr;
        engine::Transform* MenuCanvas = nullptr;
        const engine::Template* ItemRewardVideoPanel = nullptr;
        const engine::Template* GachaConfPanel = nullptr;
        const engine::Template* ProvisionRatePanel = nullptr;
        // A panel whose component is a PopupContentsBase over Nuvela::TermType.
        const engine::Template* TermPanel = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    void OpenProvisionRate(const std::string& fileName);
    void OpenTermPanel(std::int32_t termType);
    static void MoveToHome();

protected:
    void Start() override;

private:
    void Arrival();
    void OpenConf(std::int32_t turnNum);
    void OpenRewardVideo();
    void PlayAd();

    engine::Handle<ui::Image> _imgGacha;
    engine::Handle<ui::Button> _btnActOnSettlement;
    engine::Handle<ui::Button> _btnProvisionRate;
    engine::Handle<ui::Button> _btnContentsList;
    engine::Handle<ui::Button> _btnOne;
    engine::Handle<ui::Button> _btnContinuous;
    engine::Handle<ui::Button> _btnVideo;
    engine::Handle<engine::Transform> _menuCanvas;
    const engine::Template* _itemRewardVideoPanel = nullptr;
    const engine::Template* _gachaConfPanel = nullptr;
    const engine::Template* _provisionRatePanel = nullptr;
    const engine::Template* _termPanelTemplate = nullptr;
    VxModule::Database::Held<VxModule::Database::Gacha> gacha_;
};

}  // namespace Selvora::Scripts::Gacha
