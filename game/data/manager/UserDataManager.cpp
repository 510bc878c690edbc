/*
 * Holds the player's profile and collections and pushes the header's values to their reactive
 * properties. Set merges an answer's profile into data_ and then notifies from the merged result.
 * The generated collection setters go through Replace and call Stored only when something was
 * stored, which for levels also updates the level properties. The episode checks read the held
 * characters through FindCharacter.
 */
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

    // These come from data_ after the merge, not from the answer, so a field the merge kept shows
    // its held value.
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
    // A stopped reading that still got a time sets the clock to that time; one left at the minimum
    // date writes the clock's own value back, which still notifies. A completed reading with the
    // minimum date clears the clock.
    const bool timeRead = data.IsReadCompleted() || incoming != lang::DateTime::MinValue();
    charaTicketTimerProperty_.SetValueAndForceNotify(timeRead ? incoming : charaTicketTimerProperty_.Value());
}

// Overload resolution picks what follows a store: the non-template Stored for UserLevelData, the
// empty template for the other types. A refused collection reaches neither, so the header does not
// move.
#define QX_USER_COLLECTION_SETTER(Property, Type, List, LoginPlace)                            \
    void UserDataManager::Set##Property(Held<Type> data) {                                     \
        if (Replace(held##Property##_, std::move(data), #Property)) Stored(held##Property##_); \
    }
QX_USER_COLLECTIONS(QX_USER_COLLECTION_SETTER)
#undef QX_USER_COLLECTION_SETTER

void UserDataManager::Stored(const Held<Users::UserLevelData>& levels) {
    // Null gets here too, since Replace stores it as none. A non-null collection must have its
    // list, as UserLevels() is dereferenced unchecked; Replace lets through only completed
    // readings.
    if (!levels || levels->UserLevels()->empty()) {
        engine::Debug::LogWarning("UserDataManager: no level row; the level shown is kept");
        return;
    }
    const Users::UserLevel& level = levels->UserLevels()->front();
    levelProperty_.SetValueAndForceNotify(level.WorkLevel());
    levelProgressProperty_.SetValueAndForceNotify(level.WorkExp());
}

// The pointer aims into the held collection without sharing its ownership, so use it at once and
// do not keep it across SetUserCharacterData.
const Users::UserCharacter* UserDataManager::FindCharacter(std::int32_t characterID) const {
    if (!heldUserCharacterData_ || !heldUserCharacterData_->UserCharacters()) return nullptr;
    for (const Users::UserCharacter& character : *heldUserCharacterData_->UserCharacters()) {
        if (character.CharacterID() == characterID) return &character;
    }
    return nullptr;
}

bool UserDataManager::CheckClearEpisode(std::int32_t characterID, std::int32_t scenarioLevel,
                                        std::int32_t episodeID, std::int32_t spFlg) const {
    const Users::UserCharacter* character = FindCharacter(characterID);
    // The story step gates both kinds of episode. With SpFlg at its initial 1, spFlg 0 needs only
    // the played step, while spFlg 1 also needs CheckPremiumScenario to accept episodeID.
    if (character == nullptr || !character->CheckPlayScenario(scenarioLevel)) return false;
    if (spFlg == SpFlg) return character->CheckPremiumScenario(episodeID);
    return true;
}

// Unlike CheckClearEpisode, this ignores the story step; an unknown character gives false.
bool UserDataManager::CheckPremiumEpisode(std::int32_t characterID, std::int32_t premiumID) const {
    const Users::UserCharacter* character = FindCharacter(characterID);
    return character != nullptr && character->CheckPremiumScenario(premiumID);
}

}  // namespace Selvora::VxModule::Database
