/*
 * Answers questions about an exchange line by reading its target type first and then looking up
 * the target id in the table of that type. An id has meaning only within its own table, so the
 * type check always precedes the lookup. The functions keep no state of their own, and a missing
 * record gives null, false or 0.
 */
#include "game/shop/exchange/ExchangeGoods.h"

#include "framework/core/extends/ObjectExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/shop/exchange/ExchangeItemTarget.h"

namespace Selvora::Scripts::Exchange {

namespace {
namespace Db = VxModule::Database;
using Utility::NuvelaData;

ExchangeItemTarget TargetOf(const Db::ExchangeItem& line) { return static_cast<ExchangeItemTarget>(line.TargetType()); }
// Still and Voice lines both point into the still voice settings, so they are treated as one kind.
bool IsStillVoice(ExchangeItemTarget target) {
    return target == ExchangeItemTarget::Still || target == ExchangeItemTarget::Voice;
}
}  // namespace

Db::Held<Db::Character> ExchangeGoods::CharacterOf(const Db::ExchangeItem& line) {
    const auto target = TargetOf(line);
    if (target == ExchangeItemTarget::Avatar) {
        const auto avatar = NuvelaData::MasterAvatarData(line.TargetID());
        if (!avatar) return nullptr;
        const auto characters = avatar->Characters();
        // Calling front() on an empty list is undefined, hence the check. The first entry is then
        // read as a character id: a list of 7 and 9 gives character 7.
        if (characters.empty()) return nullptr;
        return NuvelaData::MasterCharacterData(Dravo::Utilities::Extends::ObjectExtends::ToInt(characters.front()).Result);
    }
    if (target == ExchangeItemTarget::Episode) {
        const auto episode = NuvelaData::MasterBillingEpisodeData(line.TargetID());
        return episode ? NuvelaData::MasterCharacterData(episode->CharacterID()) : nullptr;
    }
    if (IsStillVoice(target)) {
        const auto setting = NuvelaData::StillVoiceSettingDataOne(line.TargetID());
        return setting ? NuvelaData::MasterCharacterData(setting->CharacterID()) : nullptr;
    }
    return nullptr;
}

// Holding goods means that a user record exists for the target id; what the record contains is not
// looked at.
bool ExchangeGoods::IsOwned(const Db::ExchangeItem& line) {
    const auto target = TargetOf(line);
    if (target == ExchangeItemTarget::Avatar) return NuvelaData::UserProssessionAvatarData(line.TargetID()) != nullptr;
    if (target == ExchangeItemTarget::Episode) return NuvelaData::UserBillingEpisodeData(line.TargetID()) != nullptr;
    if (IsStillVoice(target)) return NuvelaData::UserStillVoiceData(line.TargetID()) != nullptr;
    return false;
}

std::int32_t ExchangeGoods::StillVoiceCategoryOf(const Db::ExchangeItem& line) {
    if (!IsStillVoice(TargetOf(line))) return 0;
    const auto setting = NuvelaData::StillVoiceSettingDataOne(line.TargetID());
    return setting ? setting->CategoryID() : 0;
}

std::int32_t ExchangeGoods::CoinsOfShop(std::int32_t exchangeId) {
    // Coins are kept by gacha type, not by shop: shop 3 with gacha type 5 reads the coin record of
    // 5, and shops of the same type show the same amount.
    const auto shop = Db::HeldLookup::First(NuvelaData::MasterDataManager().ExchangeData(), &Db::ExchangeData::Exchanges,
                                            [exchangeId](const Db::Exchange& row) { return row.ID() == exchangeId; });
    if (!shop) return 0;
    const auto coins = NuvelaData::UserExCoinData(shop->GachaTypeID());
    return coins ? coins->Value() : 0;
}

}  // namespace Selvora::Scripts::Exchange
