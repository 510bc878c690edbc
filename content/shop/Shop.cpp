#include "content/shop/Shop.h"

#include "content/shop/Exchanges.h"
#include "content/shop/Gachas.h"

namespace Content::Shop {

void Register(engine::Engine& engine) {
    Exchanges::Register(engine);
    Gachas::Register(engine);
}

}  // namespace Content::Shop
