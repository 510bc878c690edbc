#pragma once

namespace engine {
class Engine;
}

namespace Content::Club {

inline constexpr const char* StaffListRowPath = "UI/Staff/StaffListRow";
inline constexpr const char* WorkSetListPath = "UI/Staff/WorkSetList";
inline constexpr const char* WorkSetListRowPath = "UI/Staff/WorkSetListRow";
inline constexpr const char* WorkSetDetailPath = "UI/Staff/WorkSetDetail";
inline constexpr const char* WorkResultDetailPath = "UI/Staff/WorkResultDetail";
inline constexpr const char* WorkResultRowPath = "UI/Staff/WorkResultRow";
inline constexpr const char* StaffUseItemDetailPath = "UI/Staff/StaffUseItemDetail";
inline constexpr const char* StaffRewardVideoPanelPath = "UI/Staff/StaffRewardVideoPanel";
inline constexpr const char* SortPanelPath = "UI/Staff/SortPanel";
inline constexpr const char* WorkListRowPath = "UI/Work/WorkListRow";
inline constexpr const char* WorkReleaseDetailPath = "UI/Work/WorkReleaseDetail";
inline constexpr const char* StaffUpdateDetailPath = "UI/StaffDetail/StaffUpdateDetail";
inline constexpr const char* StaffUpdateRowPath = "UI/StaffDetail/StaffUpdateRow";
inline constexpr const char* ElementRowPath = "UI/StaffDetail/ElementRow";
inline constexpr const char* PuzzleStaffListRowPath = "UI/Puzzle/PuzzleStaffListRow";

// The staff screens: the scene "Staff" with its rows and work panels, named as the tutorial finds
// them ("StaffListRow(Clone)", "WorkSetListRow(Clone)", "StaffUseItemDetail(Clone)",
// "WorkResultDetail(Clone)", the panels' "btnEnter", the time-saving "btnChange", the row's
// "IconButton"); the scene "Work" with its rows "WorkListRow(Clone)" and release panel; the scene "StaffDetail" with the staff
// panel, whose level button is "btnLevelUP", and the growth panel "StaffUpdateDetail(Clone)"; the puzzle's select scene (rows
// "PuzzleStaffListRow(Clone)", the start "btnBattle", "MenuCanvas") and its result scene, whose
// object is "PuzzleResultScene" with its "BackButton".
// RegisterStaff registers the templates (from Club::Register); RegisterStaffScenes the five scenes,
// once, before the empty builders of content/scenes.
void RegisterStaff(engine::Engine& engine);
void RegisterStaffScenes(engine::Engine& engine);

}  // namespace Content::Club
