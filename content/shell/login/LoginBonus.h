#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace Selvora::Scripts::Ui::Bonus {
class LoginBonusController;
}

namespace Content::Shell::Login {

inline constexpr const char* LoginBonusPanelPath = "UI/Bonus/LoginBonusPanel";
inline constexpr const char* PresentBonusPanelPath = "UI/Bonus/PresentBonusPanel";
inline constexpr const char* PresentUserStaffPanelPath = "UI/Bonus/PresentUserStaffPanel";
inline constexpr const char* DistributionPanelPath = "UI/Bonus/DistributionPanel";
inline constexpr const char* LoginBonusRowPath = "UI/Bonus/LoginBonusRow";
inline constexpr const char* DistributionItemListRowPath = "UI/Bonus/DistributionItemListRow";

// The login popups and their rows (shown in "UI/Window/DialogWindow") and the atlas
// "Sprites/StaffLarges". Call it once, before the engine boots.
void Register(engine::Engine& engine);

// The home scene's controller of the login popups, on `object`, with the four popups above.
Selvora::Scripts::Ui::Bonus::LoginBonusController& AddLoginBonusController(engine::GameObject& object);

}  // namespace Content::Shell::Login
