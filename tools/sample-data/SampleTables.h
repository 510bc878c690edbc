#pragma once

#include <array>
#include <string_view>

namespace Tools::SampleData {

// The documents' lists, as the generator writes them: the master tables' keys in the order the
// client reads them, and the collections of the all-data answer. The generator stands beside the
// client and cannot see its list (game/data/master/MasterTables.h); a test holds the two together.
struct SampleTables {
    static constexpr std::array<std::string_view, 40> MasterTableKeys{
        "Characters",
        "CharacterProfiles",
        "CharacterDetails",
        "TalkPoints",
        "CharmLevels",
        "GameScenes",
        "MissionTypes",
        "OrderMissions",
        "OrderMissionItems",
        "Dias",
        "ItemTypes",
        "Items",
        "MoneyItems",
        "OrderItems",
        "PositionLists",
        "ScenarioLevels",
        "StaffTypes",
        "StaffLevels",
        "Staffs",
        "StaffLimitItems",
        "ShopStaffs",
        "LoginBonusTypes",
        "LoginBonus",
        "LoginBonusItems",
        "Works",
        "Enemies",
        "EnemyLevels",
        "ShopEpisodes",
        "Avatars",
        "ShopAvatars",
        "AdTypes",
        "TapGames",
        "TapPoints",
        "Episodes",
        "EpisodeAvatars",
        "EpisodeAvatarMaterials",
        "Chapters",
        "WorkItems",
        "BillingEpisodes",
        "StillVoiceSettings",
    };
    static constexpr std::array<std::string_view, 17> PlayerCollectionKeys{
        "UserCharacters",
        "UserLevels",
        "UserItems",
        "UserStaffs",
        "UserWorks",
        "UserPresents",
        "UserGames",
        "UserProssessionAvatars",
        "UserFixedMessages",
        "UserTalks",
        "UserOrderMissions",
        "UserMissionCounters",
        "UserCharacterAvatars",
        "UserBillingEpisodes",
        "UserStillVoices",
        "UserExCoins",
        "UserAds",
    };
};

}  // namespace Tools::SampleData
