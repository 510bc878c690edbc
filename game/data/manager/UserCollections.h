#pragma once

#include "game/data/answers/StageClearData.h"
#include "game/data/gacha/GachaResultData.h"
#include "game/data/users/UserAdData.h"
#include "game/data/users/UserBillingEpisodeData.h"
#include "game/data/users/UserCharacterAvatarData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserExCoinData.h"
#include "game/data/users/UserGameData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserLevelData.h"
#include "game/data/users/UserMessageData.h"
#include "game/data/users/UserMissionCounterData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/data/users/UserPresentData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/data/users/UserStaffData.h"
#include "game/data/users/UserStillVoiceData.h"
#include "game/data/users/UserTalkData.h"
#include "game/data/users/UserWorkData.h"

// The 19 collections the user-data holder keeps, once, in declaration order:
// X(property, container type, list property, place in the login's storing order, 0 for one the
// login does not store). The holder's properties, their Set... setters and its members, the
// client's summary and the tests iterate this list, so a collection added or renamed changes one
// line here. The container type names its root key (RootKey).
#define QX_USER_COLLECTIONS(X)                                                                \
    X(UserCharacterData, Users::UserCharacterData, UserCharacters, 2)                         \
    X(UserItemData, Users::UserItemData, UserItems, 3)                                        \
    X(UserStaffData, Users::UserStaffData, UserStaffs, 4)                                     \
    X(UserWorkData, Users::UserWorkData, UserWorks, 5)                                        \
    X(UserGameData, Users::UserGameData, UserGames, 7)                                        \
    X(UserPresentData, Users::UserPresentData, UserPresents, 6)                               \
    X(UserProssessionAvatarData, Users::UserProssessionAvatarData, UserProssessionAvatars, 8) \
    X(UserCharacterAvatarData, Users::UserCharacterAvatarData, UserCharacterAvatars, 0)       \
    X(UserMessageData, Users::UserMessageData, UserMessages, 9)                               \
    X(UserTalkData, Users::UserTalkData, UserTalks, 10)                                       \
    X(UserLevelData, Users::UserLevelData, UserLevels, 1)                                     \
    X(StageClearData, Database::StageClearData, GetItems, 0)                                  \
    X(UserOrderMissionData, Users::UserOrderMissionData, UserOrderMissions, 11)               \
    X(UserMissionCounterData, Users::UserMissionCounterData, UserMissionCounters, 12)         \
    X(UserBillingEpisodeData, Users::UserBillingEpisodeData, UserBillingEpisodes, 13)         \
    X(UserStillVoiceData, Users::UserStillVoiceData, UserStillVoices, 14)                     \
    X(UserExCoinData, Users::UserExCoinData, UserExCoins, 15)                                 \
    X(GachaResultData, Database::GachaResultData, GachaResults, 0)                            \
    X(UserAdData, Users::UserAdData, UserAdSettings, 16)

namespace Selvora::VxModule::Database {

// One name per collection of the list, for the answers that declare which of them they carry.
enum class UserCollection {
#define QX_USER_COLLECTION_NAME(Property, Type, List, LoginPlace) Property,
    QX_USER_COLLECTIONS(QX_USER_COLLECTION_NAME)
#undef QX_USER_COLLECTION_NAME
};

}  // namespace Selvora::VxModule::Database
