/*
 * Builds the item shop: a scene with two tabs over one shared list, and the row used for items on
 * sale. Register files both builders, and the scene builder then loads the row by path. It also
 * loads the held-item row, which the kit's panels must have registered by that time. Both row
 * templates go to the scene component, which gets a single parent for them.
 */
#include "content/shop/ShopItem.h"

#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shop/shops/ShopItemListRow.h"
#include "game/shop/shops/ShopItemScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace Content::Shop::ShopItem {

namespace {

using namespace Content::Shell::Layout;
namespace Sh = Selvora::Scripts::Shop;

// Resolves a path when a builder runs, not when Register does.
const engine::Template* Load(const char* path) { return engine::Resources::Current().Load(path); }

void ShopItemListRow(engine::GameObject& root) {
    // Matches the 1000 by 200 cell of the scene's grid, so a new row height has to be set in both
    // places.
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 200});
    root.AddComponent<ui::Image>();
    Sh::ShopItemListRow::Widgets w;
    w.ImgIcon = Picture(root, "Icon", {-400, 0});
    w.TxtName = Label(root, "Name", {-60, 40}, {400, 80});
    w.TxtDetail = Label(root, "Detail", {-60, -50}, {400, 60});
    w.TxtPrice = Label(root, "Price", {200, 0}, {200, 80});
    w.BtnBuy = Button(root, "BuyButton", {380, 0}, {200, 120});
    root.AddComponent<Sh::ShopItemListRow>()->SetWidgets(w);
}

// Two tabs, the sale tab first; each carries its own marker, shown while the tab is on.
void ShopItemScene(engine::Scene) {
    auto& root = engine::GameObject::Create("ShopItemScene");
    CameraCanvas(root, 0);
    auto* group = root.AddComponent<ui::ToggleGroup>();
    Sh::ShopItemScene::Widgets w;
    const char* tabs[] = {"ShopTab", "UserItemTab"};
    for (int i = 0; i < 2; ++i) {
        // The two tabs stand at x -200 and 200.
        auto* tab = Toggle(root, tabs[i], {-200.0f + 400.0f * i, 800}, group);
        w.Toggles.push_back(tab);
        // The marker is a child of its tab, so it moves and hides along with it.
        auto& marker = Child(tab->gameObject(), "Selected", {0, 0}, {200, 180});
        marker.AddComponent<ui::Image>();
        // Markers start hidden because this builder turns no tab on; showing the right one is left
        // to the scene component.
        marker.SetActive(false);
        // Toggles and TabSelectables grow together, so the same index gives a tab and its marker.
        // Keep both pushes in the loop.
        w.TabSelectables.push_back(&marker);
    }
    // Six rows of 200 with five gaps of 10 take 1250 of the 1400 units; a seventh would need 1460.
    w.ContentsParent = &RowGrid(Child(root, "Contents", {0, 0}, {1000, 1400}), {1000, 200}, {0, 10}).transform();
    w.ShopItemListRow = Load(ShopItemListRowPath);
    w.UserItemListRow = Load(Content::Shell::Panels::UserItemListRowPath);
    w.MenuContentsParent = &Child(root, "Menu", {0, 0}, {1080, 1920}).transform();
    root.AddComponent<Sh::ShopItemScene>()->SetWidgets(w);
}

}  // namespace

void Register(engine::Engine& engine) {
    engine.Resources().RegisterTemplate(ShopItemListRowPath, ShopItemListRow);
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_ShopItem), ShopItemScene);
}

}  // namespace Content::Shop::ShopItem
