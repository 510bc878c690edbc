/*
 * Answers questions about the game data by searching the master tables and the player's
 * collections on demand. Each search reaches its data through Pair, which fetches the data manager
 * and its two holders; Master or the user holder then supplies the table. HeldLookup::First and
 * HeldLookup::All apply a predicate to the rows, while composed lookups chain several searches by
 * ID and stop with null or an empty list as soon as one step finds nothing. The holders must be
 * paired before a search is made, otherwise it throws. LocalizeText stands apart and asks the
 * language manager instead.
 */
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

using Db::HeldLookup;

// The held master set; none before the boot has stored one, searched as empty tables.
Db::Held<Db::MasterData> Master() { return NuvelaData::MasterDataManager().Data(); }

// Common entry to both holders. The result of Instance is dropped, so only the effect of the call
// counts, and it is made before the container is asked for the manager. The returned reference
// points into the data manager and is good only while that component exists.
const Db::DBComponent& Pair() {
    (void)NuvelaData::Instance();
    Db::DB& db = Dravo::Di::DiExtends::GetManager<Db::DB>(nullptr);
    // Checked before the dereference below, so unpaired holders surface as an exception instead of
    // undefined behaviour.
    if (!db.Database()) throw lang::NullReferenceException("NuvelaData: the data manager has no holders");
    return *db.Database();
}

}  // namespace

// ---- Holders and characters

Db::UserDataManager& NuvelaData::UserDataManager() { return Pair().User(); }

// Master goes through here too, so master lookups also throw while the holders are unpaired. A
// master set that is merely not stored yet does not throw; it just yields no match.
Db::MasterDataManager& NuvelaData::MasterDataManager() { return Pair().Master(); }

// Gives the stored number as it is. An ID without a master row is only noticed in
// SelectedCharacter, which then returns null.
std::int32_t NuvelaData::SelectedCharacterId() { return UserDataManager().Data().CharacterID(); }

std::int32_t NuvelaData::UrgeCharacterId() { return UserDataManager().Data().UrgeCharacterID(); }

NuvelaData::Held<Db::Character> NuvelaData::SelectedCharacter() {
    return MasterCharacterData(SelectedCharacterId());
}

// Same search as SelectedCharacter but started from the urge ID, so one of the two can be null
// while the other is found.
NuvelaData::Held<Db::Character> NuvelaData::UrgeSelectedCharacter() {
    return MasterCharacterData(UrgeCharacterId());
}

// Goes by way of the master row instead of using the selected ID directly. As a result null means
// either that the master table lacks the character or that the player has no record of it.
NuvelaData::Held<Users::UserCharacter> NuvelaData::SelectedUserCharacterData() {
    const Held<Db::Character> selected = SelectedCharacter();
    return selected != nullptr ? UserCharacterData(selected->ID()) : nullptr;
}

// ---- Texts and orders

std::string NuvelaData::LocalizeText(std::string_view key) {
    return scenario::LanguageManager::Current().LocalizeText(key);
}

// Follows selected character, player's record, story step and chapter in turn, then hands the
// chapter to MasterOrders. A missing record or step ends the chain with an empty list, so callers
// cannot tell these cases from a chapter without orders.
NuvelaData::Rows<Db::OrderItem> NuvelaData::MasterCurrentChapterOrders() {
    const Held<Users::UserCharacter> selected = SelectedUserCharacterData();
    if (selected == nullptr) return {};
    const Held<Db::ScenarioLevel> step = NuvelaExtensions::ScenarioLevel(*selected);
    if (step == nullptr) return {};
    return MasterOrders(step->Chapter());
}

// ---- Master tables

NuvelaData::Held<Db::Character> NuvelaData::MasterCharacterData(std::int32_t characterId) {
    return HeldLookup::First(Master(), &Db::MasterData::Characters,
                             [&](const Db::Character& row) { return row.ID() == characterId; });
}

// Matches the character's ID, not an ID of the detail row itself.
NuvelaData::Held<Db::CharacterDetail> NuvelaData::MasterCharacterDetail(std::int32_t characterId) {
    return HeldLookup::First(
        Master(), &Db::MasterData::CharacterDetails,
        [&](const Db::CharacterDetail& row) { return row.CharacterID() == characterId; });
}

NuvelaData::Held<Db::StaffType> NuvelaData::MasterStaffTypeData(std::int32_t typeId) {
    return HeldLookup::First(Master(), &Db::MasterData::StaffTypes,
                             [&](const Db::StaffType& row) { return row.ID() == typeId; });
}

// Asks the master set's own StaffById instead of scanning with a predicate, so the absent set has
// to be handled here by hand.
NuvelaData::Held<Db::Staff> NuvelaData::MasterStaffData(std::int32_t staffId) {
    // Kept in a local so that the set cannot go away between finding the raw row pointer and
    // wrapping it.
    const Held<Db::MasterData> master = Master();
    const Db::Staff* row = master ? master->StaffById(staffId) : nullptr;
    // The handle is built from the set as well as the row, which keeps the row's storage alive
    // after this method returns. Wrapping the bare pointer alone would lose that tie.
    return row != nullptr ? Held<Db::Staff>(master, row) : nullptr;
}

// Level and rarity together form the key. With rows (level 5, rare 1) and (level 5, rare 2),
// asking for 5 and 2 skips the first and returns the second.
NuvelaData::Held<Db::StaffLevel> NuvelaData::MasterStaffLevelData(std::int32_t level, std::int32_t rare) {
    return HeldLookup::First(Master(), &Db::MasterData::StaffLevels, [&](const Db::StaffLevel& row) {
        return row.Level() == level && row.Rare() == rare;
    });
}

NuvelaData::Held<Db::Work> NuvelaData::MasterWorkData(std::int32_t workId) {
    return HeldLookup::First(Master(), &Db::MasterData::Works,
                             [&](const Db::Work& row) { return row.ID() == workId; });
}

NuvelaData::Rows<Db::WorkItem> NuvelaData::MasterWorkItems(std::int32_t workId) {
    return HeldLookup::All(Master(), &Db::MasterData::WorkItems,
                           [&](const Db::WorkItem& row) { return row.WorkID() == workId; });
}

NuvelaData::Held<Db::ItemType> NuvelaData::MasterItemTypeData(std::string_view itemTypeName) {
    return HeldLookup::First(Master(), &Db::MasterData::ItemTypes, [&](const Db::ItemType& row) {
        // The name can be absent, so it is tested before it is dereferenced; a nameless type never
        // matches. The comparison is exact, including case.
        return row.Name() && *row.Name() == itemTypeName;
    });
}

NuvelaData::Held<Db::Item> NuvelaData::MasterItemData(std::int32_t itemId) {
    return HeldLookup::First(Master(), &Db::MasterData::Items,
                             [&](const Db::Item& row) { return row.ID() == itemId; });
}

// Resolves the name to a type first, then searches the items by that type. An unknown name gives
// null without touching the item table.
NuvelaData::Held<Db::Item> NuvelaData::MasterItemData(std::string_view itemTypeName) {
    const Held<Db::ItemType> type = MasterItemTypeData(itemTypeName);
    return type != nullptr ? MasterItemData(*type) : nullptr;
}

// Several items may share a type; the one earliest in the table wins, so table order decides the
// result.
NuvelaData::Held<Db::Item> NuvelaData::MasterItemData(const Db::ItemType& itemType) {
    return HeldLookup::First(Master(), &Db::MasterData::Items,
                             [&](const Db::Item& row) { return row.ItemTypeID() == itemType.ID(); });
}

// Exact match as for item type names, with rows lacking an identifier passed over.
NuvelaData::Held<Db::Dia> NuvelaData::MasterDiaItemData(std::string_view identifier) {
    return HeldLookup::First(Master(), &Db::MasterData::Dias, [&](const Db::Dia& row) {
        return row.Identifier() && *row.Identifier() == identifier;
    });
}

// An order lists the chapters it belongs to, so one order can turn up for several chapters. With
// releases 1 and 3, it is returned for chapter 3 but not for chapter 2, since membership is tested
// and not a range.
NuvelaData::Rows<Db::OrderItem> NuvelaData::MasterOrders(std::int32_t chapter) {
    return HeldLookup::All(Master(), &Db::MasterData::OrderItems, [&](const Db::OrderItem& row) {
        const auto& releases = row.Releases();
        // An order without a release list is left out for whatever chapter is asked.
        return releases && std::find(releases->begin(), releases->end(), chapter) != releases->end();
    });
}

NuvelaData::Held<Db::ScenarioLevel> NuvelaData::MasterScenarioLevelData(std::int32_t scenarioLevelId) {
    return HeldLookup::First(Master(), &Db::MasterData::ScenarioLevels,
                             [&](const Db::ScenarioLevel& row) { return row.ID() == scenarioLevelId; });
}

// All three values must agree, because the same chapter and episode numbers can occur for
// different characters.
NuvelaData::Held<Db::Episode> NuvelaData::MasterEpisodeData(std::int32_t chapter, std::int32_t episode,
                                                            std::int32_t characterId) {
    return HeldLookup::First(Master(), &Db::MasterData::Episodes, [&](const Db::Episode& row) {
        return row.Chapter() == chapter && row.EpisodeNum() == episode && row.CharacterID() == characterId;
    });
}

NuvelaData::Held<Db::BillingEpisode> NuvelaData::MasterBillingEpisodeData(std::int32_t billingEpisodeId) {
    return HeldLookup::First(Master(), &Db::MasterData::BillingEpisodes,
                             [&](const Db::BillingEpisode& row) { return row.ID() == billingEpisodeId; });
}

// Stricter than MasterBillingEpisodeData: an episode that exists but belongs to another character
// gives null here.
NuvelaData::Held<Db::BillingEpisode> NuvelaData::MasterBillingEpisodeCharacterData(
    std::int32_t billingEpisodeId, std::int32_t characterId) {
    return HeldLookup::First(Master(), &Db::MasterData::BillingEpisodes, [&](const Db::BillingEpisode& row) {
        return row.ID() == billingEpisodeId && row.CharacterID() == characterId;
    });
}

NuvelaData::Held<Db::Avatar> NuvelaData::MasterAvatarData(std::int32_t avatarId) {
    return HeldLookup::First(Master(), &Db::MasterData::Avatars,
                             [&](const Db::Avatar& row) { return row.ID() == avatarId; });
}

// A row must pass the character check, carry a shop flag of exactly 1 and have one of the listed
// types. An empty type list therefore returns nothing rather than all types, and repeating a type
// in the list does not repeat rows.
NuvelaData::Rows<Db::Avatar> NuvelaData::MasterShopAvatars(std::int32_t characterId,
                                                           const std::vector<std::int32_t>& avatarTypes) {
    return HeldLookup::All(Master(), &Db::MasterData::Avatars, [&](const Db::Avatar& row) {
        return row.CheckCharacter(characterId) && row.ShopFlg() == 1 &&
               std::find(avatarTypes.begin(), avatarTypes.end(), row.AvatarType()) != avatarTypes.end();
    });
}

// Keyed by the avatar's ID, whereas MasterEpisodeAvatarMaterials below expects the episode
// avatar's ID; the two numbers are not interchangeable.
NuvelaData::Held<Db::EpisodeAvatar> NuvelaData::MasterEpisodeAvatarData(std::int32_t avatarId) {
    return HeldLookup::First(Master(), &Db::MasterData::EpisodeAvatars,
                             [&](const Db::EpisodeAvatar& row) { return row.AvatarID() == avatarId; });
}

NuvelaData::Rows<Db::EpisodeAvatarMaterial> NuvelaData::MasterEpisodeAvatarMaterials(
    std::int32_t episodeAvatarId) {
    return HeldLookup::All(
        Master(), &Db::MasterData::EpisodeAvatarMaterials,
        [&](const Db::EpisodeAvatarMaterial& row) { return row.EpisodeAvatarID() == episodeAvatarId; });
}

NuvelaData::Held<Db::StillVoiceSetting> NuvelaData::StillVoiceSettingDataOne(std::int32_t stillVoiceId) {
    return HeldLookup::First(Master(), &Db::MasterData::StillVoiceSettings,
                             [&](const Db::StillVoiceSetting& row) { return row.ID() == stillVoiceId; });
}

NuvelaData::Rows<Db::StillVoiceSetting> NuvelaData::StillVoiceCharacterData(std::int32_t characterId) {
    return HeldLookup::All(
        Master(), &Db::MasterData::StillVoiceSettings,
        [&](const Db::StillVoiceSetting& row) { return row.CharacterID() == characterId; });
}

// Narrows StillVoiceCharacterData to one story step.
NuvelaData::Rows<Db::StillVoiceSetting> NuvelaData::StillVoiceSettings(std::int32_t scenarioLevelId,
                                                                       std::int32_t characterId) {
    return HeldLookup::All(
        Master(), &Db::MasterData::StillVoiceSettings, [&](const Db::StillVoiceSetting& row) {
            // The category is tested along with the step's ID, so a row of another category is
            // excluded even if its ScenarioLevelID happens to hold the same number.
            return row.CategoryID() == Settings::AppSettings::StillVoiceCategory::Episode &&
                   row.ScenarioLevelID() == scenarioLevelId && row.CharacterID() == characterId;
        });
}

// ---- The player's collections

NuvelaData::Held<Users::UserCharacter> NuvelaData::UserCharacterData(std::int32_t characterId) {
    return HeldLookup::First(
        UserDataManager().UserCharacterData(), &Users::UserCharacterData::UserCharacters,
        [&](const Users::UserCharacter& row) { return row.CharacterID() == characterId; });
}

NuvelaData::Held<Users::UserStaff> NuvelaData::UserStaffData(std::int32_t staffId) {
    return HeldLookup::First(UserDataManager().UserStaffData(), &Users::UserStaffData::UserStaffs,
                             [&](const Users::UserStaff& row) { return row.StaffID() == staffId; });
}

// A record with ID 7 for work 3 is found here by 7 and in UserWorkDataFromWorkID by 3. Mixing the
// two up compiles and may quietly return another record.
NuvelaData::Held<Users::UserWork> NuvelaData::UserWorkDataFromID(std::int32_t userWorkId) {
    return HeldLookup::First(UserDataManager().UserWorkData(), &Users::UserWorkData::UserWorks,
                             [&](const Users::UserWork& row) { return row.ID() == userWorkId; });
}

// If the player holds several records of the same work, only the first is returned.
NuvelaData::Held<Users::UserWork> NuvelaData::UserWorkDataFromWorkID(std::int32_t workId) {
    return HeldLookup::First(UserDataManager().UserWorkData(), &Users::UserWorkData::UserWorks,
                             [&](const Users::UserWork& row) { return row.WorkID() == workId; });
}

NuvelaData::Held<Users::UserItem> NuvelaData::UserItemData(std::int32_t itemId) {
    return HeldLookup::First(UserDataManager().UserItemData(), &Users::UserItemData::UserItems,
                             [&](const Users::UserItem& row) { return row.ItemID() == itemId; });
}

// Translates the name into an item through the master tables, then looks for the player's holding
// of that item. If a type has items 10 and 11 in that order and the player holds only 11, the
// result is null, because only the first item is tried.
NuvelaData::Held<Users::UserItem> NuvelaData::UserItemData(std::string_view itemTypeName) {
    const Held<Db::Item> item = MasterItemData(itemTypeName);
    return item != nullptr ? UserItemData(item->ID()) : nullptr;
}

// Searches a different collection from UserCharacterAvatarData, though both match on the avatar's
// ID; a hit in one says nothing about the other.
NuvelaData::Held<Users::UserProssessionAvatar> NuvelaData::UserProssessionAvatarData(std::int32_t avatar_id) {
    return HeldLookup::First(
        UserDataManager().UserProssessionAvatarData(),
        &Users::UserProssessionAvatarData::UserProssessionAvatars,
        [&](const Users::UserProssessionAvatar& row) { return row.AvatarID() == avatar_id; });
}

NuvelaData::Held<Users::UserCharacterAvatar> NuvelaData::UserCharacterAvatarData(std::int32_t avatarId) {
    return HeldLookup::First(
        UserDataManager().UserCharacterAvatarData(), &Users::UserCharacterAvatarData::UserCharacterAvatars,
        [&](const Users::UserCharacterAvatar& row) { return row.AvatarID() == avatarId; });
}

NuvelaData::Held<Users::UserBillingEpisode> NuvelaData::UserBillingEpisodeData(
    std::int32_t billing_episode_id) {
    return HeldLookup::First(
        UserDataManager().UserBillingEpisodeData(), &Users::UserBillingEpisodeData::UserBillingEpisodes,
        [&](const Users::UserBillingEpisode& row) { return row.BillingEpisodeID() == billing_episode_id; });
}

NuvelaData::Held<Users::UserStillVoice> NuvelaData::UserStillVoiceData(std::int32_t still_voice_id) {
    return HeldLookup::First(
        UserDataManager().UserStillVoiceData(), &Users::UserStillVoiceData::UserStillVoices,
        [&](const Users::UserStillVoice& row) { return row.StillVoiceSettingID() == still_voice_id; });
}

// Keyed by gacha type, the same number that exchange shops and banners carry as GachaTypeID.
NuvelaData::Held<Users::UserExCoin> NuvelaData::UserExCoinData(std::int32_t gacha_type_id) {
    return HeldLookup::First(
        UserDataManager().UserExCoinData(), &Users::UserExCoinData::UserExCoins,
        [&](const Users::UserExCoin& row) { return row.GachaTypeID() == gacha_type_id; });
}

NuvelaData::Held<Users::UserAdSetting> NuvelaData::UserAdSetting(Settings::AdCategory category) {
    // Settings are stored under plain numbers, so the enumerator's numeric value is the key.
    // Renumbering AdCategory would change which record is found.
    const auto number = static_cast<std::int32_t>(category);
    return HeldLookup::First(UserDataManager().UserAdData(), &Users::UserAdData::UserAdSettings,
                             [&](const Users::UserAdSetting& row) { return row.AdSettingId() == number; });
}

}  // namespace Selvora::Scripts::Utility
