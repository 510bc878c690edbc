#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/shared/AdCategory.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {
class CharacterRow;
}

namespace Selvora::Scripts::Scene {

// The club base. Enter asks the server to admit the player and starts a visit of the club
// scenario; a refusal offers the ticket-recovery item. Coming back from the scenario it sends the
// player straight back while the stored "ActionCount" is below the scenario's "MaxActionCount"
// (no new enter call), otherwise thanks the player and may offer the club's rewarded ad.
class CosBaseScene : public engine::Component {
public:
    static constexpr std::string_view DefaultPlayerName = "主人公";

    struct Widgets {
        ui::Button* BtnEnter = nullptr;
        ui::RichText* TxtMessage = nullptr;
        Ui::CharacterRow* CharacterRow = nullptr;
        engine::Transform* MenuCanvas = nullptr;
        const engine::Template* RewardVideoPanel = nullptr;
        Settings::AdCategory AdCategory = Settings::AdCategory::Cafe;
    };

    // Set by the scene content.
    void SetWidgets(const Widgets& widgets);
    // The field while it lives, else the host's engine, else the first engine loaded (kept).
    scenario::PlayEngine* Engine();
    void SetEngine(scenario::PlayEngine* engine) { _engine = engine; }

    // 0 while the tutorial is unfinished; else the stored count, or the maximum when none is stored.
    std::int32_t GetActionCount();
    std::int32_t MaxActionCount();
    bool CanResume();
    void MoveToScenarioScene();
    void ShowItemDialog();

    // The scenario's "player_name": a profile without a name gets the default; an empty name stays.
    static std::string PlayerName(const std::optional<std::string>& name);

protected:
    void Start() override;

private:
    void Arrival(bool fromScenario);
    void Enter();
    void OfferRewardVideo();
    void PlayAd();
    void UseItem(std::int32_t itemId, std::int32_t value);

    engine::Handle<ui::Button> _btnEnter;
    engine::Handle<ui::RichText> _txtMessage;
    engine::Handle<Ui::CharacterRow> _characterRow;
    engine::Handle<engine::Transform> _menuCanvas;
    const engine::Template* _rewardVideoPanel = nullptr;
    Settings::AdCategory _adCategory = Settings::AdCategory::Cafe;
    engine::Handle<scenario::PlayEngine> _engine;
};

}  // namespace Selvora::Scripts::Scene
