#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell::Home {

inline constexpr const char* ItemRewardVideoPanelPath = "UI/Home/ItemRewardVideoPanel";
inline constexpr const char* BannerListPath = "UI/Home/BannerList";
inline constexpr const char* BannerListRowPath = "UI/Home/BannerListRow";
inline constexpr const char* DotRowPath = "UI/Home/DotRow";

// The home scene with its login popups' controller, the offer to double the login bonus, the
// banner list with its rows and dots, and the favourite character's dress-up model.
void Register(engine::Engine& engine);

}  // namespace Content::Shell::Home
