/*
 * Builds the title screen and its two panels in code, and supplies sample legal texts for the
 * terms panel. Register only files builder functions under resource paths and a scene name; the
 * builders do their work later, when the scene or a panel is wanted. A builder lays out its
 * widgets first and then hands them to the game component that drives them, so layout stays here
 * and behaviour stays in that component. BuildScene fetches the panel templates by path from the
 * current Resources, so Register must have run on that same instance before the title opens.
 */
#include "content/shell/title/Title.h"

#include <string>

#include "content/kit/Layout.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/anim/StateMachineObservalbes.h"
#include "game/shell/terms/TakeoverInputPanel.h"
#include "game/shell/title/TitleScene.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/widgets/InputField.h"
#include "game/shell/terms/TermsPanel.h"
#include "game/kit/text/LocalizeText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/RectTransform.h"

namespace Content::Shell::Title {

namespace {
using Selvora::Scripts::Ui::LocalizeText;
using Selvora::Scripts::Ui::TakeoverInputPanel;
using Selvora::Scripts::Ui::TermsPanel;
using Selvora::Scripts::Scene::TitleScene;

// Private to this code, which both registers and loads it. The terms panel's path is in the header
// instead, because the exchange and gacha scenes load that panel too.
inline constexpr const char* TakeoverInputPanelPath = "UI/Title/TakeoverInputPanel";

// Sample legal texts; the shipped ones replace them.
void RegisterTexts(engine::Resources& resources) {
    // A name is appended to TextFolder with nothing in between, so the folder constant must end in
    // its own slash: "privacy" is stored under "Texts/Terms/privacy" and reads "Sample text:
    // privacy".
    const char* const names[] = {"content", "privacy", "shikin", "tokusyou", "exchange_precaution"};
    for (const char* name : names)
        resources.RegisterText(std::string(TermsPanel::TextFolder) + name, std::string("Sample text: ") + name);
}

// The exchange and gacha scenes load this panel by the same path, so a change to its size, buttons
// or captions shows there as well.
void BuildTermsPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 1400});
    auto& title = Layout::Label(root, "Title", {0, 620})->gameObject();
    auto* titleText = title.AddComponent<LocalizeText>();
    // The panel sets the title of the term it shows; until then it reads as the terms of use.
    titleText->SetLocalizeKey("Terms_Contents");
    auto* message = Layout::Label(root, "Message", {0, 0}, {820, 1100});
    auto* close = Layout::Button(root, "CloseButton", {-220, -600});
    // Relies on the button having a child named "Text"; renaming that child in Layout breaks this
    // lookup and the one for the enter button. The close caption is kept in a variable because the
    // panel receives it and can reword it, while the enter caption is set once and not passed on.
    auto* caption = close->transform().Find("Text")->gameObject().AddComponent<LocalizeText>();
    caption->SetLocalizeKey("Cancel");
    auto* enter = Layout::Button(root, "EnterButton", {220, -600});
    enter->transform().Find("Text")->gameObject().AddComponent<LocalizeText>()->SetLocalizeKey("Ok");
    auto* panel = root.AddComponent<TermsPanel>();
    panel->SetCloseButton(close);
    panel->SetEnterButton(enter);
    panel->SetLocalizeTextClose(caption);
    panel->SetWidgets(titleText, message);
}
ui::InputField* Input(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    auto& object = Layout::Child(parent, std::move(name), position, {600, 100});
    return object.AddComponent<ui::InputField>();
}

// SetWidgets takes two input fields and then two buttons, so swapping code with pass, or yes with
// no, would still compile. Keep the order of the arguments in step with the panel's own.
void BuildTakeoverInputPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 900});
    auto* code = Input(root, "InputCode", {0, 200});
    auto* pass = Input(root, "InputPass", {0, 0});
    auto* yes = Layout::Button(root, "YesButton", {220, -300});
    auto* no = Layout::Button(root, "NoButton", {-220, -300});
    root.AddComponent<TakeoverInputPanel>()->SetWidgets(code, pass, yes, no);
}

// The title animation: the logo, then the fade to black that the title waits for; "Skip" jumps
// to the fade at once.
std::shared_ptr<const anim::AnimatorController> TitleAnimation() {
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->Name = "Title";
    // The skip transition below tests this parameter by name, so it has to be declared on the
    // controller under the same constant that the title uses to fire it.
    controller->Parameters.push_back({TitleScene::SkipTrigger, anim::AnimatorControllerParameterType::Trigger});
    anim::AnimatorControllerLayer layer;
    // State paths below are written out as "Base Layer." plus the state's name, so the layer's
    // default name has to be "Base Layer" for them to resolve.
    layer.StateMachine.Name = layer.Name;
    anim::AnimatorState logo;
    logo.Name = "Logo";
    logo.Length = 8;
    anim::AnimatorState fade;
    // Both transitions reach this state through TitleScene::FadeOutState, so renaming it here
    // means changing that constant too.
    fade.Name = "Black_FadeOut";
    fade.Length = 1;
    // Only the fade carries the behaviour that reports state changes; the logo has none, so its
    // start and end go unreported.
    fade.Behaviours.push_back(anim::MakeBehaviour<Selvora::Scripts::Ui::StateMachineObservalbes>());
    // The states are copied into the list here, so a change made to logo or fade after this line
    // would be lost. The transitions are copied in the same way further down.
    layer.StateMachine.States = {logo, fade};
    layer.DefaultState = "Base Layer.Logo";
    anim::AnimatorStateTransition skip;
    skip.From = "Base Layer.Logo";
    skip.To = TitleScene::FadeOutState;
    skip.Conditions.push_back({anim::AnimatorConditionMode::Trigger, TitleScene::SkipTrigger});
    // Carries no condition and leaves the logo by exit time alone, so the fade is reached even
    // when nobody taps. Skip and end share one target, and whichever fires first, the same fade
    // plays.
    anim::AnimatorStateTransition end;
    end.From = "Base Layer.Logo";
    end.To = TitleScene::FadeOutState;
    end.HasExitTime = true;
    layer.Transitions = {skip, end};
    controller->Layers.push_back(std::move(layer));
    return controller;
}

void BuildScene(engine::Scene) {
    auto& canvas = engine::GameObject::Create("TitleCanvas");
    Layout::CameraCanvas(canvas, 0);
    TitleScene::Widgets widgets;
    widgets.TxtVersionID = Layout::Label(canvas, "VersionID", {0, -900});
    widgets.BtnStart = Layout::Button(canvas, "StartButton", {0, -400});
    widgets.BtnChangeModel = Layout::Button(canvas, "ChangeModelButton", {-300, -700});
    widgets.BtnContactUs = Layout::Button(canvas, "ContactUsButton", {300, -700});
    // Last, so that it lies over the title's buttons until the title hides it.
    auto& attention = Layout::Child(canvas, "AnimeAttention", {0, 0}, Layout::ReferenceResolution);
    auto* animator = attention.AddComponent<anim::Animator>();
    animator->SetController(TitleAnimation());
    widgets.AnimeAttention = animator;
    // As large as the overlay and a child of it, so a tap anywhere on the animation skips, and the
    // button disappears together with the overlay.
    widgets.BtnSkipAttention = Layout::Button(attention, "SkipButton", {0, 0}, Layout::ReferenceResolution);
    auto& menu = engine::GameObject::Create("MenuCanvas");
    Layout::CameraCanvas(menu, 10);
    widgets.MenuCanvas = &menu.transform();
    // These are templates, not live panels: the title scene receives them with the menu canvas and
    // nothing is opened yet.
    widgets.TakeoverInputPanel = engine::Resources::Current().Load(TakeoverInputPanelPath);
    widgets.TermsPanelTemplate = engine::Resources::Current().Load(TermsPanelPath);
    // SetWidgets runs after AddComponent has returned, so whatever TitleScene does while it is
    // being added cannot count on its widgets.
    engine::GameObject::Create("TitleScene").AddComponent<TitleScene>()->SetWidgets(widgets);
}
}  // namespace

void Register(engine::Engine& engine) {
    RegisterTexts(engine.Resources());
    engine.Resources().RegisterTemplate(TermsPanelPath, &BuildTermsPanel);
    engine.Resources().RegisterTemplate(TakeoverInputPanelPath, &BuildTakeoverInputPanel);
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Title), &BuildScene);
}

}  // namespace Content::Shell::Title
