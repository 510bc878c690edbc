/*
 * Builds the costume shop: a scene with a character picker, seven type tabs and a costume grid,
 * plus the templates for a costume row and its detail panel. Register files the builders; the
 * scene builder later loads the templates by path and gives them to the scene component. The
 * picker's row comes from the club content, which must be registered before this scene is built.
 * The scene's root stays inactive while it is put together, because the picker's fields and the
 * scene's widgets are set after their components are added.
 */
#include "content/shop/ShopDress.h"

#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/kit/Layout.h"
#include "game/club/characters/CharacterSelecterList.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shop/shops/ShopDressDetail.h"
#include "game/shop/shops/ShopDressListRow.h"
#include "game/shop/shops/ShopDressScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace Content::Shop::ShopDress {

namespace {

using namespace Content::Shell::Layout;
namespace Sh = Selvora::Scripts::Shop;
namespace Ui = Selvora::Scripts::Ui;

const engine::Template* Load(const char* path) { return engine::Resources::Current().Load(path); }

// Makes a picture that never catches taps, for the row's icon and for the detail panel's costume.
ui::RawImage* Thumbnail(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    // Shown over the row's button, which takes the tap.
    auto* image = Child(parent, name, position, size).AddComponent<ui::RawImage>();
    image->SetRaycastTarget(false);
    return image;
}
// Makes a 60 by 60 image and returns its object rather than the image, so the owner can show or
// hide the whole mark.
engine::GameObject& Mark(engine::GameObject& parent, const char* name, engine::Vector2 position) {
    auto& mark = Child(parent, name, position, {60, 60});
    mark.AddComponent<ui::Image>();
    return mark;
}

void ShopDressListRow(engine::GameObject& root) {
    // Equal to the cell of the scene's DressContents grid; keep the two sizes in step.
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 380});
    root.AddComponent<ui::Image>();
    Ui::ShopDressListRow::Widgets w;
    w.BtnContents = Button(root, "ContentsButton", {0, 40}, {280, 280});
    // Centred on the button and 20 units smaller each way, so 10 units of the button show around
    // it.
    w.ImgIcon = Thumbnail(root, "Icon", {0, 40}, {260, 260});
    // Sits in the upper right corner of the larger button. It is created later and so lies above
    // it, which lets a tap there reach the detail button.
    w.BtnDetail = Button(root, "DetailButton", {110, 150}, {60, 60});
    w.TxtContents = Label(root, "Contents", {0, -130}, {280, 50});
    w.ImgSelected = &Mark(root, "Selected", {-110, 150});
    // The coin and dia marks share one spot and both start active, so the code that fills the row
    // has to leave just one showing.
    w.ImgCoin = &Mark(root, "Coin", {-100, -170});
    w.ImgDia = &Mark(root, "Dia", {-100, -170});
    w.TxtValue = Label(root, "Value", {40, -170}, {200, 50});
    w.IsPurchased = &Mark(root, "Purchased", {110, -60});
    root.AddComponent<Ui::ShopDressListRow>()->SetWidgets(w);
}

void ShopDressDetail(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({960, 1300});
    root.AddComponent<ui::Image>();
    Sh::ShopDressDetail::Widgets w;
    w.TxtTitle = Label(root, "Title", {0, 560});
    w.CostumeIcon = Thumbnail(root, "Costume", {0, 250}, {500, 500});
    w.TxtCharmValue = Label(root, "CharmValue", {200, -60}, {300, 70});
    w.TxtCoinValue = Label(root, "CoinValue", {200, -140}, {300, 70});
    w.TxtCategoryValue = Label(root, "CategoryValue", {200, -220}, {300, 70});
    w.TxtDiscription = Label(root, "Discription", {0, -340}, {860, 120});
    // As in the row, the two currency icons lie on the same spot, beside the coin value at the
    // same height.
    w.DiaIcon = &Mark(root, "DiaIcon", {0, -140});
    w.MoneyIcon = &Mark(root, "MoneyIcon", {0, -140});
    auto* detail = root.AddComponent<Sh::ShopDressDetail>();
    detail->SetWidgets(w);
    detail->SetCloseButton(Button(root, "CloseButton", {-220, -520}));
    detail->SetEnterButton(Button(root, "EnterButton", {220, -520}));
}

// The picker across the top, the seven type tabs (the set tab on), the costumes beneath.
void ShopDressScene(engine::Scene) {
    auto& root = engine::GameObject::Create("ShopDressScene");
    CameraCanvas(root, 0);
    root.SetActive(false);  // wired whole before anything wakes
    auto& pickerObject = Child(root, "CharacterSelecterList", {0, 650}, {1000, 400});
    auto* picker = pickerObject.AddComponent<Ui::CharacterSelecterList>();
    // Six to a line, each row's middle clear of its neighbours.
    auto& characters = RowGrid(Child(pickerObject, "Characters", {0, 0}, {1000, 400}), {160, 400}, {5, 0});
    // Rows go under the grid just made: six cells of 160 with five gaps of 5 take 985 of its 1000
    // units, while a seventh would need 1150.
    picker->_contentsParent = &characters.transform();
    // The template is registered by the club content, so its path comes from there.
    picker->_characterRow = Load(Content::Club::CharacterRowPath);
    picker->_isTabSelectable = true;

    Sh::ShopDressScene::Widgets w;
    w.CharacterSelecterList = picker;
    auto* group = root.AddComponent<ui::ToggleGroup>();
    const char* tabs[] = {"SetTab", "TopsTab", "BottomsTab", "ShoesTab", "AccessoryTab", "SkinTab", "OthersTab"};
    for (int i = 0; i < 7; ++i) {
        // The tabs run from x -450 to 450 in steps of 150, with the fourth, ShoesTab, at 0.
        // TypeTabs keeps the order of the names, so a tab's index stands for its type; add or move
        // names with that in mind.
        auto* tab = Toggle(root, tabs[i], {-450.0f + 150.0f * i, 380}, group);
        // Turns the first tab on without calling its listeners, so building the scene does not
        // count as a change of tab.
        if (i == 0) tab->SetIsOnWithoutNotify(true);
        w.TypeTabs.push_back(tab);
    }
    // Three cells of 300 with two gaps of 30 take 960 of the 1000 units, so a line holds three
    // costumes; a fourth would need 1290.
    w.DressContents = &RowGrid(Child(root, "DressContents", {0, -300}, {1000, 1000}), {300, 380}, {30, 20}).transform();
    w.ShopDressListRowTemplate = Load(ShopDressListRowPath);
    w.MenuCanvas = &Child(root, "Menu", {0, 0}, {1080, 1920}).transform();
    w.ShopDressDetailTemplate = Load(ShopDressDetailPath);
    root.AddComponent<Sh::ShopDressScene>()->SetWidgets(w);
    // The components wake here, with their fields and widgets already in place. A return added
    // above this line would leave the whole scene inactive.
    root.SetActive(true);
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(ShopDressListRowPath, ShopDressListRow);
    resources.RegisterTemplate(ShopDressDetailPath, ShopDressDetail);
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_ShopDress), ShopDressScene);
}

}  // namespace Content::Shop::ShopDress
