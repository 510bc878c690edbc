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
// empty one. A returned row lives as long as the caller holds it, whatever replaces its table or
// collection meanwhile (VxModule::Database::Held).
class NuvelaData : public Dravo::Semantic::Database<NuvelaData> {
public:
    template <class Row>
    using Held = VxModule::Database::Held<Row>;
    template <class Row>
    using Rows = VxModule::Database::HeldRows<Row>;

    // ---- Holders and characters
    // Raise what the container raises when the data manager cannot be made, and
    // lang::NullReferenceException while its hook has not paired the holders.
    static VxModule::Database::UserDataManager& UserDataManager();
    static VxModule::Database::MasterDataManager& MasterDataManager();
    static std::int32_t SelectedCharacterId();
    static std::int32_t UrgeCharacterId();
    static Held<VxModule::Database::Character> SelectedCharacter();
    static Held<VxModule::Database::Character> UrgeSelectedCharacter();
    static Held<VxModule::Database::Users::UserCharacter> SelectedUserCharacterData();

    // ---- Texts and orders
    // The key's text in the current language.
    static std::string LocalizeText(std::string_view key);
    // The club orders of the chapter of the selected character's current story step.
    static Rows<VxModule::Database::OrderItem> MasterCurrentChapterOrders();

    // ---- Master tables
    static Held<VxModule::Database::Character> MasterCharacterData(std::int32_t characterId);
    static Held<VxModule::Database::CharacterDetail> MasterCharacterDetail(std::int32_t characterId);
    static Held<VxModule::Database::StaffType> MasterStaffTypeData(std::int32_t typeId);
    static Held<VxModule::Database::Staff> MasterStaffData(std::int32_t staffId);
    static Held<VxModule::Database::StaffLevel> MasterStaffLevelData(std::int32_t level, std::int32_t rare);
    static Held<VxModule::Database::Work> MasterWorkData(std::int32_t workId);
    static Rows<VxModule::Database::WorkItem> MasterWorkItems(std::int32_t workId);
    static Held<VxModule::Database::ItemType> MasterItemTypeData(std::string_view itemTypeName);
    static Held<VxModule::Database::Item> MasterItemData(std::int32_t itemId);
    // The first item of the type of that name.
    static Held<VxModule::Database::Item> MasterItemData(std::string_view itemTypeName);
    static Held<VxModule::Database::Item> MasterItemData(const VxModule::Database::ItemType& itemType);
    static Held<VxModule::Database::Dia> MasterDiaItemData(std::string_view identifier);
    static Rows<VxModule::Database::OrderItem> MasterOrders(std::int32_t chapter);
    static Held<VxModule::Database::ScenarioLevel> MasterScenarioLevelData(std::int32_t scenarioLevelId);
    static Held<VxModule::Database::Episode> MasterEpisodeData(std::int32_t chapter, std::int32_t episode,
                                                               std::int32_t characterId);
    static Held<VxModule::Database::BillingEpisode> MasterBillingEpisodeData(std::int32_t billingEpisodeId);
    static Held<VxModule::Database::BillingEpisode> MasterBillingEpisodeCharacterData(
        std::int32_t billingEpisodeId, std::int32_t characterId);
    static Held<VxModule::Database::Avatar> MasterAvatarData(std::int32_t avatarId);
    // The shop's costumes the character can wear, of the given types.
    static Rows<VxModule::Database::Avatar> MasterShopAvatars(std::int32_t characterId,
                                                              const std::vector<std::int32_t>& avatarTypes);
    static Held<VxModule::Database::EpisodeAvatar> MasterEpisodeAvatarData(std::int32_t avatarId);
    static Rows<VxModule::Database::EpisodeAvatarMaterial> MasterEpisodeAvatarMaterials(
        std::int32_t episodeAvatarId);
    static Held<VxModule::Database::StillVoiceSetting> StillVoiceSettingDataOne(std::int32_t stillVoiceId);
    static Rows<VxModule::Database::StillVoiceSetting> StillVoiceCharacterData(std::int32_t characterId);
    // The stills and voices of a story step (category 1) of the character.
    static Rows<VxModule::Database::StillVoiceSetting> StillVoiceSettings(std::int32_t scenarioLevelId,
                                                                          std::int32_t characterId);

    // ---- The player's collections
    static Held<VxModule::Database::Users::UserCharacter> UserCharacterData(std::int32_t characterId);
    static Held<VxModule::Database::Users::UserStaff> UserStaffData(std::int32_t staffId);
    // By the player's work record's own ID.
    static Held<VxModule::Database::Users::UserWork> UserWorkDataFromID(std::int32_t userWorkId);
    // By the master work's ID.
    static Held<VxModule::Database::Users::UserWork> UserWorkDataFromWorkID(std::int32_t workId);
    static Held<VxModule::Database::Users::UserItem> UserItemData(std::int32_t itemId);
    // The holding of the first item of the type of that name.
    static Held<VxModule::Database::Users::UserItem> UserItemData(std::string_view itemTypeName);
    static Held<VxModule::Database::Users::UserProssessionAvatar> UserProssessionAvatarData(
        std::int32_t avatar_id);
    static Held<VxModule::Database::Users::UserCharacterAvatar> UserCharacterAvatarData(
        std::int32_t avatarId);
    static Held<VxModule::Database::Users::UserBillingEpisode> UserBillingEpisodeData(
        std::int32_t billing_episode_id);
    static Held<VxModule::Database::Users::UserStillVoice> UserStillVoiceData(std::int32_t still_voice_id);
    static Held<VxModule::Database::Users::UserExCoin> UserExCoinData(std::int32_t gacha_type_id);
    static Held<VxModule::Database::Users::UserAdSetting> UserAdSetting(Settings::AdCategory category);
};

}  // namespace Selvora::Scripts::Utility
