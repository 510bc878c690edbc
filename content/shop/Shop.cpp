#include "content/shop/Shop.h"

#include "content/shop/Exchanges.h"
#include "content/shop/Gachas.h"
#include "content/shop/ShopCredit.h"

namespace Content::Shop {

void Register(engine::Engine& engine) {
    Exchanges::Register(engine);
    Gachas::Register(engine);
    ShopCredit::Register(engine);
}

}  // namespace Content::Shop
