#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell::Missions {

inline constexpr const char* OrderMissionRowPath = "UI/Mission/OrderMissionRow";
inline constexpr const char* OrderMissionRewardRowPath = "UI/Mission/OrderMissionRewardRow";
inline constexpr const char* MissionListRowPath = "UI/Mission/MissionListRow";

// The mission scene ("MissionScene" with its list "Contents" and the back button bar, whose button
// is "BackButton") and its rows; the order mission row's receipt button is "ReceiptButton", the
// name the tutorial finds it by.
void Register(engine::Engine& engine);

}  // namespace Content::Shell::Missions
