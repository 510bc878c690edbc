#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/gacha/ExchangeItem.h"
#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"

namespace Selvora::Scripts::Exchange {

// What the exchange's row and panel read of a line's goods, looked up once.
struct ExchangeGoods {
    ExchangeGoods() = delete;

    static constexpr const char* Atlas = "Sprites/GachaItems";

    // The character a costume (its first listed character), an episode or a still or voice names;
    // null for an item, another kind or a record the master lacks.
    static VxModule::Database::Held<VxModule::Database::Character> CharacterOf(
        const VxModule::Database::ExchangeItem& line);
    // Whether the player holds the goods; items never count as held.
    static bool IsOwned(const VxModule::Database::ExchangeItem& line);
    // The category of the line's still or voice setting; 0 when it has none.
    static std::int32_t StillVoiceCategoryOf(const VxModule::Database::ExchangeItem& line);
    // The player's coins of the gacha type of the held shop with this id; 0 without either.
    static std::int32_t CoinsOfShop(std::int32_t exchangeId);
};

}  // namespace Selvora::Scripts::Exchange
