#include "game/data/facade/NuvelaData.h"

#include <algorithm>
#include <optional>

#include "framework/core/container/DiExtends.h"
#include "game/data/manager/DB.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/AppSettings.h"
#include "platform/lang/Exceptions.h"
#include "platform/scenario/LanguageManager.h"

namespace Selvora::Scripts::Utility {

namespace Db = VxModule::Database;
namespace Users = VxModule::Database::Users;

namespace {

template <class Row, class Match>
const Row* First(const std::optional<std::vector<Row>>& rows, Match match) {
    if (!rows) return nullptr;
    for (const Row& row : *rows) {
        if (match(row)) return &row;
    }
    return nullptr;
}

template <class Row, class Match>
NuvelaData::Rows<Row> All(const std::optional<std::vector<Row>>& rows, Match match) {
    NuvelaData::Rows<Row> found;
    if (!rows) return found;
    for (const Row& row : *rows) {
        if (match(row)) found.push_back(&row);
    }
    return found;
}

// The tables of the held master set; an absent set is searched as empty tables.
const Db::MasterData& Master() {
    static const Db::MasterData empty;
    const std::shared_ptr<const Db::MasterData>& held = NuvelaData::MasterDataManager().Data();
    return held ? *held : empty;
}

// The list of a held collection; an absent collection or list gives none.
template <class Collection, class List>
const List& ListOf(const std::shared_ptr<const Collection>& collection,
                   const List& (Collection::*list)() const) {
    static const List none;
    return collection ? (*collection.*list)() : none;
}

const Db::DBComponent& Pair() {
    (void)NuvelaData::Instance();
    Db::DB& db = Dravo::Di::DiExtends::GetManager<Db::DB>(nullptr);
    if (!db.Database()) throw lang::NullReferenceException("NuvelaData: the data manager has no holders");
    return *db.Database();
}

}  // namespace

// ---- Holders and characters

Db::UserDataManager& NuvelaData::UserDataManager() { return Pair().User(); }

Db::MasterDataManager& NuvelaData::MasterDataManager() { return Pair().Master(); }

std::int32_t NuvelaData::SelectedCharacterId() { return UserDataManager().Data().CharacterID(); }

std::int32_t NuvelaData::UrgeCharacterId() { return UserDataManager().Data().UrgeCharacterID(); }

const Db::Character* NuvelaData::SelectedCharacter() { return MasterCharacterData(SelectedCharacterId()); }

const Db::Character* NuvelaData::UrgeSelectedCharacter() { return MasterCharacterData(UrgeCharacterId()); }

const Users::UserCharacter* NuvelaData::SelectedUserCharacterData() {
    const Db::Character* selected = SelectedCharacter();
    return selected != nullptr ? UserCharacterData(selected->ID()) : nullptr;
}

// ---- Texts and orders

std::string NuvelaData::LocalizeText(std::string_view key) {
    return scenario::LanguageManager::Current().LocalizeText(key);
}

NuvelaData::Rows<Db::OrderItem> NuvelaData::MasterCurrentChapterOrders() {
    const Users::UserCharacter* selected = SelectedUserCharacterData();
    if (selected == nullptr) return {};
    const Db::ScenarioLevel* step = NuvelaExtensions::ScenarioLevel(*selected);
    if (step == nullptr) return {};
    return MasterOrders(step->Chapter());
}

// ---- Master tables

const Db::Character* NuvelaData::MasterCharacterData(std::int32_t characterId) {
    return First(Master().Characters(), [&](const Db::Character& row) { return row.ID() == characterId; });
}

const Db::CharacterDetail* NuvelaData::MasterCharacterDetail(std::int32_t characterId) {
    return First(Master().CharacterDetails(),
                 [&](const Db::CharacterDetail& row) { return row.CharacterID() == characterId; });
}

const Db::StaffType* NuvelaData::MasterStaffTypeData(std::int32_t typeId) {
    return First(Master().StaffTypes(), [&](const Db::StaffType& row) { return row.ID() == typeId; });
}

const Db::Staff* NuvelaData::MasterStaffData(std::int32_t staffId) {
    return First(Master().Staffs(), [&](const Db::Staff& row) { return row.ID() == staffId; });
}

const Db::StaffLevel* NuvelaData::MasterStaffLevelData(std::int32_t level, std::int32_t rare) {
    return First(Master().StaffLevels(),
                 [&](const Db::StaffLevel& row) { return row.Level() == level && row.Rare() == rare; });
}

const Db::Work* NuvelaData::MasterWorkData(std::int32_t workId) {
    return First(Master().Works(), [&](const Db::Work& row) { return row.ID() == workId; });
}

NuvelaData::Rows<Db::WorkItem> NuvelaData::MasterWorkItems(std::int32_t workId) {
    return All(Master().WorkItems(), [&](const Db::WorkItem& row) { return row.WorkID() == workId; });
}

const Db::ItemType* NuvelaData::MasterItemTypeData(std::string_view itemTypeName) {
    return First(Master().ItemTypes(),
                 [&](const Db::ItemType& row) { return row.Name() && *row.Name() == itemTypeName; });
}

const Db::Item* NuvelaData::MasterItemData(std::int32_t itemId) {
    return First(Master().Items(), [&](const Db::Item& row) { return row.ID() == itemId; });
}

const Db::Item* NuvelaData::MasterItemData(std::string_view itemTypeName) {
    const Db::ItemType* type = MasterItemTypeData(itemTypeName);
    return type != nullptr ? MasterItemData(*type) : nullptr;
}

const Db::Item* NuvelaData::MasterItemData(const Db::ItemType& itemType) {
    return First(Master().Items(), [&](const Db::Item& row) { return row.ItemTypeID() == itemType.ID(); });
}

const Db::Dia* NuvelaData::MasterDiaItemData(std::string_view identifier) {
    return First(Master().Dias(),
                 [&](const Db::Dia& row) { return row.Identifier() && *row.Identifier() == identifier; });
}

NuvelaData::Rows<Db::OrderItem> NuvelaData::MasterOrders(std::int32_t chapter) {
    return All(Master().OrderItems(), [&](const Db::OrderItem& row) {
        const auto& releases = row.Releases();
        return releases && std::find(releases->begin(), releases->end(), chapter) != releases->end();
    });
}

const Db::ScenarioLevel* NuvelaData::MasterScenarioLevelData(std::int32_t scenarioLevelId) {
    return First(Master().ScenarioLevels(),
                 [&](const Db::ScenarioLevel& row) { return row.ID() == scenarioLevelId; });
}

const Db::Episode* NuvelaData::MasterEpisodeData(std::int32_t chapter, std::int32_t episode,
                                                 std::int32_t characterId) {
    return First(Master().Episodes(), [&](const Db::Episode& row) {
        return row.Chapter() == chapter && row.EpisodeNum() == episode && row.CharacterID() == characterId;
    });
}

const Db::BillingEpisode* NuvelaData::MasterBillingEpisodeData(std::int32_t billingEpisodeId) {
    return First(Master().BillingEpisodes(),
                 [&](const Db::BillingEpisode& row) { return row.ID() == billingEpisodeId; });
}

const Db::BillingEpisode* NuvelaData::MasterBillingEpisodeCharacterData(std::int32_t billingEpisodeId,
                                                                        std::int32_t characterId) {
    return First(Master().BillingEpisodes(), [&](const Db::BillingEpisode& row) {
        return row.ID() == billingEpisodeId && row.CharacterID() == characterId;
    });
}

const Db::Avatar* NuvelaData::MasterAvatarData(std::int32_t avatarId) {
    return First(Master().Avatars(), [&](const Db::Avatar& row) { return row.ID() == avatarId; });
}

NuvelaData::Rows<Db::Avatar> NuvelaData::MasterShopAvatars(std::int32_t characterId,
                                                           const std::vector<std::int32_t>& avatarTypes) {
    return All(Master().Avatars(), [&](const Db::Avatar& row) {
        return row.CheckCharacter(characterId) && row.ShopFlg() == 1 &&
               std::find(avatarTypes.begin(), avatarTypes.end(), row.AvatarType()) != avatarTypes.end();
    });
}

const Db::EpisodeAvatar* NuvelaData::MasterEpisodeAvatarData(std::int32_t avatarId) {
    return First(Master().EpisodeAvatars(),
                 [&](const Db::EpisodeAvatar& row) { return row.AvatarID() == avatarId; });
}

NuvelaData::Rows<Db::EpisodeAvatarMaterial> NuvelaData::MasterEpisodeAvatarMaterials(
    std::int32_t episodeAvatarId) {
    return All(Master().EpisodeAvatarMaterials(), [&](const Db::EpisodeAvatarMaterial& row) {
        return row.EpisodeAvatarID() == episodeAvatarId;
    });
}

const Db::StillVoiceSetting* NuvelaData::StillVoiceSettingDataOne(std::int32_t stillVoiceId) {
    return First(Master().StillVoiceSettings(),
                 [&](const Db::StillVoiceSetting& row) { return row.ID() == stillVoiceId; });
}

NuvelaData::Rows<Db::StillVoiceSetting> NuvelaData::StillVoiceCharacterData(std::int32_t characterId) {
    return All(Master().StillVoiceSettings(),
               [&](const Db::StillVoiceSetting& row) { return row.CharacterID() == characterId; });
}

NuvelaData::Rows<Db::StillVoiceSetting> NuvelaData::StillVoiceSettings(std::int32_t scenarioLevelId,
                                                                       std::int32_t characterId) {
    return All(Master().StillVoiceSettings(), [&](const Db::StillVoiceSetting& row) {
        return row.CategoryID() == Settings::AppSettings::StillVoiceCategory::Episode &&
               row.ScenarioLevelID() == scenarioLevelId && row.CharacterID() == characterId;
    });
}

// ---- The player's collections

const Users::UserCharacter* NuvelaData::UserCharacterData(std::int32_t characterId) {
    return First(ListOf(UserDataManager().UserCharacterData(), &Users::UserCharacterData::UserCharacters),
                 [&](const Users::UserCharacter& row) { return row.CharacterID() == characterId; });
}

const Users::UserStaff* NuvelaData::UserStaffData(std::int32_t staffId) {
    return First(ListOf(UserDataManager().UserStaffData(), &Users::UserStaffData::UserStaffs),
                 [&](const Users::UserStaff& row) { return row.StaffID() == staffId; });
}

const Users::UserWork* NuvelaData::UserWorkDataFromID(std::int32_t userWorkId) {
    return First(ListOf(UserDataManager().UserWorkData(), &Users::UserWorkData::UserWorks),
                 [&](const Users::UserWork& row) { return row.ID() == userWorkId; });
}

const Users::UserWork* NuvelaData::UserWorkDataFromWorkID(std::int32_t workId) {
    return First(ListOf(UserDataManager().UserWorkData(), &Users::UserWorkData::UserWorks),
                 [&](const Users::UserWork& row) { return row.WorkID() == workId; });
}

const Users::UserItem* NuvelaData::UserItemData(std::int32_t itemId) {
    return First(ListOf(UserDataManager().UserItemData(), &Users::UserItemData::UserItems),
                 [&](const Users::UserItem& row) { return row.ItemID() == itemId; });
}

const Users::UserItem* NuvelaData::UserItemData(std::string_view itemTypeName) {
    const Db::Item* item = MasterItemData(itemTypeName);
    return item != nullptr ? UserItemData(item->ID()) : nullptr;
}

const Users::UserProssessionAvatar* NuvelaData::UserProssessionAvatarData(std::int32_t avatar_id) {
    return First(ListOf(UserDataManager().UserProssessionAvatarData(),
                        &Users::UserProssessionAvatarData::UserProssessionAvatars),
                 [&](const Users::UserProssessionAvatar& row) { return row.AvatarID() == avatar_id; });
}

const Users::UserCharacterAvatar* NuvelaData::UserCharacterAvatarData(std::int32_t avatarId) {
    return First(ListOf(UserDataManager().UserCharacterAvatarData(),
                        &Users::UserCharacterAvatarData::UserCharacterAvatars),
                 [&](const Users::UserCharacterAvatar& row) { return row.AvatarID() == avatarId; });
}

const Users::UserBillingEpisode* NuvelaData::UserBillingEpisodeData(std::int32_t billing_episode_id) {
    return First(
        ListOf(UserDataManager().UserBillingEpisodeData(),
               &Users::UserBillingEpisodeData::UserBillingEpisodes),
        [&](const Users::UserBillingEpisode& row) { return row.BillingEpisodeID() == billing_episode_id; });
}

const Users::UserStillVoice* NuvelaData::UserStillVoiceData(std::int32_t still_voice_id) {
    return First(
        ListOf(UserDataManager().UserStillVoiceData(), &Users::UserStillVoiceData::UserStillVoices),
        [&](const Users::UserStillVoice& row) { return row.StillVoiceSettingID() == still_voice_id; });
}

const Users::UserExCoin* NuvelaData::UserExCoinData(std::int32_t gacha_type_id) {
    return First(ListOf(UserDataManager().UserExCoinData(), &Users::UserExCoinData::UserExCoins),
                 [&](const Users::UserExCoin& row) { return row.GachaTypeID() == gacha_type_id; });
}

const Users::UserAdSetting* NuvelaData::UserAdSetting(Settings::AdCategory category) {
    const auto number = static_cast<std::int32_t>(category);
    return First(ListOf(UserDataManager().UserAdData(), &Users::UserAdData::UserAdSettings),
                 [&](const Users::UserAdSetting& row) { return row.AdSettingId() == number; });
}

}  // namespace Selvora::Scripts::Utility
