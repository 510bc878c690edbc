/*
 * Registers two mirrored message row templates and the scene that lists messages. One shared
 * builder makes both rows, varying the icon's side and the kind of text component. The scene
 * builder lays out a title, a vertical scroll area and a back button, then gives its controller
 * the row templates together with the container meant for the rows.
 */
#include "content/shell/Messages.h"

#include "content/kit/Layout.h"
#include "game/kit/panels/MoveSceneButton.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shell/message/MessageListRow.h"
#include "game/shell/message/MessageScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace Content::Shell::Messages {

namespace {

using namespace Layout;
namespace Ui = Selvora::Scripts::Ui;

// The sign of iconX picks the side, and the message shifts the other way by a quarter of it. With
// -420 the icon spans -490 to -350 and the message, centred at 105, spans -275 to 485, so they do
// not overlap and both stay inside the 1000 wide row.
void MessageListRow(engine::GameObject& root, float iconX, bool richText) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 200});
    auto* icon = Picture(root, "Icon", {iconX, 0}, {140, 140});
    // Held as the base type because the two branches create different text components, and
    // SetWidgets receives either through the same parameter.
    engine::Component* message = nullptr;
    if (richText) {
        message = Label(root, "Message", {-iconX / 4, 0}, {760, 180});
    } else {
        auto& label = Child(root, "Message", {-iconX / 4, 0}, {760, 180});
        message = label.AddComponent<ui::Text>();
    }
    root.AddComponent<Ui::MessageListRow>()->SetWidgets(icon, message);
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(MessageListRowLPath, [](engine::GameObject& root) { MessageListRow(root, -420, true); });
    resources.RegisterTemplate(MessageListRowRPath, [](engine::GameObject& root) { MessageListRow(root, 420, false); });
    engine.Scenes().Register(
        SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Message), [](engine::Scene) {
            auto& root = engine::GameObject::Create("MessageScene");
            CameraCanvas(root, 0);
            Selvora::Scripts::Scene::MessageScene::Widgets w;
            w.TxtTitle = Label(root, "Title", {0, 760}, {800, 100});
            auto& scroll = Child(root, "Scroll", {0, -40}, {1000, 1400});
            // Starts 3000 high inside a 1400 high area, which leaves 1600 to scroll; the widths
            // are equal, so sideways scrolling has no use.
            auto& contents = Child(scroll, "Contents", {0, 0}, {1000, 3000});
            w.ScrollRect = scroll.AddComponent<ui::ScrollRect>();
            w.ContentsParent = contents.GetComponent<ui::RectTransform>();
            // The scroll object serves as its own viewport, and the content is the same rect the
            // controller receives as ContentsParent.
            w.ScrollRect->SetViewport(scroll.GetComponent<ui::RectTransform>());
            w.ScrollRect->SetContent(w.ContentsParent);
            w.ScrollRect->SetHorizontal(false);
            // Looked up when the scene is built, not at registration, and passed on as templates:
            // no row exists yet at this point.
            w.MessageListRowL = engine::Resources::Current().Load(MessageListRowLPath);
            w.MessageListRowR = engine::Resources::Current().Load(MessageListRowRPath);
            root.AddComponent<Selvora::Scripts::Scene::MessageScene>()->SetWidgets(w);
            // A full-screen scene, without the footer: its own way back home.
            Button(root, "BackButton", {-400, 860}, {200, 120})
                ->gameObject()
                .AddComponent<Selvora::Scripts::Ui::MoveSceneButton>()
                ->SetSceneEnum(SceneInfo::SceneEnum::Selvora_Scenes_Home);
        });
}

}  // namespace Content::Shell::Messages
