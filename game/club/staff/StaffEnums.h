#pragma once

#include <cstdint>

// The staff screens' enumerations; their numbers are stored (the sort keys) or travel between the
// staff panel and the growth screen, so they never change.
namespace Selvora::Scripts::Ui::Nuvela {

enum class SortOrder : std::int32_t { Asc = 0, Desc = 1 };
enum class SortType : std::int32_t {
    ID = 0,
    CostumeName = 1,
    Genre = 2,
    Rarity = 3,
    ShopPrice = 4,
    ExchangeNumber = 5,
    CharmValue = 6,
};
enum class StaffUpdateType : std::int32_t {
    LimitBreak = 0,
    LevelUp = 1,
    LevelUp_Power = 2,
    LevelUp_Intel = 3,
    LevelUp_Charm = 4,
    LevelUp_Tech = 5,
};

}  // namespace Selvora::Scripts::Ui::Nuvela
