/*
 * Builds the present box scene and the template of its rows, and binds their widgets to the game's
 * components. Register enters the row under its path; the scene callback loads that path and hands
 * the template to PresentScene with the list's transform, so no row is made here.
 */
#include "content/shell/Presents.h"

#include "content/kit/Layout.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shell/present/PresentListRow.h"
#include "game/shell/present/PresentScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"

namespace Content::Shell::Presents {

namespace {

using namespace Layout;
namespace Ui = Selvora::Scripts::Ui;

// The texts are 500 wide around x 0 and end at 250; the button, 220 wide around 370, starts at
// 260, which leaves a gap of 10. Widening either one means moving the other.
void PresentListRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 220});
    root.AddComponent<ui::Image>();
    Ui::PresentListRow::Widgets w;
    w.ImgIcon = Picture(root, "Icon", {-400, 0});
    w.ImgChara = Picture(root, "Chara", {-260, 0}, {120, 120});
    w.TxtName = Label(root, "Name", {0, 40}, {500, 80});
    w.TxtPeriod = Label(root, "Period", {0, -50}, {500, 60});
    w.BtnReceipt = Button(root, Selvora::Scripts::ObjectNames::ReceiptButton, {370, 0}, {220, 120});
    root.AddComponent<Ui::PresentListRow>()->SetWidgets(w);
}

}  // namespace

void Register(engine::Engine& engine) {
    engine.Resources().RegisterTemplate(PresentListRowPath, PresentListRow);
    engine.Scenes().Register(
        SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Present), [](engine::Scene) {
            auto& root = engine::GameObject::Create("PresentScene");
            CameraCanvas(root, 0);
            // With height 1300 around y 100 the list reaches down to -550, which keeps it above
            // the button at -700.
            auto& list = Child(root, "Contents", {0, 100}, {1000, 1300});
            root.AddComponent<Selvora::Scripts::Scene::PresentScene>()->SetWidgets(
                Button(root, "AllReceiptButton", {0, -700}), engine::Resources::Current().Load(PresentListRowPath),
                &list.transform());
        });
}

}  // namespace Content::Shell::Presents
