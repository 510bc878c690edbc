/*
 * Builds the menu scene, the panels for takeover, terms and device change, and the bare item
 * scene. Small helpers make the recurring pieces: input fields, buttons with a localized caption,
 * popup boards and animated switches. BuildScene places the widgets, loads three of the panels as
 * templates and passes them all to MenuScene in one struct. The terms list also loads a panel that
 * belongs to the title part, so the title part has to be registered before that list is built.
 */
#include "content/shell/menu/Menu.h"

#include <memory>
#include <string>
#include <utility>

#include "content/kit/Layout.h"
#include "content/shell/title/Title.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shell/menu/MenuScene.h"
#include "game/shell/scene/ItemScene.h"
#include "game/shell/terms/DeviceChangePanel.h"
#include "game/shell/terms/TakeoverCompPanel.h"
#include "game/shell/terms/TakeoverPanel.h"
#include "game/shell/terms/TermsListPanel.h"
#include "game/kit/text/LocalizeText.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Toggle.h"

namespace Content::Shell::Menu {

namespace {
using namespace Layout;
namespace Ui = Selvora::Scripts::Ui;
using Selvora::Scripts::Scene::MenuScene;

ui::InputField* Input(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    return Child(parent, std::move(name), position, {600, 100}).AddComponent<ui::InputField>();
}

// The caption is not written directly: a LocalizeText with the key goes on the button's "Text"
// child. That child has to exist, because the result of Find is used without a check; renaming it
// in the layout kit would break every button made here.
ui::Button* Captioned(engine::GameObject& parent, std::string name, engine::Vector2 position, const char* key) {
    auto* button = Button(parent, std::move(name), position);
    button->transform().Find("Text")->gameObject().AddComponent<Ui::LocalizeText>()->SetLocalizeKey(key);
    return button;
}

void BuildTakeoverPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 800});
    root.AddComponent<ui::Image>();
    // The one field for input; the answers stand at equal distances on either side of the middle,
    // "Cancel" on the left.
    auto* pass = Input(root, "InputPass", {0, 100});
    auto* yes = Captioned(root, "YesButton", {220, -250}, "Yes");
    auto* no = Captioned(root, "NoButton", {-220, -250}, "Cancel");
    root.AddComponent<Ui::TakeoverPanel>()->SetWidgets(pass, yes, no);
}

void BuildTakeoverCompPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 800});
    root.AddComponent<ui::Image>();
    // Code and pass are labels here, not input fields: this panel only shows them. With nothing to
    // choose, its single button stands in the middle and says "Ok", though it is named "NoButton".
    auto* code = Label(root, "Code", {0, 150});
    auto* pass = Label(root, "Pass", {0, 0});
    auto* no = Captioned(root, "NoButton", {0, -250}, "Ok");
    root.AddComponent<Ui::TakeoverCompPanel>()->SetWidgets(code, pass, no);
}

// A popup board with the standard close button, whose caption turns to "Ok" without enter.
template <class Panel>
Panel& Board(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({960, 1300});
    root.AddComponent<ui::Image>();
    auto* close = Button(root, "CloseButton", {-220, -520});
    // The LocalizeText is kept in a variable because the panel needs it as well as the button: the
    // panel changes the caption through it. "Cancel" is only the starting key.
    auto* caption = close->transform().Find("Text")->gameObject().AddComponent<Ui::LocalizeText>();
    caption->SetLocalizeKey("Cancel");
    auto* panel = root.AddComponent<Panel>();
    panel->SetCloseButton(close);
    panel->SetLocalizeTextClose(caption);
    return *panel;
}

// Four entries, 180 apart from 400 down to -140, which leaves the bottom of the board to the close
// button at -520.
void BuildTermsListPanel(engine::GameObject& root) {
    auto& panel = Board<Ui::TermsListPanel>(root);
    Ui::TermsListPanel::Widgets widgets;
    widgets.BtnContents = Captioned(root, "ContentsButton", {0, 400}, "Terms_Contents");
    widgets.BtnPrivacyPolicy = Captioned(root, "PrivacyPolicyButton", {0, 220}, "Terms_PrivacyPolicy");
    widgets.BtnTokusyou = Captioned(root, "TokusyouButton", {0, 40}, "Terms_Tokusyou");
    widgets.BtnShikin = Captioned(root, "ShikinButton", {0, -140}, "Terms_Shikin");
    // Loaded while the list is being built, so the title part's path has to be registered by then.
    widgets.TermPanelTemplate = engine::Resources::Current().Load(Title::TermsPanelPath);
    panel.SetWidgets(widgets);
    // A list to read: only its close button.
    panel.IsEnableEnter.SetValue(false);
}

void BuildDeviceChangePanel(engine::GameObject& root) {
    auto& panel = Board<Ui::DeviceChangePanel>(root);
    // Enter and empty have the same place and the same caption, so they look like one button as
    // long as only one of them is shown. The panel gets both and would have them lying on top of
    // each other if both were visible.
    panel.SetEnterButton(Captioned(root, "EnterButton", {220, -520}, "Ok"));
    panel.SetEmptyButton(Captioned(root, "EmptyButton", {220, -520}, "Ok"));
    auto* code = Input(root, "InputCode", {0, 300});
    auto* pass = Input(root, "InputPass", {0, 150});
    auto* attention = Label(root, "Attention", {0, -100}, {860, 160});
    attention->SetText("Message_DeviceChange_Attention");
    panel.SetWidgets(code, pass, attention);
}

// A switch's look: "IsOn" moves it between its two states.
std::shared_ptr<const anim::AnimatorController> SwitchAnimation() {
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->Name = "MenuSwitch";
    // The flag starts as true, in step with the default state "On" below, so a new switch does not
    // begin with a move. Its name is taken from MenuScene, which keeps the parameter and both
    // conditions on one spelling.
    controller->Parameters.push_back({MenuScene::IsOnFlag, anim::AnimatorControllerParameterType::Bool, true});
    anim::AnimatorControllerLayer layer;
    // The layer keeps the name it was constructed with. The state paths below spell that name out
    // as "Base Layer", so the two have to agree.
    layer.StateMachine.Name = layer.Name;
    anim::AnimatorState on;
    on.Name = "On";
    on.Loop = true;
    anim::AnimatorState off;
    off.Name = "Off";
    off.Loop = true;
    layer.StateMachine.States = {on, off};
    layer.DefaultState = "Base Layer.On";
    anim::AnimatorStateTransition toOff;
    toOff.From = "Base Layer.On";
    toOff.To = "Base Layer.Off";
    // IfNot fires while the flag is false, so clearing it leads from "On" to "Off"; the If
    // condition below leads back once it is true. As the two conditions exclude each other, the
    // switch settles in one state for each value.
    toOff.Conditions.push_back({anim::AnimatorConditionMode::IfNot, MenuScene::IsOnFlag});
    anim::AnimatorStateTransition toOn;
    toOn.From = "Base Layer.Off";
    toOn.To = "Base Layer.On";
    toOn.Conditions.push_back({anim::AnimatorConditionMode::If, MenuScene::IsOnFlag});
    layer.Transitions = {toOff, toOn};
    controller->Layers.push_back(std::move(layer));
    // Returned as a pointer to const, so the controller cannot be altered through it once it is
    // given to an Animator.
    return controller;
}

// The Animator goes on the toggle's own object, so it can be reached from the toggle that is
// returned. Each call builds a fresh controller, so the two switches share none.
ui::Toggle* Switch(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    auto* toggle = Toggle(parent, std::move(name), position, nullptr);
    toggle->gameObject().AddComponent<anim::Animator>()->SetController(SwitchAnimation());
    return toggle;
}

// The widgets are set by field name, so their order here is free, but the struct has to be
// complete before the last line passes it on.
void BuildScene(engine::Scene) {
    auto& canvas = engine::GameObject::Create("MenuSceneCanvas");
    CameraCanvas(canvas, 0);
    MenuScene::Widgets widgets;
    widgets.InputName = Input(canvas, "InputName", {-120, 700});
    widgets.BtnNameChange = Captioned(canvas, "NameChangeButton", {360, 700}, "Menu_NameChange");
    widgets.BgmToggle = Switch(canvas, "BgmToggle", {-200, 520});
    widgets.SeToggle = Switch(canvas, "SeToggle", {200, 520});
    // From here the buttons form two columns at x -270 and 270, with rows 160 apart: 340, 180, 20,
    // -140 and -300. A further row would come at -460 and run into the user ID at -480.
    widgets.BtnSong = Captioned(canvas, "SongButton", {-270, 340}, "Menu_Song");
    widgets.BtnItems = Captioned(canvas, "ItemsButton", {270, 340}, "Menu_Items");
    widgets.BtnTerms = Captioned(canvas, "TermsButton", {-270, 180}, "Menu_Terms");
    widgets.BtnHelp = Captioned(canvas, "HelpButton", {270, 180}, "Menu_Help");
    widgets.BtnDeveloper = Captioned(canvas, "DeveloperButton", {-270, 20}, "Menu_Developer");
    widgets.BtnBackup = Captioned(canvas, "BackupButton", {270, 20}, "Menu_Backup");
    widgets.BtnContactUs = Captioned(canvas, "ContactUsButton", {-270, -140}, "Menu_ContactUs");
    widgets.BtnTitle = Captioned(canvas, "TitleButton", {270, -140}, "Menu_Title");
    widgets.BtnHomePage = Captioned(canvas, "HomePageButton", {-270, -300}, "Menu_HomePage");
    widgets.BtnSocial = Captioned(canvas, "SocialButton", {270, -300}, "Menu_Social");
    widgets.TxtUserUid = Label(canvas, "UserUid", {-120, -480});
    widgets.BtnCopyId = Captioned(canvas, "CopyIdButton", {360, -480}, "Menu_CopyId");
    auto& menu = engine::GameObject::Create("MenuCanvas");
    CameraCanvas(menu, 10);
    widgets.MenuCanvas = &menu.transform();
    auto& resources = engine::Resources::Current();
    // These are templates only; no panel is opened while the scene is built. The paths have to be
    // registered by now, which Register does together with the scene.
    widgets.TakeoverPanel = resources.Load(TakeoverPanelPath);
    widgets.TakeoverCompPanel = resources.Load(TakeoverCompPanelPath);
    widgets.TermsListPanel = resources.Load(TermsListPanelPath);
    engine::GameObject::Create("MenuScene").AddComponent<MenuScene>()->SetWidgets(widgets);
}
}  // namespace

void Register(engine::Engine& engine) {
    engine.Resources().RegisterTemplate(TakeoverPanelPath, &BuildTakeoverPanel);
    engine.Resources().RegisterTemplate(TakeoverCompPanelPath, &BuildTakeoverCompPanel);
    engine.Resources().RegisterTemplate(TermsListPanelPath, &BuildTermsListPanel);
    // Entered for use by path; the menu scene above does not load it.
    engine.Resources().RegisterTemplate(DeviceChangePanelPath, &BuildDeviceChangePanel);
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Menu), &BuildScene);
    // The item scene consists of one object with its component; no canvas or widget is prepared
    // for it here.
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Item), [](engine::Scene) {
        engine::GameObject::Create("ItemScene").AddComponent<Selvora::Scripts::Scene::ItemScene>();
    });
}

}  // namespace Content::Shell::Menu
