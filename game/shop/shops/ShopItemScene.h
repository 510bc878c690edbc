#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/widgets/Toggle.h"

namespace Selvora::Scripts::Shop {

// The item shop: a sale tab (the master items on sale for dia, each opening the purchase
// confirmation) and a tab of the items held. Each tab switched on rebuilds its list from scratch.
class ShopItemScene : public engine::Component {
public:
    enum class TabMenu : std::int32_t { Shop = 0, UserItem = 1 };

    struct Widgets {
        std::vector<ui::Toggle*> Toggles;                 // index = TabMenu
        std::vector<engine::GameObject*> TabSelectables;  // one marker per tab
        engine::Transform* ContentsParent = nullptr;
        const engine::Template* ShopItemListRow = nullptr;
        const engine::Template* UserItemListRow = nullptr;
        engine::Transform* MenuContentsParent = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // Any value but the two tabs does nothing.
    void SelectedToggle(std::int32_t tab);

protected:
    void Start() override;

private:
    void ShowShop();
    void ShowUserItems();

    std::vector<engine::Handle<ui::Toggle>> _toggles;
    std::vector<engine::Handle<engine::GameObject>> _tabSelectables;
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _shopItemListRow = nullptr;
    const engine::Template* _userItemListRow = nullptr;
    engine::Handle<engine::Transform> _menuContentsParent;
};

}  // namespace Selvora::Scripts::Shop
