#pragma once

#include <string_view>

// Server-subsystem constants the data layer needs, kept low so both can use them.
namespace Selvora::Scripts::Settings {

// Names of the stored-settings keys.
struct PrefKey {
    static constexpr std::string_view UserId = "UserId";  // an integer
    static constexpr std::string_view UserUid = "UserUid";
    static constexpr std::string_view UserToken = "UserToken";
    static constexpr std::string_view UrgeSelectedCharacterD = "UrgeSelectedCharacterD";  // an integer
    static constexpr std::string_view ApprovalContentsTerms = "ApprovalContentsTerms";    // an integer
    static constexpr std::string_view TutorialName = "TutorialName";
    static constexpr std::string_view ActionCount = "ActionCount";                  // an integer
    static constexpr std::string_view PuzzleSelectStaffID = "PuzzleSelectStaffID";  // an integer
    static constexpr std::string_view PuzzleDefeatCount = "PuzzleDefeatCount";      // an integer
    // Hand-off of a story replay, from the character page's rows to the replay scene.
    static constexpr std::string_view SelectCharacterProf = "SelectCharacterProf";  // an integer
    static constexpr std::string_view SelectPlayType = "SelectPlayType";
    static constexpr std::string_view SelectPlayChapter = "SelectPlayChapter";  // an integer
    static constexpr std::string_view SelectPlayEpisode = "SelectPlayEpisode";  // an integer
    static constexpr std::string_view PlayNextEpisode = "PlayNextEpisode";      // an integer
    static constexpr std::string_view BillingEpisodeLabel = "BillingEpisodeLabel";
    // Deleted after a replay; nothing writes it.
    static constexpr std::string_view SelectPlayStory = "SelectPlayStory";
};

}  // namespace Selvora::Scripts::Settings
