/*
 * Builds the whole in-scenario debug menu in one pass under the given parent. The helpers make
 * named, placed and captioned widgets; the main function stores pointers to those the controller
 * needs in one Widgets struct. The struct goes to the controller at the end, followed by the
 * character entries. The expression and pose buttons bypass that struct: each has its own
 * component.
 */
#include "content/devtools/DebugMenuContent.h"

#include <memory>
#include <string>
#include <vector>

#include "devtools/debugmenu/SelvoraDebugContorller.h"
#include "devtools/debugmenu/SelvoraDebugMenuItem.h"
#include "devtools/debugmenu/SelvoraDebugExpressionButton.h"
#include "devtools/debugmenu/SelvoraDebugPoseButton.h"
#include "devtools/debugmenu/SelvoraDebugSelectItem.h"
#include "game/story/gauge/SelvoraHeartGauge.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace Content::Devtools {

namespace {

using Menu = SelvoraDebugMenuItem::MenuType;

// The five entries: display names as the sample master's characters are named, in the order of
// the story-label prefixes the menu knows.
const std::vector<SelvoraData> kEntries{{"水無瀬 あおい", "KuwabeLina"},
                                        {"朝比奈 ひより", "TebisaRumo"},
                                        {"白鷺 るり", "Dorimo"},
                                        {"神楽 つむぎ", "SoraneMito"},
                                        {"七瀬 かのん", "Pelwin"}};
// The sample avatars' expression presets, and the pose clips an avatar's animator may list.
const char* const kExpressions[] = {"Neutral", "Joy", "Angry", "Sorrow", "Fun"};
// Each name serves twice, as the button's caption and as its object name's suffix, for example
// "Pose_Idle"; the expressions are used the same way.
const char* const kPoses[] = {"Idle", "Wave", "Bow"};

engine::GameObject& Node(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size) {
    auto& child = engine::GameObject::Create(std::move(name), &parent.transform());
    auto* rect = child.AddComponent<ui::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return child;
}

// The text sits on a child object, apart from the parent's Image. The pointer is returned for
// callers that fill the text in later, as the select item does.
ui::Text* Caption(engine::GameObject& parent, const std::string& text) {
    auto* label = Node(parent, "Text", {0, 0}, {300, 60}).AddComponent<ui::Text>();
    label->SetText(text);
    return label;
}

ui::Button* Button(engine::GameObject& parent, std::string name, engine::Vector2 position, const std::string& caption) {
    auto& object = Node(parent, std::move(name), position, {220, 90});
    auto* button = object.AddComponent<ui::Button>();
    button->SetTargetGraphic(object.AddComponent<ui::Image>());
    Caption(object, caption);
    return button;
}

// Leaves the toggle without a group; a caller that wants exclusive choice sets one afterwards.
ui::Toggle* Toggle(engine::GameObject& parent, std::string name, engine::Vector2 position, const std::string& caption) {
    auto& object = Node(parent, std::move(name), position, {300, 80});
    auto* toggle = object.AddComponent<ui::Toggle>();
    toggle->SetTargetGraphic(object.AddComponent<ui::Image>());
    Caption(object, caption);
    return toggle;
}

ui::InputField* Field(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    auto& object = Node(parent, std::move(name), position, {120, 80});
    object.AddComponent<ui::Image>();
    return object.AddComponent<ui::InputField>();
}

}  // namespace

void AddDebugMenu(engine::GameObject& parent) {
    auto& root = Node(parent, "SelvoraDebugMenu", {0, 0}, {1080, 1920});
    auto* canvas = root.AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::RenderMode::ScreenSpaceOverlay);
    // With its own sorting the canvas keeps order 900 even when nested under another canvas, and
    // so draws above canvases of lower order.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(900);
    root.AddComponent<ui::GraphicRaycaster>();

    SelvoraDebugContorller::Widgets w;
    // Out of the way of the scenario's own input and choices.
    w.BtnOpen = Button(root, "DebugOpenButton", {-460, 880}, "Debug");
    auto& panel = Node(root, "DebugPanel", {0, 0}, {1000, 1600});
    panel.AddComponent<ui::Image>();
    w.DebugPanel = &panel;
    w.BtnClose = Button(panel, "DebugCloseButton", {380, 720}, "閉じる");
    w.ToggleGroup = panel.AddComponent<ui::ToggleGroup>();
    // Lets the chosen entry be switched off again, leaving no menu selected; by default a toggle
    // group keeps one toggle on.
    w.ToggleGroup->SetAllowSwitchOff(true);
    const std::pair<Menu, const char*> menus[] = {
        {Menu::Question, "Question"}, {Menu::Talk, "Talk"}, {Menu::Order, "Order"}, {Menu::Present, "Present"},
        {Menu::Scenario, "Scenario"}};
    // Rows run downwards in steps of 110: 560, 450, 340, 230 and 120. The loop leaves y at 10,
    // which the Done and Home buttons then use as the next row, so adding an entry moves them down
    // too.
    float y = 560;
    for (const auto& [menu, name] : menus) {
        ui::Toggle* toggle = Toggle(panel, std::string(name) + "Menu", {-300, y}, name);
        toggle->SetGroup(w.ToggleGroup);
        SelvoraDebugMenuItem::Widgets item{toggle, menu};
        // Only the Scenario entry takes a chapter, an episode and a flag; for the others these
        // members keep their initial values. The fields are children of the toggle, so their
        // positions are relative to it: 220 here lies at -80 in the panel.
        if (menu == Menu::Scenario) {
            item.InputField1 = Field(toggle->gameObject(), "ChapterField", {220, 0});
            item.InputField2 = Field(toggle->gameObject(), "EpisodeField", {360, 0});
            item.ToggleFlag1 = Toggle(toggle->gameObject(), "SpReleasedToggle", {520, 0}, "IsSpReleased");
        }
        toggle->gameObject().AddComponent<SelvoraDebugMenuItem>()->SetWidgets(item);
        y -= 110;
    }
    w.BtnDone = Button(panel, "DebugDoneButton", {-300, y}, "Done");
    w.BtnHome = Button(panel, "DebugHomeButton", {0, y}, "Home");

    auto& select = Node(panel, "SelectParent", {300, 300}, {360, 600});
    // A separate group from the menus' one, so toggles that join it do not switch off the chosen
    // menu entry.
    select.AddComponent<ui::ToggleGroup>();
    w.SelectParent = &select;
    // The builder captures nothing, so it does not depend on this function's locals when it runs
    // later. The caption starts empty, and its Text goes to the item together with the toggle.
    w.SelectItemTemplate = std::make_shared<const engine::Template>("SelvoraDebugSelectItem", [](engine::GameObject& item) {
        item.AddComponent<ui::RectTransform>()->SetSizeDelta({340, 80});
        auto* toggle = item.AddComponent<ui::Toggle>();
        toggle->SetTargetGraphic(item.AddComponent<ui::Image>());
        item.AddComponent<SelvoraDebugSelectItem>()->SetWidgets(toggle, Caption(item, ""));
    });
    // The search runs at each call rather than now, so a gauge created after the menu is still
    // found. Callers must handle null, returned when there is none.
    w.FindHeartGauge = []() -> engine::GameObject* {
        auto* gauge = engine::FindObjectOfType<Selvora::Scripts::Ui::SelvoraHeartGauge>();
        return gauge != nullptr ? &gauge->gameObject() : nullptr;
    };

    float x = -400;
    for (const char* expression : kExpressions) {
        Button(panel, std::string("Expression_") + expression, {x, -560}, expression)
            ->gameObject()
            .AddComponent<SelvoraDebugExpressionButton>();
        x += 200;
    }
    // Starts the second row at the left again; the five expressions have moved x on to 600.
    x = -400;
    for (const char* pose : kPoses) {
        Button(panel, std::string("Pose_") + pose, {x, -680}, pose)->gameObject().AddComponent<SelvoraDebugPoseButton>();
        x += 200;
    }
    // Closes the panel once it is filled. The open button is a child of the root, not of the
    // panel, so it stays visible.
    panel.SetActive(false);

    // The controller sits on the root, which stays active while the panel is closed. The struct is
    // moved into it, so w must not be used after that call.
    auto* menu = root.AddComponent<SelvoraDebugContorller>();
    menu->SetWidgets(std::move(w));
    menu->SetSelvoraesData(kEntries);
}

}  // namespace Content::Devtools
