/*
 * Builds the shop's entrance scene and two simple shops that share one row builder and one scene
 * builder. The entrance makes its buttons from a small table that ties each to a move function and
 * a caption field, then adds a fifth button for the costume shop. The simple shops load a row
 * template by path and place copies of it at fixed heights. Register has to run before those
 * scenes are built, or they find no template and stay empty.
 */
#include "content/shop/ShopHub.h"

#include "content/kit/Layout.h"
#include "game/kit/panels/MoveSceneButton.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shop/shops/ShopScene.h"
#include "game/shop/shops/ShopStaffScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Content::Shop::ShopHub {

namespace {

using namespace Content::Shell::Layout;
namespace Sh = Selvora::Scripts::Shop;
using S = SceneInfo::SceneEnum;

// Used by both placeholder scenes; the rows are not backed by any shop data here.
constexpr int SampleRows = 3;

// Relies on the button having a child named "Text" that carries a RichText. Both the hub and the
// placeholder row use it, so a change to the button's layout in the kit reaches them through this
// line.
ui::RichText* Caption(ui::Button* button) { return button->transform().Find("Text")->GetComponent<ui::RichText>(); }

// The four doors of the hub, each bound to its move.
void ShopHubScene(engine::Scene) {
    auto& root = engine::GameObject::Create("ShopScene");
    CameraCanvas(root, 0);
    root.AddComponent<Sh::ShopScene>();
    Sh::ShopList::Widgets w;
    // Ties a button to its move and its caption. The caption is a pointer to a member of Widgets,
    // which lets a single loop fill a different field for each door.
    struct Door {
        const char* name;
        void (*move)();
        ui::RichText* Sh::ShopList::Widgets::*caption;
    };
    // The moves are plain function pointers, so the listeners hold no pointer to the ShopScene
    // component added above.
    const Door doors[] = {{"CreditButton", &Sh::ShopScene::MoveToCredit, &Sh::ShopList::Widgets::TxtCredit},
                          {"ItemButton", &Sh::ShopScene::MoveToItem, &Sh::ShopList::Widgets::TxtItem},
                          {"StaffButton", &Sh::ShopScene::MoveToStaff, &Sh::ShopList::Widgets::TxtStaff},
                          {"PresentButton", &Sh::ShopScene::MoveToPresent, &Sh::ShopList::Widgets::TxtPresent}};
    float y = 500;
    for (const Door& door : doors) {
        auto* button = Button(root, door.name, {0, y}, {800, 200});
        button->onClick().AddListener(door.move);
        w.*door.caption = Caption(button);
        // The doors land at y 500, 250, 0 and -250. The loop leaves y at -500, which places the
        // costume button below; another door in the table pushes that button down by 250.
        y -= 250;
    }
    // The costume shop has no move of the hub's own: a scene-move button leads there.
    auto* dress = Button(root, "DressButton", {0, y}, {800, 200});
    dress->gameObject().AddComponent<Selvora::Scripts::Ui::MoveSceneButton>()->SetSceneEnum(S::Selvora_Scenes_ShopDress);
    // This caption is set here because the button is not in the table and ShopList gets no pointer
    // to it.
    Caption(dress)->SetText("Costumes");
    root.AddComponent<Sh::ShopList>()->SetWidgets(w);
}

// Works for a Row whose Widgets has TxtName, TxtPrice, BtnBuy and TxtBuy and which offers
// SetWidgets. Renaming one of these in a row class breaks the build here.
template <class Row>
void PlaceholderRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 200});
    root.AddComponent<ui::Image>();
    typename Row::Widgets w;
    w.TxtName = Label(root, "Name", {-200, 0}, {500, 80});
    w.TxtPrice = Label(root, "Price", {150, 0}, {200, 80});
    w.BtnBuy = Button(root, "BuyButton", {380, 0}, {200, 120});
    w.TxtBuy = Caption(w.BtnBuy);
    root.AddComponent<Row>()->SetWidgets(w);
}

void PlaceholderScene(const char* name, const char* rowPath) {
    auto& root = engine::GameObject::Create(name);
    CameraCanvas(root, 0);
    auto& contents = Child(root, "Contents", {0, 0}, {1000, 1400});
    const engine::Template* row = engine::Resources::Current().Load(rowPath);
    // Without a template the scene keeps its canvas and an empty Contents, with no rows and no log
    // message.
    if (row == nullptr) return;
    for (int i = 0; i < SampleRows; ++i) {
        auto& made = engine::Instantiate(*row, &contents.transform());
        // Contents has no layout group, so the rows are placed by hand at y 400, 150 and -100.
        // With a height of 200 each, that leaves gaps of 50.
        if (auto* rect = made.GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({0, 400.0f - 250.0f * i});
    }
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(ShopStaffListRowPath, PlaceholderRow<Sh::ShopStaffListRow>);
    resources.RegisterTemplate(ShopPresentListRowPath, PlaceholderRow<Sh::ShopPresentListRow>);
    auto& scenes = engine.Scenes();
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_Shop), ShopHubScene);
    // The scene builder's own signature takes a name and a row path, so a lambda without captures
    // supplies them and matches what the scene manager calls.
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_ShopStaff),
                    [](engine::Scene) { PlaceholderScene("ShopStaffScene", ShopStaffListRowPath); });
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_ShopPresent),
                    [](engine::Scene) { PlaceholderScene("ShopPresentScene", ShopPresentListRowPath); });
}

}  // namespace Content::Shop::ShopHub
