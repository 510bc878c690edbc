/*
 * Builds the dress-up screen: a character picker, costume tabs, a grid of costume rows and a model
 * that turns under the player's swipes. The scene builder creates the canvas and the model as two
 * separate roots, connects the parts by pointer and hands them to the scene component last. The
 * costume row template is loaded by path while the scene is built, and so is the character row,
 * which Register in Club.cpp provides.
 */
#include "content/club/DressUp.h"

#include <string>

#include "content/club/Club.h"
#include "content/kit/Layout.h"
#include "game/club/characters/CharacterSelecterList.h"
#include "game/club/dressup/DressAvatarRow.h"
#include "game/club/dressup/DressUpScene.h"
#include "game/club/dressup/RotateBySwipe.h"
#include "game/kit/dressup/Dressup.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shop/shops/ShopDressListRow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace Content::Club {

namespace {

using namespace Content::Shell::Layout;
using S = SceneInfo::SceneEnum;
namespace Ui = Selvora::Scripts::Ui;
namespace Scene = Selvora::Scripts::Scene;

const engine::Template* LoadDressUp(const char* path) { return engine::Resources::Current().Load(path); }

// The shop's costume row, reached by the screen through its face. No owned mark: the shop row
// switches its button off under one, and every costume listed here is owned.
void DressListRow(engine::GameObject& root) {
    // Must equal the cell size of the "Contents" grid in DressUp, which is also 300 by 360.
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 360});
    Ui::ShopDressListRow::Widgets w;
    w.BtnContents = Button(root, "SelectButton", {0, 0}, {300, 360});
    w.ImgIcon = Child(root, "Icon", {0, 30}, {260, 260}).AddComponent<ui::RawImage>();
    w.ImgIcon->SetRaycastTarget(false);  // over the button: the tap is the button's
    w.TxtContents = Label(root, "Name", {0, -150}, {280, 60});
    auto& selected = Child(root, "Selected", {0, 0}, {300, 360});
    // The mark starts hidden, so a row looks unselected until its component shows it.
    selected.SetActive(false);
    w.ImgSelected = &selected;
    root.AddComponent<Ui::ShopDressListRow>()->SetWidgets(w);
}

void DressAvatarRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 300});
    root.AddComponent<Ui::DressAvatarRow>()->SetWidgets(
        Child(root, "Avatar", {0, 0}, {280, 280}).AddComponent<ui::RawImage>());
}

void DressUp(engine::Scene) {
    auto& root = engine::GameObject::Create("DressUpScene");
    CameraCanvas(root, 0);
    // The model is a root of its own and not a child of the canvas, so screen layout does not
    // touch it. It has to exist before the swipe area, which stores its address.
    auto& model = engine::GameObject::Create("Dressup");
    Scene::DressUpScene::Widgets w;
    w.Coordinate = model.AddComponent<Selvora::Scripts::Dressup::Dressup>();

    auto& area = Child(root, "RotateArea", {0, 300}, {1080, 900});
    area.AddComponent<Ui::RotateBySwipe>()->rotateObject = &model;

    auto& characters = Child(root, "Characters", {0, 820}, {1080, 200});
    // The picker takes its parts through public fields, not through SetWidgets, so a field
    // forgotten here goes unnoticed by the compiler.
    auto* picker = characters.AddComponent<Ui::CharacterSelecterList>();
    auto& rows = Child(characters, "Rows", {0, 0}, {1080, 200});
    auto* rowGrid = rows.AddComponent<ui::GridLayoutGroup>();
    // Six cells of 160 take 960 of the 1080 width; a seventh would need 1120 and goes to the next
    // line.
    rowGrid->SetCellSize({160, 200});
    picker->_contentsParent = &rows.transform();
    picker->_characterRow = LoadDressUp(CharacterRowPath);
    picker->_isTabSelectable = true;
    w.CharacterSelecterList = picker;

    auto& tabs = Child(root, "Tabs", {0, -150}, {1080, 120});
    auto* group = tabs.AddComponent<ui::ToggleGroup>();
    const char* names[] = {"Set", "Tops", "Bottoms", "Shoes", "Accessory"};
    // The tabs stand at x = -430, -215, 0, 215 and 430, and TypeTabs keeps the order of the names,
    // so index 0 is "Set". That tab is turned on without notifying, because the scene component
    // that would react does not exist yet.
    for (int i = 0; i < 5; ++i) {
        auto* tab = Toggle(tabs, std::string(names[i]) + "Tab", {-430.0f + 215.0f * static_cast<float>(i), 0}, group);
        if (i == 0) tab->SetIsOnWithoutNotify(true);
        w.TypeTabs.push_back(tab);
    }
    auto& contents = Child(root, "Contents", {0, -500}, {1000, 560});
    auto* grid = contents.AddComponent<ui::GridLayoutGroup>();
    // Three columns take 3 * 300 + 2 * 30 = 960 of the 1000 width.
    grid->SetCellSize({300, 360});
    grid->SetSpacing({30, 30});
    w.DressContents = &contents.transform();
    w.DressListRow = LoadDressUp(DressListRowPath);
    // Above the footer, which draws over the scene.
    w.BtnDone = Button(root, "DoneButton", {380, -730}, {240, 100});
    root.AddComponent<Scene::DressUpScene>()->SetWidgets(w);
}

}  // namespace

// Called at the end of RegisterCharacters. It registers only this screen's own templates; the
// picker's row has to come from Register.
void RegisterDressUp(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(DressListRowPath, DressListRow);
    resources.RegisterTemplate(DressAvatarRowPath, DressAvatarRow);
    engine.Scenes().Register(SceneInfo::SceneName(S::Selvora_Scenes_DressUp), DressUp);
}

}  // namespace Content::Club
