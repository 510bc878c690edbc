#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/manager/Held.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserData.h"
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

    // ---- The collections (UserCollections.h): a property and a setter Set<property> each
#define QX_USER_COLLECTION_PROPERTY(Property, Type, List, LoginPlace) \
    Held<Type> Property() const { return held##Property##_; }         \
    void Set##Property(Held<Type> data);
    QX_USER_COLLECTIONS(QX_USER_COLLECTION_PROPERTY)
#undef QX_USER_COLLECTION_PROPERTY
    // SetUserLevelData also writes the level and its progress from the first level row. Without a
    // row the two values stay as they are (logged): there is nothing sound to show instead.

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
    // What a setter does once it has stored the collection; only the levels do more.
    template <class T>
    void Stored(const Held<T>&) {}
    void Stored(const Held<Users::UserLevelData>& levels);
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

#define QX_USER_COLLECTION_MEMBER(Property, Type, List, LoginPlace) Held<Type> held##Property##_;
    QX_USER_COLLECTIONS(QX_USER_COLLECTION_MEMBER)
#undef QX_USER_COLLECTION_MEMBER
};

}  // namespace Selvora::VxModule::Database
