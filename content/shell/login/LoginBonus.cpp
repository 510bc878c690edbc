/*
 * Builds the login popups and their rows as templates, registers the staff sprite atlas and sets
 * up the controller that uses the popups. Each popup starts from Board, which supplies what they
 * share, and then adds its own widgets; the two popups with lists also load their row template.
 * Register has to run before AddLoginBonusController, since the controller's templates are loaded
 * by the paths entered there.
 */
#include "content/shell/login/LoginBonus.h"

#include <cstdio>
#include <string>
#include <vector>

#include "content/kit/Layout.h"
#include "game/shell/login/DistributionItemListRow.h"
#include "game/shell/login/DistributionPanel.h"
#include "game/shell/login/LoginBonusController.h"
#include "game/shell/login/LoginBonusPanel.h"
#include "game/shell/login/LoginBonusRow.h"
#include "game/shell/login/PresentBonusPanel.h"
#include "game/shell/login/PresentUserStaffPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Content::Shell::Login {

namespace {

using namespace Layout;
namespace Bonus = Selvora::Scripts::Ui::Bonus;

// The board of a popup: title, body and the OK button, on a centred panel that catches the fingers
// meant for what lies around it.
template <class Panel>
Panel& Board(engine::GameObject& root, engine::Vector2 size) {
    // Title and body hang from the top edge and the button stands on the bottom edge, so they
    // follow the size. At a height of 1600 the title is at 720, the body at 580 and the button at
    // -700; at 1000 they are at 420, 280 and -400. The panel is returned so that the caller can
    // add its own widgets.
    root.AddComponent<ui::RectTransform>()->SetSizeDelta(size);
    root.AddComponent<ui::Image>();
    auto* panel = root.AddComponent<Panel>();
    panel->SetTitleText(Label(root, "Title", {0, size.y / 2 - 80}, {size.x - 100, 100}));
    panel->SetBodyText(Label(root, "Body", {0, size.y / 2 - 220}, {size.x - 100, 160}));
    panel->SetOkButton(Button(root, "OkButton", {0, -size.y / 2 + 100}));
    return *panel;
}

engine::Transform& Contents(engine::GameObject& root, engine::Vector2 position, engine::Vector2 size) {
    return Child(root, "Contents", position, size).transform();
}

// The builders here have the same names as the game's classes, so the classes are written with
// Bonus:: in front; without it the name would mean the function.
void LoginBonusPanel(engine::GameObject& root) {
    auto& panel = Board<Bonus::LoginBonusPanel>(root, {1000, 1600});
    panel.SetWidgets(&Contents(root, {0, -40}, {940, 1160}), engine::Resources::Current().Load(LoginBonusRowPath));
}

void DistributionPanel(engine::GameObject& root) {
    auto& panel = Board<Bonus::DistributionPanel>(root, {960, 1300});
    // The list, 700 high around -160, covers 190 to -510. On this 1300 high board the body text
    // ends at 350 and the button's centre is at -550.
    panel.SetWidgets(&Contents(root, {0, -160}, {900, 700}),
                     engine::Resources::Current().Load(DistributionItemListRowPath));
}

void PresentBonusPanel(engine::GameObject& root) {
    auto& panel = Board<Bonus::PresentBonusPanel>(root, {960, 1000});
    auto* count = Label(root, "Count", {0, -220}, {400, 80});
    // Shown once a reward row is found.
    count->gameObject().SetActive(false);
    // The hidden label is handed over all the same, so the panel can switch it on through the
    // pointer.
    panel.SetWidgets(Picture(root, "Source", {0, 60}, {400, 400}), Label(root, "Name", {0, -140}), count);
}

// Needs nothing beyond the board, so the returned panel is dropped.
void PresentUserStaffPanel(engine::GameObject& root) { Board<Bonus::PresentUserStaffPanel>(root, {960, 1000}); }

void LoginBonusRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({180, 220});
    auto* stamp = Picture(root, "GetImage", {0, 0}, {160, 160});
    // Shown on received days and today's.
    stamp->gameObject().SetActive(false);
    // The stamp goes in as an object, not as a picture, because what changes is whether it is
    // shown.
    root.AddComponent<Bonus::LoginBonusRow>()->SetWidgets(Label(root, "Day", {0, 90}, {170, 40}),
                                                          Label(root, "Count", {0, -90}, {170, 40}),
                                                          Picture(root, "Item", {0, 0}, {140, 140}),
                                                          &stamp->gameObject());
}

void DistributionItemListRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({880, 140});
    auto& chara = Child(root, "CharaIcon", {-300, 0}, {120, 120});
    // Hidden from the start; the row gets both the object and its image, so it can fill the image
    // and show the object separately.
    chara.SetActive(false);
    auto* charaImage = chara.AddComponent<ui::Image>();
    // Keeps the portrait from taking touches meant for what lies behind it.
    charaImage->SetRaycastTarget(false);
    root.AddComponent<Bonus::DistributionItemListRow>()->SetWidgets(
        Picture(root, "Icon", {-380, 0}, {120, 120}), &chara, charaImage, Label(root, "NameValue", {100, 0}, {600, 80}));
}

// Gives each of the 30 staff members two names in the atlas, 60 in all: member 7 is "staff_007"
// and "07", member 12 is "staff_012" and "12". Both loops end at 30, so a further member means
// changing both.
std::vector<std::string> StaffLarges() {
    std::vector<std::string> names;
    for (int i = 1; i <= 30; ++i) {
        char name[16];
        // Three digits make names of 9 characters, 10 with the closing zero, which fits the buffer
        // of 16.
        std::snprintf(name, sizeof name, "staff_%03d", i);
        names.emplace_back(name);
    }
    // The staff screens ask for a member's icon by the two-digit ID.
    for (int i = 1; i <= 30; ++i) names.push_back((i < 10 ? "0" : "") + std::to_string(i));
    return names;
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    // The two rows go in first, as the list popups load them by these paths.
    resources.RegisterTemplate(LoginBonusRowPath, LoginBonusRow);
    resources.RegisterTemplate(DistributionItemListRowPath, DistributionItemListRow);
    resources.RegisterTemplate(LoginBonusPanelPath, LoginBonusPanel);
    resources.RegisterTemplate(PresentBonusPanelPath, PresentBonusPanel);
    resources.RegisterTemplate(PresentUserStaffPanelPath, PresentUserStaffPanel);
    resources.RegisterTemplate(DistributionPanelPath, DistributionPanel);
    resources.RegisterSpriteAtlas(Bonus::PresentBonusPanel::StaffLargesPath, StaffLarges());
}

Bonus::LoginBonusController& AddLoginBonusController(engine::GameObject& object) {
    auto& resources = engine::Resources::Current();
    auto* controller = object.AddComponent<Bonus::LoginBonusController>();
    // The order is that of the controller's template fields. All four values come from the same
    // Load call, so the compiler would not notice two of them swapped.
    controller->SetTemplates({resources.Load(LoginBonusPanelPath), resources.Load(PresentBonusPanelPath),
                              resources.Load(PresentUserStaffPanelPath), resources.Load(DistributionPanelPath)});
    return *controller;
}

}  // namespace Content::Shell::Login
