/*
 * Keeps the master set and the gacha and exchange tables, and answers lookups by scanning the
 * master set. SetMaster swaps the set unconditionally, while the other three setters go through
 * Replacement, which may keep the held table. Row lookups use HeldLookup, so a returned row keeps
 * its whole set alive after a swap.
 */
#include "game/data/manager/MasterDataManager.h"

#include <string>
#include <utility>

#include "game/data/manager/Replacement.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::VxModule::Database {

void MasterDataManager::SetMaster(std::shared_ptr<const MasterData> masterData) {
    // Once null is stored, lookups find nothing: a null row, an empty list, or step 0 with a
    // warning.
    data_ = std::move(masterData);
}

void MasterDataManager::SetGachaData(std::shared_ptr<const Database::GachaData> data) {
    // A null table passes Replace's checks and clears the held one; only a non-null table that
    // failed its reading or came without its key is turned away.
    Replacement::Replace(gachaData_, std::move(data), "MasterDataManager", "GachaData");
}

void MasterDataManager::SetExchangeData(std::shared_ptr<const Database::ExchangeData> data) {
    Replacement::Replace(exchangeData_, std::move(data), "MasterDataManager", "ExchangeData");
}

void MasterDataManager::SetExchangeItemData(std::shared_ptr<const Database::ExchangeItemData> data) {
    Replacement::Replace(exchangeItemData_, std::move(data), "MasterDataManager", "ExchangeItemData");
}

Held<Character> MasterDataManager::GetCharacterData(std::int32_t characterID) const {
    return HeldLookup::First(data_, &MasterData::Characters,
                             [&](const Character& row) { return row.ID() == characterID; });
}

std::int32_t MasterDataManager::GetScenarioLevel(std::int32_t chapter, std::int32_t episode) const {
    // An absent set or an absent table ends in the same warning and 0 as an unmatched pair.
    if (data_ && data_->ScenarioLevels()) {
        for (const ScenarioLevel& row : *data_->ScenarioLevels()) {
            if (row.Chapter() == chapter && row.Episode() == episode) return row.ID();
        }
    }
    engine::Debug::LogWarning("MasterDataManager: no story step of chapter " + std::to_string(chapter) +
                              ", episode " + std::to_string(episode));
    return 0;
}

Held<Avatar> MasterDataManager::GetAvatar(std::int32_t avatarID, std::int32_t characterID) const {
    // Both conditions belong to the match: a row with the right ID that fails CheckCharacter does
    // not end the scan, so a later row can still win.
    return HeldLookup::First(data_, &MasterData::Avatars, [&](const Avatar& row) {
        return row.ID() == avatarID && row.CheckCharacter(characterID);
    });
}

HeldRows<StaffLimitItem> MasterDataManager::GetStaffLimitItemDatas(std::int32_t staffID,
                                                                   std::int32_t limitNum) const {
    return HeldLookup::All(data_, &MasterData::StaffLimitItems, [&](const StaffLimitItem& row) {
        return row.StaffID() == staffID && row.LimitBreakNum() == limitNum;
    });
}

}  // namespace Selvora::VxModule::Database
