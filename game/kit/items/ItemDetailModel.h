#pragma once

#include <cstdint>
#include <memory>

#include "game/data/manager/Held.h"
#include "game/data/master/items/Item.h"
#include "game/data/users/UserItem.h"

namespace Selvora::Scripts::Ui {

// The item an item popup shows, the player's holding of it (may be null) and how many of it the
// action needs (0: the item's own value is shown).
struct ItemDetailModel {
    VxModule::Database::Held<VxModule::Database::Item> Item;
    VxModule::Database::Held<VxModule::Database::Users::UserItem> UserItem;
    std::int32_t NeedValue = 0;
};

using ItemDetailModelRef = std::shared_ptr<const ItemDetailModel>;

}  // namespace Selvora::Scripts::Ui
