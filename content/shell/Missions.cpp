/*
 * Builds the mission scene and its row templates in code: each builder puts child widgets under a
 * root and hands them to a game component through SetWidgets. Register ties the builders to
 * resource paths, and one builder reaches another template only by loading its path, so that path
 * has to be registered before the builder runs. The scene loads the order mission row, which in
 * turn loads the reward row.
 */
#include "content/shell/Missions.h"

#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shell/mission/MissionScene.h"
#include "game/shell/mission/OrderMissionRows.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/graphics/RichText.h"

namespace Content::Shell::Missions {

namespace {

using namespace Layout;
namespace Ui = Selvora::Scripts::Ui;

// Ten rows (the most the list shows) fit the list's height, above the footer.
inline constexpr engine::Vector2 MissionRowSize{1000, 150};

// Title and rewards share the row's height of 150 without touching: the title at 35 with height 60
// covers 5 to 65, the rewards at -35 with height 70 cover -70 to 0. The button, 240 wide around x
// 350, ends at 470, inside the half width of 500.
void OrderMissionRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta(MissionRowSize);
    root.AddComponent<ui::Image>();
    Ui::OrderMissionRow::Widgets w;
    w.TxtTitle = Label(root, "Title", {-150, 35}, {660, 60});
    w.ContentsParent = &Child(root, "Rewards", {-150, -35}, {660, 70}).transform();
    w.BtnReceipt = Button(root, Selvora::Scripts::ObjectNames::ReceiptButton, {350, 0}, {240, 120});
    // Made after the button and as large as the row, so it covers the whole row while it is shown.
    // The component gets the object, not the image on it.
    w.FrameCover = &Child(root, "Cover", {0, 0}, MissionRowSize);
    w.FrameCover->AddComponent<ui::Image>();
    w.OrderMissionRewardRow = engine::Resources::Current().Load(OrderMissionRewardRowPath);
    root.AddComponent<Ui::OrderMissionRow>()->SetWidgets(w);
}

void OrderMissionRewardRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({300, 140});
    root.AddComponent<Ui::OrderMissionRewardRow>()->SetWidgets(Picture(root, "Icon", {-90, 0}, {120, 120}),
                                                               Label(root, "Value", {70, 0}, {180, 80}));
}

void MissionListRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 240});
    // The bar and the value are children of the gauge, so their {0, 0} is the gauge's own place
    // and moving the gauge moves both.
    auto& gauge = Child(root, "Gauge", {-150, -70}, {600, 40});
    root.AddComponent<Ui::MissionListRow>()->SetWidgets(
        Label(root, "Mission", {-150, 60}, {660, 80}), Label(root, "Point", {-150, 0}, {300, 60}),
        Button(root, "CompleteButton", {350, 0}, {240, 120}), Picture(gauge, "GaugeOn", {0, 0}, {600, 40}),
        Label(gauge, "Value", {0, 0}, {200, 40}));
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    // Entered ahead of the order mission row, whose builder loads this path.
    resources.RegisterTemplate(OrderMissionRewardRowPath, OrderMissionRewardRow);
    resources.RegisterTemplate(OrderMissionRowPath, OrderMissionRow);
    resources.RegisterTemplate(MissionListRowPath, MissionListRow);
    // The callback captures nothing, so it takes its templates from Resources::Current() and not
    // from the engine passed in.
    engine.Scenes().Register(
        SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Mission), [](engine::Scene) {
            auto& root = engine::GameObject::Create("MissionScene");
            CameraCanvas(root, 0);
            auto& list = Child(root, "Contents", {0, 0}, {1000, 1500});
            // One row to a line: stacked rows would cover the open row's button with the next
            // row's cover.
            list.AddComponent<ui::GridLayoutGroup>()->SetCellSize(MissionRowSize);
            root.AddComponent<Selvora::Scripts::Scene::MissionScene>()->SetWidgets(
                &list.transform(), engine::Resources::Current().Load(OrderMissionRowPath));
            // Back to the screen the player came from, under the header; the tutorial leaves the
            // list by it.
            if (const auto* bar = engine::Resources::Current().Load(Panels::BackButtonPath)) {
                // If no template loads under the path, the scene is built without the bar. The
                // name and position are set on the copy, so the template itself stays as it is.
                auto& back = engine::Instantiate(*bar, &root.transform());
                back.SetName("BackButtonBar");
                back.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 720});
            }
        });
}

}  // namespace Content::Shell::Missions
