#pragma once

#include <cstdint>
#include <memory>

#include "game/data/gacha/ExchangeData.h"
#include "game/data/gacha/ExchangeItemData.h"
#include "game/data/gacha/GachaData.h"
#include "game/data/manager/Held.h"
#include "game/data/master/MasterData.h"
#include "platform/engine/objects/Component.h"

namespace Selvora::VxModule::Database {

// The master tables and, beside them, the gacha and exchange tables of their own calls. Every
// field starts absent. Lookups are linear scans in table order, the first match winning; what they
// return lives as long as the caller holds it (see Held.h), the next lookup seeing the newer set.
class MasterDataManager : public engine::Component {
public:
    Held<MasterData> Data() const { return data_; }
    Held<Database::GachaData> GachaData() const { return gachaData_; }
    Held<Database::ExchangeData> ExchangeData() const { return exchangeData_; }
    Held<Database::ExchangeItemData> ExchangeItemData() const { return exchangeItemData_; }

    // The master set is stored as given, none included.
    void SetMaster(std::shared_ptr<const MasterData> masterData);
    // These three keep the held table, and log, when the given one could not be read.
    void SetGachaData(std::shared_ptr<const Database::GachaData> data);
    void SetExchangeData(std::shared_ptr<const Database::ExchangeData> data);
    void SetExchangeItemData(std::shared_ptr<const Database::ExchangeItemData> data);

    // Null when no row matches.
    Held<Character> GetCharacterData(std::int32_t characterID) const;
    // The ID of the step; 0, logged, when no row has it.
    std::int32_t GetScenarioLevel(std::int32_t chapter, std::int32_t episode) const;
    // A costume the character can wear; null when none.
    Held<Avatar> GetAvatar(std::int32_t avatarID, std::int32_t characterID) const;
    // The materials of one limit break, in table order.
    HeldRows<StaffLimitItem> GetStaffLimitItemDatas(std::int32_t staffID, std::int32_t limitNum) const;

private:
    Held<MasterData> data_;
    Held<Database::GachaData> gachaData_;
    Held<Database::ExchangeData> exchangeData_;
    Held<Database::ExchangeItemData> exchangeItemData_;
};

}  // namespace Selvora::VxModule::Database
