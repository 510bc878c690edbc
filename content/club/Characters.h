#pragma once

namespace engine {
class Engine;
}

namespace Content::Club {

inline constexpr const char* CharacterScenarioRowPath = "UI/Character/CharacterScenarioRow";
inline constexpr const char* BillingEpisodeRowPath = "UI/Character/BillingEpisodeRow";
inline constexpr const char* CharacterReleasePanelPath = "UI/Character/CharacterReleasePanel";
inline constexpr const char* CharacterChangePanelPath = "UI/Character/CharacterChangePanel";
inline constexpr const char* UrgeChangePanelPath = "UI/Character/UrgeChangePanel";
inline constexpr const char* ComingSoonPath = "UI/Character/ComingSoon";
inline constexpr const char* CharacterChangeRowPath = "UI/Character/CharacterChangeRow";
inline constexpr const char* CharacterProfileRowPath = "UI/Character/CharacterProfileRow";
inline constexpr const char* CharacterStillRowPath = "UI/Character/CharacterStillRow";
inline constexpr const char* CharacterVoiceRowPath = "UI/Character/CharacterVoiceRow";
inline constexpr const char* StillRowPath = "UI/Character/StillRow";
inline constexpr const char* EpisodeStillRowPath = "UI/Character/EpisodeStillRow";

// The character screens: the roster ("CharacterChangeButton", "UrgeChangeButton", rows under
// "Contents", menu panels under "MenuParent"), the page ("ReleaseButton", the story rows under
// "Contents/Scenario", each with "AllButton" and "LastButton", paid ones with "PlayButton") and
// the viewer ("Name"), with their panel and row templates. The change and favourite panels:
// "ExitButton", "ChangeButton", "ChangeEmptyButton", "PrevButton", "NextButton", the rows under
// "Contents" (each with "SelectButton"), "NoSelect"; the release panel: "CloseButton",
// "EnterButton", "EmptyButton" and the item block "ItemDetail".
void RegisterCharacters(engine::Engine& engine);

}  // namespace Content::Club
