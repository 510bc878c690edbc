#pragma once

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

// The 40 master tables, once, in declaration order, which is also their reading order:
// X(document key, property, row type). MasterData's properties and its reading, the client's
// summary and the tests iterate this list, so a table added or renamed changes one line here (and
// the sample generator's list of keys, which a test holds to this one).
#define QX_MASTER_TABLES(X)                                                    \
    X("Characters", Characters, Character)                                     \
    X("CharacterProfiles", CharacterProfiles, CharacterProfile)                \
    X("CharacterDetails", CharacterDetails, CharacterDetail)                   \
    X("TalkPoints", TalkPoints, TalkPoint)                                     \
    X("CharmLevels", CharmLevels, CharmLevel)                                  \
    X("GameScenes", GameScenes, GameScene)                                     \
    X("MissionTypes", MissionTypes, MissionType)                               \
    X("OrderMissions", OrderMissions, OrderMission)                            \
    X("OrderMissionItems", OrderMissionItems, OrderMissionItem)                \
    X("Dias", Dias, Dia)                                                       \
    X("ItemTypes", ItemTypes, ItemType)                                        \
    X("Items", Items, Item)                                                    \
    X("MoneyItems", MoneyItems, MoneyItem)                                     \
    X("OrderItems", OrderItems, OrderItem)                                     \
    X("PositionLists", PositionLists, PositionList)                            \
    X("ScenarioLevels", ScenarioLevels, ScenarioLevel)                         \
    X("StaffTypes", StaffTypes, StaffType)                                     \
    X("StaffLevels", StaffLevels, StaffLevel)                                  \
    X("Staffs", Staffs, Staff)                                                 \
    X("StaffLimitItems", StaffLimitItems, StaffLimitItem)                      \
    X("ShopStaffs", ShopStaffs, ShopStaff)                                     \
    X("LoginBonusTypes", LoginBonusTypes, LoginBonusType)                      \
    X("LoginBonus", LoginBonuses, LoginBonus)                                  \
    X("LoginBonusItems", LoginBonusItems, LoginBonusItem)                      \
    X("Works", Works, Work)                                                    \
    X("Enemies", Enemies, Enemy)                                               \
    X("EnemyLevels", EnemyLevels, EnemyLevel)                                  \
    X("ShopEpisodes", ShopEpisodes, ShopEpisode)                               \
    X("Avatars", Avatars, Avatar)                                              \
    X("ShopAvatars", ShopAvatars, ShopAvatar)                                  \
    X("AdTypes", AdTypes, AdType)                                              \
    X("TapGames", TapGames, TapGame)                                           \
    X("TapPoints", TapPoints, TapPoint)                                        \
    X("Episodes", Episodes, Episode)                                           \
    X("EpisodeAvatars", EpisodeAvatars, EpisodeAvatar)                         \
    X("EpisodeAvatarMaterials", EpisodeAvatarMaterials, EpisodeAvatarMaterial) \
    X("Chapters", Chapters, Chapter)                                           \
    X("WorkItems", WorkItems, WorkItem)                                        \
    X("BillingEpisodes", BillingEpisodes, BillingEpisode)                      \
    X("StillVoiceSettings", StillVoiceSettings, StillVoiceSetting)
