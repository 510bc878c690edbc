#include "content/shop/Shop.h"

#include "content/shop/Exchanges.h"

namespace Content::Shop {

void Register(engine::Engine& engine) { Exchanges::Register(engine); }

}  // namespace Content::Shop
