#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/characters/BillingEpisode.h"
#include "game/data/master/characters/Chapter.h"
#include "game/data/master/characters/Character.h"
#include "game/data/master/characters/CharacterDetail.h"
#include "game/data/master/characters/CharacterProfile.h"
#include "game/data/master/characters/CharmLevel.h"
#include "game/data/master/characters/Episode.h"
#include "game/data/master/characters/EpisodeAvatar.h"
#include "game/data/master/characters/EpisodeAvatarMaterial.h"
#include "game/data/master/characters/GameScene.h"
#include "game/data/master/characters/ScenarioLevel.h"
#include "game/data/master/characters/ShopEpisode.h"
#include "game/data/master/characters/StillVoiceSetting.h"
#include "game/data/master/characters/TalkPoint.h"
#include "game/data/master/items/AdType.h"
#include "game/data/master/items/Avatar.h"
#include "game/data/master/items/Dia.h"
#include "game/data/master/items/Item.h"
#include "game/data/master/items/ItemType.h"
#include "game/data/master/items/LoginBonus.h"
#include "game/data/master/items/LoginBonusItem.h"
#include "game/data/master/items/LoginBonusType.h"
#include "game/data/master/items/MissionType.h"
#include "game/data/master/items/MoneyItem.h"
#include "game/data/master/items/OrderItem.h"
#include "game/data/master/items/OrderMission.h"
#include "game/data/master/items/OrderMissionItem.h"
#include "game/data/master/items/ShopAvatar.h"
#include "game/data/master/staff/Enemy.h"
#include "game/data/master/staff/EnemyLevel.h"
#include "game/data/master/staff/PositionList.h"
#include "game/data/master/staff/ShopStaff.h"
#include "game/data/master/staff/Staff.h"
#include "game/data/master/staff/StaffLevel.h"
#include "game/data/master/staff/StaffLimitItem.h"
#include "game/data/master/staff/StaffType.h"
#include "game/data/master/staff/TapGame.h"
#include "game/data/master/staff/TapPoint.h"
#include "game/data/master/staff/Work.h"
#include "game/data/master/staff/WorkItem.h"

namespace Selvora::VxModule::Database {

// The game's static catalogue: the 40 master tables, read once per start from the master answer and
// never changed afterwards. A table is a list of rows in the order of the document's array; an
// absent table (nullopt) is one that was not read because the reading stopped before it.
class MasterData {
public:
    template <typename Row>
    using Table = std::optional<std::vector<Row>>;

    // Every table absent.
    MasterData() = default;
    // Reads the 40 tables in their fixed order from the answer's root object; other members of the
    // root are ignored. Never throws. A missing or null table key gives an empty table; a table key
    // holding a scalar is logged and gives an empty table too; an object gives one row per member.
    // A root that is not an object logs one line and leaves every table absent.
    explicit MasterData(const Dravo::Json::JsonNode& jsonNode);

    const Table<Character>& Characters() const { return characters_; }
    const Table<CharacterProfile>& CharacterProfiles() const { return characterProfiles_; }
    const Table<CharacterDetail>& CharacterDetails() const { return characterDetails_; }
    const Table<TalkPoint>& TalkPoints() const { return talkPoints_; }
    const Table<CharmLevel>& CharmLevels() const { return charmLevels_; }
    const Table<GameScene>& GameScenes() const { return gameScenes_; }
    const Table<MissionType>& MissionTypes() const { return missionTypes_; }
    const Table<OrderMission>& OrderMissions() const { return orderMissions_; }
    const Table<OrderMissionItem>& OrderMissionItems() const { return orderMissionItems_; }
    const Table<Dia>& Dias() const { return dias_; }
    const Table<ItemType>& ItemTypes() const { return itemTypes_; }
    const Table<Item>& Items() const { return items_; }
    const Table<MoneyItem>& MoneyItems() const { return moneyItems_; }
    const Table<OrderItem>& OrderItems() const { return orderItems_; }
    const Table<PositionList>& PositionLists() const { return positionLists_; }
    const Table<ScenarioLevel>& ScenarioLevels() const { return scenarioLevels_; }
    const Table<StaffType>& StaffTypes() const { return staffTypes_; }
    const Table<StaffLevel>& StaffLevels() const { return staffLevels_; }
    const Table<Staff>& Staffs() const { return staffs_; }
    const Table<StaffLimitItem>& StaffLimitItems() const { return staffLimitItems_; }
    const Table<ShopStaff>& ShopStaffs() const { return shopStaffs_; }
    const Table<LoginBonusType>& LoginBonusTypes() const { return loginBonusTypes_; }
    const Table<LoginBonus>& LoginBonuses() const { return loginBonuses_; }
    const Table<LoginBonusItem>& LoginBonusItems() const { return loginBonusItems_; }
    const Table<Work>& Works() const { return works_; }
    const Table<Enemy>& Enemies() const { return enemies_; }
    const Table<EnemyLevel>& EnemyLevels() const { return enemyLevels_; }
    const Table<ShopEpisode>& ShopEpisodes() const { return shopEpisodes_; }
    const Table<Avatar>& Avatars() const { return avatars_; }
    const Table<ShopAvatar>& ShopAvatars() const { return shopAvatars_; }
    const Table<AdType>& AdTypes() const { return adTypes_; }
    const Table<TapGame>& TapGames() const { return tapGames_; }
    const Table<TapPoint>& TapPoints() const { return tapPoints_; }
    const Table<Episode>& Episodes() const { return episodes_; }
    const Table<EpisodeAvatar>& EpisodeAvatars() const { return episodeAvatars_; }
    const Table<EpisodeAvatarMaterial>& EpisodeAvatarMaterials() const { return episodeAvatarMaterials_; }
    const Table<Chapter>& Chapters() const { return chapters_; }
    const Table<WorkItem>& WorkItems() const { return workItems_; }
    const Table<BillingEpisode>& BillingEpisodes() const { return billingEpisodes_; }
    const Table<StillVoiceSetting>& StillVoiceSettings() const { return stillVoiceSettings_; }

private:
    Table<Character> characters_;
    Table<CharacterProfile> characterProfiles_;
    Table<CharacterDetail> characterDetails_;
    Table<TalkPoint> talkPoints_;
    Table<CharmLevel> charmLevels_;
    Table<GameScene> gameScenes_;
    Table<MissionType> missionTypes_;
    Table<OrderMission> orderMissions_;
    Table<OrderMissionItem> orderMissionItems_;
    Table<Dia> dias_;
    Table<ItemType> itemTypes_;
    Table<Item> items_;
    Table<MoneyItem> moneyItems_;
    Table<OrderItem> orderItems_;
    Table<PositionList> positionLists_;
    Table<ScenarioLevel> scenarioLevels_;
    Table<StaffType> staffTypes_;
    Table<StaffLevel> staffLevels_;
    Table<Staff> staffs_;
    Table<StaffLimitItem> staffLimitItems_;
    Table<ShopStaff> shopStaffs_;
    Table<LoginBonusType> loginBonusTypes_;
    Table<LoginBonus> loginBonuses_;
    Table<LoginBonusItem> loginBonusItems_;
    Table<Work> works_;
    Table<Enemy> enemies_;
    Table<EnemyLevel> enemyLevels_;
    Table<ShopEpisode> shopEpisodes_;
    Table<Avatar> avatars_;
    Table<ShopAvatar> shopAvatars_;
    Table<AdType> adTypes_;
    Table<TapGame> tapGames_;
    Table<TapPoint> tapPoints_;
    Table<Episode> episodes_;
    Table<EpisodeAvatar> episodeAvatars_;
    Table<EpisodeAvatarMaterial> episodeAvatarMaterials_;
    Table<Chapter> chapters_;
    Table<WorkItem> workItems_;
    Table<BillingEpisode> billingEpisodes_;
    Table<StillVoiceSetting> stillVoiceSettings_;
};

}  // namespace Selvora::VxModule::Database
