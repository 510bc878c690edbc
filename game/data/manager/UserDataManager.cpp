#include "game/data/manager/UserDataManager.h"

#include <string_view>
#include <utility>

#include "game/data/manager/Replacement.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::VxModule::Database {

namespace {

template <class T>
bool Replace(std::shared_ptr<const T>& held, std::shared_ptr<const T> incoming, std::string_view kind) {
    return Replacement::Replace(held, std::move(incoming), "UserDataManager", kind);
}

}  // namespace

void UserDataManager::Set(const Users::UserData& data) {
    data_.Set(data);

    userNameProperty_.SetValueAndForceNotify(data_.Name());
    moneyProperty_.SetValueAndForceNotify(data_.Money());
    freeDiaProperty_.SetValueAndForceNotify(data_.DiaFree());
    tollDiaProperty_.SetValueAndForceNotify(data_.DiaToll());
    diaProperty_.SetValueAndForceNotify(data_.Dia());
    puzzleNumProperty_.SetValueAndForceNotify(data_.PuzzleNum());
    charaTicketProperty_.SetValueAndForceNotify(data_.CharaTicket());

    // A time other than the minimum date can only have been read. The minimum date of a reading
    // that stopped early says nothing: the held tickets were kept by the merge, so is their clock.
    const lang::DateTime incoming = data.TicketConsumptionTime();
    const bool timeRead = data.IsReadCompleted() || incoming != lang::DateTime::MinValue();
    charaTicketTimerProperty_.SetValueAndForceNotify(timeRead ? incoming : charaTicketTimerProperty_.Value());
}

void UserDataManager::SetUserCharacterData(Held<Users::UserCharacterData> data) {
    Replace(userCharacterData_, std::move(data), "UserCharacterData");
}
void UserDataManager::SetUserItemData(Held<Users::UserItemData> data) {
    Replace(userItemData_, std::move(data), "UserItemData");
}
void UserDataManager::SetUserStaffData(Held<Users::UserStaffData> data) {
    Replace(userStaffData_, std::move(data), "UserStaffData");
}
void UserDataManager::SetUserWorkData(Held<Users::UserWorkData> data) {
    Replace(userWorkData_, std::move(data), "UserWorkData");
}
void UserDataManager::SetUserGameData(Held<Users::UserGameData> data) {
    Replace(userGameData_, std::move(data), "UserGameData");
}
void UserDataManager::SetUserPresentData(Held<Users::UserPresentData> data) {
    Replace(userPresentData_, std::move(data), "UserPresentData");
}
void UserDataManager::SetUserProssessionAvatarData(Held<Users::UserProssessionAvatarData> data) {
    Replace(userProssessionAvatarData_, std::move(data), "UserProssessionAvatarData");
}
void UserDataManager::SetUserCharacterAvatarData(Held<Users::UserCharacterAvatarData> data) {
    Replace(userCharacterAvatarData_, std::move(data), "UserCharacterAvatarData");
}
void UserDataManager::SetUserMessageData(Held<Users::UserMessageData> data) {
    Replace(userMessageData_, std::move(data), "UserMessageData");
}
void UserDataManager::SetUserTalkData(Held<Users::UserTalkData> data) {
    Replace(userTalkData_, std::move(data), "UserTalkData");
}

void UserDataManager::SetUserLevelData(Held<Users::UserLevelData> data) {
    if (!Replace(userLevelData_, std::move(data), "UserLevelData")) return;
    if (!userLevelData_ || userLevelData_->UserLevels()->empty()) {
        engine::Debug::LogWarning("UserDataManager: no level row; the level shown is kept");
        return;
    }
    const Users::UserLevel& level = userLevelData_->UserLevels()->front();
    levelProperty_.SetValueAndForceNotify(level.WorkLevel());
    levelProgressProperty_.SetValueAndForceNotify(level.WorkExp());
}

void UserDataManager::SetStageClearData(Held<Database::StageClearData> data) {
    Replace(stageClearData_, std::move(data), "StageClearData");
}
void UserDataManager::SetUserOrderMissionData(Held<Users::UserOrderMissionData> data) {
    Replace(userOrderMissionData_, std::move(data), "UserOrderMissionData");
}
void UserDataManager::SetUserMissionCounterData(Held<Users::UserMissionCounterData> data) {
    Replace(userMissionCounterData_, std::move(data), "UserMissionCounterData");
}
void UserDataManager::SetUserBillingEpisodeData(Held<Users::UserBillingEpisodeData> data) {
    Replace(userBillingEpisodeData_, std::move(data), "UserBillingEpisodeData");
}
void UserDataManager::SetUserStillVoiceData(Held<Users::UserStillVoiceData> data) {
    Replace(userStillVoiceData_, std::move(data), "UserStillVoiceData");
}
void UserDataManager::SetUserExCoinData(Held<Users::UserExCoinData> data) {
    Replace(userExCoinData_, std::move(data), "UserExCoinData");
}
void UserDataManager::SetGachaResultData(Held<Database::GachaResultData> data) {
    Replace(gachaResultData_, std::move(data), "GachaResultData");
}
void UserDataManager::SetUserAdData(Held<Users::UserAdData> data) {
    Replace(userAdData_, std::move(data), "UserAdData");
}

const Users::UserCharacter* UserDataManager::FindCharacter(std::int32_t characterID) const {
    if (!userCharacterData_ || !userCharacterData_->UserCharacters()) return nullptr;
    for (const Users::UserCharacter& character : *userCharacterData_->UserCharacters()) {
        if (character.CharacterID() == characterID) return &character;
    }
    return nullptr;
}

bool UserDataManager::CheckClearEpisode(std::int32_t characterID, std::int32_t scenarioLevel,
                                        std::int32_t episodeID, std::int32_t spFlg) const {
    const Users::UserCharacter* character = FindCharacter(characterID);
    if (character == nullptr || !character->CheckPlayScenario(scenarioLevel)) return false;
    if (spFlg == SpFlg) return character->CheckPremiumScenario(episodeID);
    return true;
}

bool UserDataManager::CheckPremiumEpisode(std::int32_t characterID, std::int32_t premiumID) const {
    const Users::UserCharacter* character = FindCharacter(characterID);
    return character != nullptr && character->CheckPremiumScenario(premiumID);
}

}  // namespace Selvora::VxModule::Database
