/*
 * Builds the home scene, its banner list and the reward video panel from code. Register only
 * enters the builders; BuildScene then creates the canvases and doors, gathers widgets and loaded
 * templates in one struct and passes it to HomeScene as its last step. The panel and the banner
 * list reach the scene as templates, not as finished objects. The login popups come from the login
 * part, whose templates have to be registered before this scene is built.
 */
#include "content/shell/home/Home.h"

#include <utility>


#include "content/kit/Layout.h"
#include "platform/ui/graphics/Image.h"
#include "content/shell/login/LoginBonus.h"
#include "game/kit/dressup/Dressup.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shell/home/HomeScene.h"
#include "game/kit/reward/RewardVideoButton.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "game/kit/panels/MoveSceneButton.h"
#include "game/kit/panels/PageScrollRect.h"
#include "game/shop/banner/BannerList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Content::Shell::Home {

namespace {
using Selvora::Scripts::Scene::HomeScene;
using Selvora::Scripts::Shop::BannerList;
using Selvora::Scripts::Shop::BannerListRow;
using Selvora::Scripts::Shop::DotRow;
using Selvora::Scripts::Ui::ItemRewardVideoPanel;
using Selvora::Scripts::Ui::RewardVideoButton;

inline constexpr engine::Vector2 BannerSize{1000, 300};

void BuildItemRewardVideoPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 900});
    auto* close = Layout::Button(root, "CloseButton", {-220, -350});
    auto* watchButton = Layout::Button(root, "WatchButton", {220, -350});
    // The reward component sits on the button's own object and needs the button handed to it. The
    // panel receives this component for watching, but the plain button for closing.
    auto* watch = watchButton->gameObject().AddComponent<RewardVideoButton>();
    watch->SetButton(watchButton);
    auto* panel = root.AddComponent<ItemRewardVideoPanel>();
    panel->SetWidgets(close, watch, Layout::Label(root, "Message", {0, 300}, {820, 200}));
    // The panel takes its widgets in two calls: the buttons and message first, then the three that
    // show the item.
    panel->SetItemWidgets(Layout::Picture(root, "ItemIcon", {0, 60}), Layout::Label(root, "ItemName", {0, -100}),
                          Layout::Label(root, "ItemValue", {0, -180}));
}

void BuildBannerListRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta(BannerSize);
    auto* image = root.AddComponent<ui::Image>();
    // The button has the banner's full size, so a press anywhere on the image reaches it.
    root.AddComponent<BannerListRow>()->SetWidgets(image, Layout::Button(root, "BannerButton", {0, 0}, BannerSize));
}

void BuildDotRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({40, 40});
    // Both states lie on the same spot with the same size, and DotRow gets both objects, so
    // switching between them does not shift the dot.
    auto& off = Layout::Child(root, "Off", {0, 0}, {40, 40});
    auto& on = Layout::Child(root, "On", {0, 0}, {40, 40});
    root.AddComponent<DotRow>()->SetWidgets(&off, &on);
}

// The list is 400 high and so reaches from 200 to -200. The view, 300 high around 50, takes 200 to
// -100, and the dots, 40 high around -150, take -130 to -170, which leaves 30 between them.
void BuildBannerList(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({BannerSize.x, 400});
    auto& view = Layout::Child(root, "PageView", {0, 50}, BannerSize);
    // No width of its own: the pages are not held inside the view's limits.
    auto& contents = Layout::Child(view, "Contents", {0, 0}, {0, BannerSize.y});
    auto* contentRect = contents.GetComponent<ui::RectTransform>();
    // Pivot and anchors sit on the view's left edge, halfway up. The width starts at 0, and with
    // the pivot at x 0 it grows to the right only, so the left end stays put as pages are added.
    contentRect->SetPivot({0, 0.5f});
    contentRect->SetAnchorMin({0, 0.5f});
    contentRect->SetAnchorMax({0, 0.5f});
    contents.AddComponent<ui::GridLayoutGroup>()->SetCellSize(BannerSize);
    // The pager reads its page width from the grid when it wakes.
    view.SetActive(false);
    auto* pager = view.AddComponent<Selvora::Scripts::Ui::PageScrollRect>();
    pager->SetContent(contentRect);
    pager->SetVertical(false);
    // Switching the view on wakes the pager, so its content and direction have to be set before
    // this line, and the grid has to have its cell size.
    view.SetActive(true);
    auto& dots = Layout::Child(root, "Dots", {0, -150}, {BannerSize.x, 40});
    auto& resources = engine::Resources::Current();
    // The list gets the row and dot templates along with the parents for them; no banner or dot is
    // created here.
    root.AddComponent<BannerList>()->SetWidgets(&contents.transform(), resources.Load(BannerListRowPath),
                                                &dots.transform(), resources.Load(DotRowPath));
}

void BuildScene(engine::Scene) {
    auto& canvas = engine::GameObject::Create("HomeCanvas");
    Layout::CameraCanvas(canvas, 0);
    auto& ui = Layout::Child(canvas, "UiCanvas", {0, 500}, {1080, 600});
    auto& menu = engine::GameObject::Create("MenuCanvas");
    Layout::CameraCanvas(menu, 10);
    auto& model = engine::GameObject::Create("Dressup");
    auto& bonus = engine::GameObject::Create("LoginBonusController");
    HomeScene::Widgets widgets;
    widgets.MenuCanvas = &menu.transform();
    // Loads the four login popups through the current resources and leaves the controller on the
    // object made above.
    widgets.LoginBonusController = &Login::AddLoginBonusController(bonus);
    widgets.BtnNotice = Layout::Button(canvas, "NoticeButton", {-380, 700}, {240, 120});
    // No screen of the game moves to the present box, the missions or the messages: home's doors
    // lead there, down its right edge above the footer.
    const std::pair<const char*, SceneInfo::SceneEnum> doors[] = {
        {"PresentButton", SceneInfo::SceneEnum::Selvora_Scenes_Present},
        {"MissionButton", SceneInfo::SceneEnum::Selvora_Scenes_Mission},
        {"MessageButton", SceneInfo::SceneEnum::Selvora_Scenes_Message},
    };
    // The doors stand at -200, -370 and -540. Each is 140 high, so the step of 170 leaves a gap of
    // 30; a fourth entry in the table would land at -710 with no other change.
    float doorY = -200;
    for (const auto& [name, scene] : doors) {
        auto* door = Layout::Button(canvas, name, {420, doorY}, {200, 140});
        door->gameObject().AddComponent<Selvora::Scripts::Ui::MoveSceneButton>()->SetSceneEnum(scene);
        doorY -= 170;
    }
    // Loaded only as a template, like the banner list below.
    widgets.ItemRewardVideoPanel = engine::Resources::Current().Load(ItemRewardVideoPanelPath);
    widgets.UiCanvas = &ui.transform();
    widgets.BannerList = engine::Resources::Current().Load(BannerListPath);
    widgets.Dressup = model.AddComponent<Selvora::Scripts::Dressup::Dressup>();
    // Comes last because the struct has to be complete when it is passed on.
    engine::GameObject::Create("HomeScene").AddComponent<HomeScene>()->SetWidgets(widgets);
}
}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(ItemRewardVideoPanelPath, &BuildItemRewardVideoPanel);
    resources.RegisterTemplate(BannerListRowPath, &BuildBannerListRow);
    resources.RegisterTemplate(DotRowPath, &BuildDotRow);
    resources.RegisterTemplate(BannerListPath, &BuildBannerList);
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Home), &BuildScene);
}

}  // namespace Content::Shell::Home
