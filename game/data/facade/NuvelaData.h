#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/container/Database.h"
#include "game/data/manager/MasterDataManager.h"
#include "game/data/manager/UserDataManager.h"
#include "game/data/shared/AdCategory.h"

namespace Selvora::Scripts::Utility {

// The one way scenes, panels, commands and rules read the game data. It keeps nothing: every
// call goes through the current holders, so a table or collection replaced a moment ago is seen
// by the next call. First-match lookups return the held row, or null when none matches; list
// lookups return the held rows in table order. An absent table or collection is searched as an
// empty one. Returned rows are valid until their table or collection is replaced.
class NuvelaData : public Dravo::Semantic::Database<NuvelaData> {
public:
    template <class Row>
    using Rows = std::vector<const Row*>;

    // ---- Holders and characters
    // Raise what the container raises when the data manager cannot be made, and
    // lang::NullReferenceException while its hook has not paired the holders.
    static VxModule::Database::UserDataManager& UserDataManager();
    static VxModule::Database::MasterDataManager& MasterDataManager();
    static std::int32_t SelectedCharacterId();
    static std::int32_t UrgeCharacterId();
    static const VxModule::Database::Character* SelectedCharacter();
    static const VxModule::Database::Character* UrgeSelectedCharacter();
    static const VxModule::Database::Users::UserCharacter* SelectedUserCharacterData();

    // ---- Texts and orders
    // The key's text in the current language.
    static std::string LocalizeText(std::string_view key);
    // The club orders of the chapter of the selected character's current story step.
    static Rows<VxModule::Database::OrderItem> MasterCurrentChapterOrders();

    // ---- Master tables
    static const VxModule::Database::Character* MasterCharacterData(std::int32_t characterId);
    static const VxModule::Database::CharacterDetail* MasterCharacterDetail(std::int32_t characterId);
    static const VxModule::Database::StaffType* MasterStaffTypeData(std::int32_t typeId);
    static const VxModule::Database::Staff* MasterStaffData(std::int32_t staffId);
    static const VxModule::Database::StaffLevel* MasterStaffLevelData(std::int32_t level, std::int32_t rare);
    static const VxModule::Database::Work* MasterWorkData(std::int32_t workId);
    static Rows<VxModule::Database::WorkItem> MasterWorkItems(std::int32_t workId);
    static const VxModule::Database::ItemType* MasterItemTypeData(std::string_view itemTypeName);
    static const VxModule::Database::Item* MasterItemData(std::int32_t itemId);
    // The first item of the type of that name.
    static const VxModule::Database::Item* MasterItemData(std::string_view itemTypeName);
    static const VxModule::Database::Item* MasterItemData(const VxModule::Database::ItemType& itemType);
    static const VxModule::Database::Dia* MasterDiaItemData(std::string_view identifier);
    static Rows<VxModule::Database::OrderItem> MasterOrders(std::int32_t chapter);
    static const VxModule::Database::ScenarioLevel* MasterScenarioLevelData(std::int32_t scenarioLevelId);
    static const VxModule::Database::Episode* MasterEpisodeData(std::int32_t chapter, std::int32_t episode,
                                                                std::int32_t characterId);
    static const VxModule::Database::BillingEpisode* MasterBillingEpisodeData(std::int32_t billingEpisodeId);
    static const VxModule::Database::BillingEpisode* MasterBillingEpisodeCharacterData(
        std::int32_t billingEpisodeId, std::int32_t characterId);
    static const VxModule::Database::Avatar* MasterAvatarData(std::int32_t avatarId);
    // The shop's costumes the character can wear, of the given types.
    static Rows<VxModule::Database::Avatar> MasterShopAvatars(std::int32_t characterId,
                                                              const std::vector<std::int32_t>& avatarTypes);
    static const VxModule::Database::EpisodeAvatar* MasterEpisodeAvatarData(std::int32_t avatarId);
    static Rows<VxModule::Database::EpisodeAvatarMaterial> MasterEpisodeAvatarMaterials(
        std::int32_t episodeAvatarId);
    static const VxModule::Database::StillVoiceSetting* StillVoiceSettingDataOne(std::int32_t stillVoiceId);
    static Rows<VxModule::Database::StillVoiceSetting> StillVoiceCharacterData(std::int32_t characterId);
    // The stills and voices of a story step (category 1) of the character.
    static Rows<VxModule::Database::StillVoiceSetting> StillVoiceSettings(std::int32_t scenarioLevelId,
                                                                          std::int32_t characterId);

    // ---- The player's collections
    static const VxModule::Database::Users::UserCharacter* UserCharacterData(std::int32_t characterId);
    static const VxModule::Database::Users::UserStaff* UserStaffData(std::int32_t staffId);
    // By the player's work record's own ID.
    static const VxModule::Database::Users::UserWork* UserWorkDataFromID(std::int32_t userWorkId);
    // By the master work's ID.
    static const VxModule::Database::Users::UserWork* UserWorkDataFromWorkID(std::int32_t workId);
    static const VxModule::Database::Users::UserItem* UserItemData(std::int32_t itemId);
    // The holding of the first item of the type of that name.
    static const VxModule::Database::Users::UserItem* UserItemData(std::string_view itemTypeName);
    static const VxModule::Database::Users::UserProssessionAvatar* UserProssessionAvatarData(
        std::int32_t avatar_id);
    static const VxModule::Database::Users::UserCharacterAvatar* UserCharacterAvatarData(
        std::int32_t avatarId);
    static const VxModule::Database::Users::UserBillingEpisode* UserBillingEpisodeData(
        std::int32_t billing_episode_id);
    static const VxModule::Database::Users::UserStillVoice* UserStillVoiceData(std::int32_t still_voice_id);
    static const VxModule::Database::Users::UserExCoin* UserExCoinData(std::int32_t gacha_type_id);
    static const VxModule::Database::Users::UserAdSetting* UserAdSetting(Settings::AdCategory category);
};

}  // namespace Selvora::Scripts::Utility
