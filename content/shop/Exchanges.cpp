/*
 * Builds the two exchange scenes, the list of shops and the lines of one shop, with the rows and
 * confirmation panel they use. Register files the builders under paths and scene names, and the
 * scene builders later load the row and panel templates by those paths. What a scene component
 * receives is therefore a mix of live widgets, parents to put rows and panels under, and templates
 * to make them from. The terms panel and the item description row belong to other content, which
 * must be registered before these screens are built.
 */
#include "content/shop/Exchanges.h"

#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "content/shell/title/Title.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shop/exchange/ExchangeDetailRow.h"
#include "game/shop/exchange/ExchangeDeteilPanel.h"
#include "game/shop/exchange/ExchangeItemRow.h"
#include "game/shop/exchange/ExchangeItemScene.h"
#include "game/shop/exchange/ExchangeListRow.h"
#include "game/shop/exchange/ExchangeScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Content::Shop::Exchanges {

namespace {

using namespace Content::Shell::Layout;
namespace Ex = Selvora::Scripts::Exchange;

// Looks the template up when a builder runs, not at registration, so the order of the Register
// calls does not matter as long as they all come before the first build.
const engine::Template* Load(const char* path) { return engine::Resources::Current().Load(path); }

// Shares its name with the component it attaches: plain ExchangeListRow is this builder,
// Ex::ExchangeListRow the component. The other builders here follow the same pattern. The size of
// 1000 by 300 has to match the grid cell that ExchangeScene sets for its rows.
void ExchangeListRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 300});
    root.AddComponent<Ex::ExchangeListRow>()->SetWidgets(Picture(root, "Icon", {0, 0}, {1000, 300}),
                                                         Button(root, "ExchangeButton", {0, 0}, {1000, 300}));
}

void ExchangeItemRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 200});
    root.AddComponent<ui::Image>();
    Ex::ExchangeItemRow::Widgets w;
    w.ImgIcon = Picture(root, "Icon", {-400, 0});
    // The portrait is handed over twice, as an object and as its image, so the row can hide it
    // whole as well as change its picture.
    auto& chara = Child(root, "Chara", {-260, 0}, {120, 120});
    w.ObjChara = &chara;
    w.ImgChara = chara.AddComponent<ui::Image>();
    w.TxtName = Label(root, "Name", {0, 40}, {500, 80});
    // Measured from their centres, the coin icon ends at x -30, where the price label begins: -60
    // plus 30, and 100 minus 130. Move or resize the two together.
    w.ExIcon = Picture(root, "ExIcon", {-60, -50}, {60, 60});
    w.TxtPrice = Label(root, "Price", {100, -50}, {260, 60});
    w.BtnExchange = Button(root, "ExchangeButton", {370, 0}, {220, 120});
    w.ObjAcquired = &Child(root, "Acquired", {-400, 60}, {120, 40});
    root.AddComponent<Ex::ExchangeItemRow>()->SetWidgets(w);
}

// Also used by the gacha's prize detail through its path. The width of 880 equals that of the
// Details area in both panels, so the three belong together.
void ExchangeDetailRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({880, 100});
    // C++ does not fix which of these two arguments is evaluated first, so icon and title may be
    // created in either order. They do not overlap, so it makes no difference on screen.
    root.AddComponent<Ex::ExchangeDetailRow>()->SetWidgets(Picture(root, "Icon", {-380, 0}, {80, 80}),
                                                           Label(root, "Title", {60, 0}, {700, 80}));
}

void ExchangeDeteilPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 1400});
    root.AddComponent<ui::Image>();
    Ex::ExchangeDeteilPanel::Widgets w;
    w.TxtMessage = Label(root, "Message", {0, 620}, {820, 80});
    w.ImgItem = Picture(root, "Item", {-250, 380}, {240, 240});
    w.ImgChara = Picture(root, "Chara", {-120, 280}, {120, 120});
    w.TxtExValue = Label(root, "ExValue", {200, 440}, {360, 80});
    w.TxtName = Label(root, "Name", {200, 360}, {360, 80});
    w.TxtCategory = Label(root, "Category", {200, 280}, {360, 80});
    w.ExchangeDetailParent = &Child(root, "Details", {0, -20}, {880, 480}).transform();
    // Two kinds of row, the detail lines and the item description, are meant for the one Details
    // parent.
    w.ExchangeDetailRow = Load(ExchangeDetailRowPath);
    w.ItemDescriptionRow = Load(Content::Shell::Panels::ItemDescriptionRowPath);
    // Balance before and after the exchange, as two matching pairs. The next pair is the previous
    // one moved right by 420: -330 becomes 90 and -160 becomes 260.
    w.ImgPrevEx = Picture(root, "PrevEx", {-330, -380}, {60, 60});
    w.TxtPrevValue = Label(root, "PrevValue", {-160, -380}, {260, 80});
    w.ImgNextEx = Picture(root, "NextEx", {90, -380}, {60, 60});
    w.TxtNextValue = Label(root, "NextValue", {260, -380}, {260, 80});
    w.BtnNo = Button(root, "NoButton", {-220, -600});
    w.BtnYes = Button(root, "YesButton", {220, -600});
    root.AddComponent<Ex::ExchangeDeteilPanel>()->SetWidgets(w);
}

void ExchangeScene(engine::Scene) {
    auto& root = engine::GameObject::Create("ExchangeScene");
    CameraCanvas(root, 0);
    Ex::ExchangeScene::Widgets w;
    // The cell size repeats the size set in the row's builder; change both or the rows will not
    // fit their cells.
    w.ContentsParent = &RowGrid(Child(root, "Contents", {0, 100}, {1000, 1300}), {1000, 300}).transform();
    w.ExchangeListRow = Load(ExchangeListRowPath);
    w.PrecautionButton = Button(root, "PrecautionButton", {0, -700});
    w.TermPanel = Load(Content::Shell::Title::TermsPanelPath);
    // Created after the other children, so panels opened under it lie over the list and the
    // precaution button.
    w.ContentsMenuParent = &Child(root, "Menu", {0, 0}, {1080, 1920}).transform();
    root.AddComponent<Ex::ExchangeScene>()->SetWidgets(w);
}

void ExchangeItemScene(engine::Scene) {
    auto& root = engine::GameObject::Create("ExchangeItemScene");
    CameraCanvas(root, 0);
    Ex::ExchangeItemScene::Widgets w;
    w.Banner = Picture(root, "Banner", {0, 760}, {1000, 240});
    w.UserExIcon = Picture(root, "UserExIcon", {-200, 600}, {80, 80});
    w.UserExValue = Label(root, "UserExValue", {60, 600}, {400, 80});
    // A cell is 200 high here, not 300 as in the shop list, to match ExchangeItemRow.
    w.ContentsParent = &RowGrid(Child(root, "Contents", {0, -100}, {1000, 1300}), {1000, 200}, {0, 10}).transform();
    w.ExchangeItemRow = Load(ExchangeItemRowPath);
    w.ContentsMenuParent = &Child(root, "Menu", {0, 0}, {1080, 1920}).transform();
    // Passed as a template, so the panel does not exist until the scene component makes one under
    // the Menu parent.
    w.ExchangeDeteilPanel = Load(ExchangeDeteilPanelPath);
    root.AddComponent<Ex::ExchangeItemScene>()->SetWidgets(w);
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    // Sprites are listed by name, so a new shop picture has to be added here as well.
    resources.RegisterSpriteAtlas("Sprites/Exchanges", {"exchange_001", "exchange_002"});
    resources.RegisterTemplate(ExchangeListRowPath, ExchangeListRow);
    resources.RegisterTemplate(ExchangeItemRowPath, ExchangeItemRow);
    resources.RegisterTemplate(ExchangeDetailRowPath, ExchangeDetailRow);
    resources.RegisterTemplate(ExchangeDeteilPanelPath, ExchangeDeteilPanel);
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Exchange), ExchangeScene);
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_ExchangeItem),
                             ExchangeItemScene);
}

}  // namespace Content::Shop::Exchanges
