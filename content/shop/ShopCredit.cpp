/*
 * Builds the dia shop in code: one scene function and four template builders create child widgets,
 * then pass pointers to them to the game component on the root. Register files these functions
 * under their paths and the scene's name. The scene and the history panel load templates back by
 * path while they are being built, so Register must have run by then, and so must whatever
 * registers the title's terms panel. In this namespace a bare name such as ShopCreditScene is the
 * builder function, while the Sh:: name is the component it sets up.
 */
#include "content/shop/ShopCredit.h"

#include <vector>

#include "content/kit/Layout.h"
#include "content/shell/title/Title.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shop/shops/ShopAgeVerificationPanel.h"
#include "game/shop/shops/ShopCreditHistoriesPanel.h"
#include "game/shop/shops/ShopCreditHistoriesRow.h"
#include "game/shop/shops/ShopCreditListRow.h"
#include "game/shop/shops/ShopCreditScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace Content::Shop::ShopCredit {

namespace {

using namespace Content::Shell::Layout;
namespace Sh = Selvora::Scripts::Shop;

// Looks the path up in the engine's current resources at the moment of the call, so the builders
// use it and Register does not.
const engine::Template* Load(const char* path) { return engine::Resources::Current().Load(path); }

// Eight packs fit the list, above the footer.
void ShopCreditListRow(engine::GameObject& root) {
    // The size equals the cell of the grid in ShopCreditScene, 1000 by 150, so change the two
    // together.
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 150});
    root.AddComponent<ui::Image>();
    Sh::ShopCreditListRow::Widgets w;
    w.ImgIcon = Picture(root, "Icon", {-400, 0});
    w.TxtName = Label(root, "Name", {-60, 40}, {400, 80});
    w.FreeDiaText = Label(root, "FreeDia", {-60, -50}, {400, 60});
    w.TxtPrice = Label(root, "Price", {200, 0}, {200, 80});
    w.BtnBuy = Button(root, "BuyButton", {380, 0}, {200, 120});
    // The struct is handed over once its five pointers are set; a widget added to the row needs
    // its pointer stored above this line.
    root.AddComponent<Sh::ShopCreditListRow>()->SetWidgets(w);
}

// Three brackets, none on: the player picks one.
void ShopAgeVerificationPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 1000});
    root.AddComponent<ui::Image>();
    Label(root, "Message", {0, 400}, {820, 80});
    auto* group = root.AddComponent<ui::ToggleGroup>();
    // Lets the group stand with no bracket on, so code that reads the toggles has to allow for
    // none being chosen.
    group->SetAllowSwitchOff(true);
    std::vector<ui::Toggle*> toggles;
    const char* names[] = {"Under16", "Under20", "Adult"};
    // The steps of 150 put the toggles at y 200, 50 and -100. The vector keeps the order of names,
    // so index 0 is Under16 and index 2 is Adult; reordering names changes what an index means to
    // the panel.
    for (int i = 0; i < 3; ++i) toggles.push_back(Toggle(root, names[i], {0, 200.0f - 150.0f * i}, group));
    auto* panel = root.AddComponent<Sh::ShopAgeVerificationPanel>();
    panel->SetToggles(toggles);
    panel->SetCloseButton(Button(root, "CloseButton", {-220, -400}));
    panel->SetEnterButton(Button(root, "EnterButton", {220, -400}));
}

void ShopCreditHistoriesRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({860, 160});
    Sh::ShopCreditHistoriesRow::Widgets w;
    // The background is kept in the widget set, unlike the pack row's, so the row component can
    // reach it.
    w.ImgBackground = root.AddComponent<ui::Image>();
    w.TxtName = Label(root, "Name", {-230, 40}, {380, 60});
    w.TxtDetail = Label(root, "Detail", {-230, -20}, {380, 100});
    w.TxtCreditValues = Label(root, "CreditValues", {230, 0}, {380, 120});
    root.AddComponent<Sh::ShopCreditHistoriesRow>()->SetWidgets(w);
}

// The page's rows above, the page buttons and label beneath them.
void ShopCreditHistoriesPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({960, 1500});
    root.AddComponent<ui::Image>();
    Sh::ShopCreditHistoriesPanel::Widgets w;
    // An empty parent for the rows. At 160 units each, six rows without gaps take 960 of its 1100
    // units and a seventh would need 1120, which bounds a page's length.
    w.ContentsParent = &Child(root, "Contents", {0, 100}, {880, 1100}).transform();
    // The panel gets the row's template, not a row; none is created while the panel is built.
    w.ShopCreditHistoriesRowTemplate = Load(ShopCreditHistoriesRowPath);
    w.BtnPrev = Button(root, "PrevButton", {-300, -540}, {200, 100});
    w.TxtPage = Label(root, "Page", {0, -540}, {300, 80});
    w.BtnNext = Button(root, "NextButton", {300, -540}, {200, 100});
    auto* panel = root.AddComponent<Sh::ShopCreditHistoriesPanel>();
    panel->SetWidgets(w);
    panel->SetCloseButton(Button(root, "CloseButton", {0, -680}));
    panel->SetEnterButton(Button(root, "EnterButton", {220, -680}));
}

void ShopCreditScene(engine::Scene) {
    auto& root = engine::GameObject::Create("ShopCreditScene");
    CameraCanvas(root, 0);
    Sh::ShopCreditScene::Widgets w;
    w.BtnActOnSettlement = Button(root, "SettlementButton", {-330, -750}, {300, 100});
    w.BtnSpecified = Button(root, "SpecifiedButton", {0, -750}, {300, 100});
    w.BtnHistories = Button(root, "HistoriesButton", {330, -750}, {300, 100});
    // A full-screen child with nothing in it, given to the scene component as a parent separate
    // from the list, so the grid below does not lay out what is put here.
    w.ContentsMenuParent = &Child(root, "Menu", {0, 0}, {1080, 1920}).transform();
    w.TermPanel = Load(Content::Shell::Title::TermsPanelPath);
    w.ShopCreditHistoriesPanel = Load(ShopCreditHistoriesPanelPath);
    w.ShopAgeVerificationPanel = Load(ShopAgeVerificationPanelPath);
    // Eight rows of 150 with seven gaps of 10 take 1270 of the 1300 units; a ninth would need
    // 1430.
    w.ListContent = &RowGrid(Child(root, "Contents", {0, 100}, {1000, 1300}), {1000, 150}, {0, 10}).transform();
    w.ShopItemTemplate = Load(ShopCreditListRowPath);
    root.AddComponent<Sh::ShopCreditScene>()->SetWidgets(w);
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    // The sprite names are strings with a leading zero, so "1" is not the same name as "01".
    resources.RegisterSpriteAtlas("Sprites/Dias", {"01", "02", "03", "04", "05", "06", "07", "08"});
    resources.RegisterTemplate(ShopCreditListRowPath, ShopCreditListRow);
    resources.RegisterTemplate(ShopAgeVerificationPanelPath, ShopAgeVerificationPanel);
    resources.RegisterTemplate(ShopCreditHistoriesRowPath, ShopCreditHistoriesRow);
    resources.RegisterTemplate(ShopCreditHistoriesPanelPath, ShopCreditHistoriesPanel);
    // The name comes from the SceneInfo enum and not from a literal, so the registration follows
    // the name that SceneInfo gives this scene.
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_ShopCredit), ShopCreditScene);
}

}  // namespace Content::Shop::ShopCredit
