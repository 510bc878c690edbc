#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Component;
}
namespace Selvora::VxModule::Database {
class Item;
}

namespace Selvora::Scripts::Ui {

// The question before an item is used: the item, how many one use takes and how many are held.
// Yes stays off while fewer are held than one use takes. The answer plays its sound; Yes then
// calls `onYes`. The question's subscriptions end with `owner`; `openFailure` is logged when the
// question cannot open.
void AskItemUse(engine::Component& owner, const VxModule::Database::Item& item, std::int32_t held,
                std::function<void()> onYes, std::string openFailure);

}  // namespace Selvora::Scripts::Ui
