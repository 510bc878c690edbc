/*
 * Passes the engine to the six shop areas' own Register functions in turn, so one call adds the
 * scenes and templates of them all.
 */
#include "content/shop/Shop.h"

#include "content/shop/Exchanges.h"
#include "content/shop/Gachas.h"
#include "content/shop/ShopCredit.h"
#include "content/shop/ShopDress.h"
#include "content/shop/ShopHub.h"
#include "content/shop/ShopItem.h"

namespace Content::Shop {

void Register(engine::Engine& engine) {
    Exchanges::Register(engine);
    Gachas::Register(engine);
    ShopCredit::Register(engine);
    ShopItem::Register(engine);
    ShopHub::Register(engine);
    ShopDress::Register(engine);
}

}  // namespace Content::Shop
