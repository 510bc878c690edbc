#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/answers/StageClearData.h"
#include "game/data/gacha/GachaResultData.h"
#include "game/data/manager/Held.h"
#include "game/data/users/UserAdData.h"
#include "game/data/users/UserBillingEpisodeData.h"
#include "game/data/users/UserCharacterAvatarData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserData.h"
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
#include "platform/engine/objects/Component.h"
#include "platform/lang/DateTime.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Selvora::VxModule::Database {

// The player's data: the one profile, merged from every answer, the per-user collections, each
// replaced whole by the next answer that carries it, and the header's reactive values. Nothing
// here is written to the device.
//
// Every write this holder makes to a property notifies, even with an unchanged value: the header
// redraws on each answer. A collection setter given a collection whose reading failed keeps the
// held one (and logs): an answer that could not be read must not wipe what the player has. A
// null collection is stored as none. A collection handed out lives as long as its caller holds it (Held.h).
class UserDataManager : public engine::Component {
public:
    static constexpr std::int32_t MaxCharaTicket_Normal = 3;
    static constexpr std::int32_t MaxCharaTicket_Special = 5;

    // The episode flag of a premium episode, as CheckClearEpisode compares it.
    std::int32_t SpFlg = 1;

    // ---- The header's values
    rx::ReactiveProperty<std::optional<std::string>>& UserNameProperty() { return userNameProperty_; }
    rx::ReactiveProperty<std::int32_t>& LevelProperty() { return levelProperty_; }
    rx::ReactiveProperty<std::int32_t>& LevelProgressProperty() { return levelProgressProperty_; }
    rx::ReactiveProperty<std::int32_t>& MoneyProperty() { return moneyProperty_; }
    rx::ReactiveProperty<std::int32_t>& FreeDiaProperty() { return freeDiaProperty_; }
    rx::ReactiveProperty<std::int32_t>& TollDiaProperty() { return tollDiaProperty_; }
    rx::ReactiveProperty<std::int32_t>& DiaProperty() { return diaProperty_; }
    rx::ReactiveProperty<std::int32_t>& PuzzleNumProperty() { return puzzleNumProperty_; }
    // The header also writes these two when a ticket refills on its clock.
    rx::ReactiveProperty<std::int32_t>& CharaTicketProperty() { return charaTicketProperty_; }
    rx::ReactiveProperty<lang::DateTime>& CharaTicketTimerProperty() { return charaTicketTimerProperty_; }

    // ---- The profile
    const Users::UserData& Data() const { return data_; }
    // Merges an answer's profile and writes the header's values from the merged one. The ticket
    // timer follows the answer's own ticket time, the minimum date meaning no refill running,
    // except when the answer's reading stopped before that time: the running refill is kept.
    void Set(const Users::UserData& data);

    // ---- The collections
    Held<Users::UserCharacterData> UserCharacterData() const { return userCharacterData_; }
    Held<Users::UserItemData> UserItemData() const { return userItemData_; }
    Held<Users::UserStaffData> UserStaffData() const { return userStaffData_; }
    Held<Users::UserWorkData> UserWorkData() const { return userWorkData_; }
    Held<Users::UserGameData> UserGameData() const { return userGameData_; }
    Held<Users::UserPresentData> UserPresentData() const { return userPresentData_; }
    Held<Users::UserProssessionAvatarData> UserProssessionAvatarData() const {
        return userProssessionAvatarData_;
    }
    Held<Users::UserCharacterAvatarData> UserCharacterAvatarData() const { return userCharacterAvatarData_; }
    Held<Users::UserMessageData> UserMessageData() const { return userMessageData_; }
    Held<Users::UserTalkData> UserTalkData() const { return userTalkData_; }
    Held<Users::UserLevelData> UserLevelData() const { return userLevelData_; }
    Held<Database::StageClearData> StageClearData() const { return stageClearData_; }
    Held<Users::UserOrderMissionData> UserOrderMissionData() const { return userOrderMissionData_; }
    Held<Users::UserMissionCounterData> UserMissionCounterData() const { return userMissionCounterData_; }
    Held<Users::UserBillingEpisodeData> UserBillingEpisodeData() const { return userBillingEpisodeData_; }
    Held<Users::UserStillVoiceData> UserStillVoiceData() const { return userStillVoiceData_; }
    Held<Users::UserExCoinData> UserExCoinData() const { return userExCoinData_; }
    Held<Database::GachaResultData> GachaResultData() const { return gachaResultData_; }
    Held<Users::UserAdData> UserAdData() const { return userAdData_; }

    void SetUserCharacterData(Held<Users::UserCharacterData> data);
    void SetUserItemData(Held<Users::UserItemData> data);
    void SetUserStaffData(Held<Users::UserStaffData> data);
    void SetUserWorkData(Held<Users::UserWorkData> data);
    void SetUserGameData(Held<Users::UserGameData> data);
    void SetUserPresentData(Held<Users::UserPresentData> data);
    void SetUserProssessionAvatarData(Held<Users::UserProssessionAvatarData> data);
    void SetUserCharacterAvatarData(Held<Users::UserCharacterAvatarData> data);
    void SetUserMessageData(Held<Users::UserMessageData> data);
    void SetUserTalkData(Held<Users::UserTalkData> data);
    // Also writes the level and its progress from the first level row. Without a row the two
    // values stay as they are (logged): there is nothing sound to show instead.
    void SetUserLevelData(Held<Users::UserLevelData> data);
    void SetStageClearData(Held<Database::StageClearData> data);
    void SetUserOrderMissionData(Held<Users::UserOrderMissionData> data);
    void SetUserMissionCounterData(Held<Users::UserMissionCounterData> data);
    void SetUserBillingEpisodeData(Held<Users::UserBillingEpisodeData> data);
    void SetUserStillVoiceData(Held<Users::UserStillVoiceData> data);
    void SetUserExCoinData(Held<Users::UserExCoinData> data);
    void SetGachaResultData(Held<Database::GachaResultData> data);
    void SetUserAdData(Held<Users::UserAdData> data);

    // ---- Rules of the profile
    bool IsSpPlayer() const { return false; }
    std::int32_t CurrentMaxTicketValue() const { return MaxCharaTicket_Normal; }
    bool IsMaxCharaTicket() const { return charaTicketProperty_.Value() > 2; }
    bool IsTutorialCompleted() const { return data_.TutorialFlg() == 99; }
    // Whether the character has played the story step and, for a premium episode (spFlg equal to
    // SpFlg), owns the episode.
    bool CheckClearEpisode(std::int32_t characterID, std::int32_t scenarioLevel, std::int32_t episodeID,
                           std::int32_t spFlg) const;
    bool CheckPremiumEpisode(std::int32_t characterID, std::int32_t premiumID) const;

private:
    const Users::UserCharacter* FindCharacter(std::int32_t characterID) const;

    rx::ReactiveProperty<std::optional<std::string>> userNameProperty_{std::nullopt};
    rx::ReactiveProperty<std::int32_t> levelProperty_{1};
    rx::ReactiveProperty<std::int32_t> levelProgressProperty_{0};
    rx::ReactiveProperty<std::int32_t> moneyProperty_{0};
    rx::ReactiveProperty<std::int32_t> freeDiaProperty_{0};
    rx::ReactiveProperty<std::int32_t> tollDiaProperty_{0};
    rx::ReactiveProperty<std::int32_t> diaProperty_{0};
    rx::ReactiveProperty<std::int32_t> puzzleNumProperty_{0};
    rx::ReactiveProperty<std::int32_t> charaTicketProperty_{0};
    rx::ReactiveProperty<lang::DateTime> charaTicketTimerProperty_{lang::DateTime::MinValue()};

    Users::UserData data_;

    Held<Users::UserCharacterData> userCharacterData_;
    Held<Users::UserItemData> userItemData_;
    Held<Users::UserStaffData> userStaffData_;
    Held<Users::UserWorkData> userWorkData_;
    Held<Users::UserGameData> userGameData_;
    Held<Users::UserPresentData> userPresentData_;
    Held<Users::UserProssessionAvatarData> userProssessionAvatarData_;
    Held<Users::UserCharacterAvatarData> userCharacterAvatarData_;
    Held<Users::UserMessageData> userMessageData_;
    Held<Users::UserTalkData> userTalkData_;
    Held<Users::UserLevelData> userLevelData_;
    Held<Database::StageClearData> stageClearData_;
    Held<Users::UserOrderMissionData> userOrderMissionData_;
    Held<Users::UserMissionCounterData> userMissionCounterData_;
    Held<Users::UserBillingEpisodeData> userBillingEpisodeData_;
    Held<Users::UserStillVoiceData> userStillVoiceData_;
    Held<Users::UserExCoinData> userExCoinData_;
    Held<Database::GachaResultData> gachaResultData_;
    Held<Users::UserAdData> userAdData_;
};

}  // namespace Selvora::VxModule::Database
