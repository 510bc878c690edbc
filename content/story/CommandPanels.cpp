/*
 * Builds the panels that the scenario's commands open, such as the card order, the present details
 * and the still viewer, and the start panel that is placed straight into a scene. The same builder
 * functions are used in two ways: Register files them under their paths, and Give wraps them in
 * new templates for the command manager. A panel that lists rows carries its row's template with
 * it, so it needs no lookup for them. Only the avatar present popup loads something by path, the
 * club's atelier detail, and it does so each time it is built.
 */
#include "content/story/CommandPanels.h"

#include <memory>

#include "content/club/Club.h"
#include "content/kit/Layout.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/items/AtelierDetail.h"
#include "game/story/panels/SelvoraAvatarPresentDetail.h"
#include "game/story/panels/SelvoraOrderItem.h"
#include "game/story/panels/SelvoraOrderPanel.h"
#include "game/story/panels/SelvoraPresentDetail.h"
#include "game/story/panels/SelvoraScenarioStart.h"
#include "game/story/panels/SelvoraStillViewer.h"
#include "game/story/panels/SelvoraStillViewerRow.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Content::Scenario::CommandPanels {

namespace {

using namespace Content::Shell::Layout;
namespace Ui = Selvora::Scripts::Ui;

// A panel's frame: its size on the reference screen and a background that takes the taps
// meant for what lies under it.
void Frame(engine::GameObject& root, engine::Vector2 size) {
    // The root gets its RectTransform first, as in the row builders, so its size is set before
    // anything is placed on it.
    root.AddComponent<ui::RectTransform>()->SetSizeDelta(size);
    root.AddComponent<ui::Image>();
}

void BuildOrderItem(engine::GameObject& root) {
    // The same size as the grid cell set in BuildOrderPanel; change both together. The item has no
    // background image of its own.
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 150});
    auto* item = root.AddComponent<Ui::SelvoraOrderItem>();
    item->_txtName = Label(root, "Name", {-200, 0}, {460, 80});
    item->_txtCardValue = Label(root, "CardValue", {120, 0}, {160, 80});
    item->_btnOrder = Button(root, "BtnOrder", {330, 0}, {220, 110});
}

void BuildOrderPanel(engine::GameObject& root) {
    Frame(root, {1000, 1600});
    auto* panel = root.AddComponent<Ui::SelvoraOrderPanel>();
    panel->_txtTitle = Label(root, "Title", {0, 720});
    panel->_txtHoldCartValue = Label(root, "HoldCartValue", {0, 620}, {400, 80});
    auto& contents = Child(root, "Contents", {0, 0}, {940, 1100});
    auto* grid = contents.AddComponent<ui::GridLayoutGroup>();
    // One column fits, as two cells of 900 exceed the width of 940. Six rows with five gaps of 10
    // take 950 of the 1100 units, while a seventh would need 1110.
    grid->SetCellSize({900, 150});
    grid->SetSpacing({0, 10});
    panel->_contentsParent = &contents.transform();
    // The template is made here from the item's builder instead of being loaded, so the panel
    // works even where OrderItemPath is not registered.
    panel->_selvoraOrderItemTemplate =
        std::make_shared<const engine::Template>(OrderItemPath, &BuildOrderItem);
    panel->_buttonClose = Button(root, "ButtonClose", {0, -700});
}

void BuildPresentDetail(engine::GameObject& root) {
    Frame(root, {900, 1100});
    auto* detail = root.AddComponent<Ui::SelvoraPresentDetail>();
    detail->_txtName = Label(root, "Name", {0, 420});
    detail->_avatarIcon = Child(root, "AvatarIcon", {0, 80}, {480, 480}).AddComponent<ui::RawImage>();
    // Lies across the middle of the avatar icon, at the same centre and width, and is drawn over
    // it because it is created later.
    auto& presented = Child(root, "Presented", {0, 80}, {480, 120});
    Label(presented, "Text", {0, 0}, {480, 120});
    // The whole object is kept and not just its label, so showing or hiding it takes the text
    // along. It starts active, so the detail decides when it is seen.
    detail->_presented = &presented;
    detail->_buttonYes = Button(root, "ButtonYes", {200, -440});
    detail->_buttonNo = Button(root, "ButtonNo", {-200, -440});
}

void BuildAvatarPresentDetail(engine::GameObject& root) {
    Frame(root, {1000, 1700});
    auto* popup = root.AddComponent<Ui::SelvoraAvatarPresentDetail>();
    popup->_txtTitle = Label(root, "Title", {0, 780});
    // Looked up while the popup is being built, so the club content must be registered before the
    // first popup opens, though not before Register here.
    if (const engine::Template* source =
            engine::Resources::Current().Load(Content::Club::AtelierDetailPath)) {
        engine::GameObject& detail = engine::Instantiate(*source, &root.transform());
        // The shared name constant keeps the copy findable by the name the game code uses,
        // whatever the template is called.
        detail.SetName(Selvora::Scripts::ObjectNames::AtelierDetail);
        popup->_atelierDetail = detail.GetComponent<Ui::AtelierDetail>();
    } else {
        // The popup still gets its title and its button in this case, and _atelierDetail is left
        // as it was, so it can be opened and closed without the detail.
        engine::Debug::LogWarning(
            "SelvoraAvatarPresentDetail: no atelier detail template; the costume's making stays unshown");
    }
    popup->_buttonNo = Button(root, "ButtonNo", {0, -780});
}

void BuildStillViewerRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 560});
    auto* row = root.AddComponent<Ui::SelvoraStillViewerRow>();
    // The still takes 480 of the row's 560 units and sits 40 above the middle, so its top edge
    // meets the top of the row and the free strip lies below, by the voice button.
    row->_imgStill = Child(root, "Still", {0, 40}, {860, 480}).AddComponent<ui::RawImage>();
    row->_btnVoice = Button(root, "BtnVoice", {360, -230}, {160, 90});
}

void BuildStillViewer(engine::GameObject& root) {
    Frame(root, {1000, 1700});
    auto* viewer = root.AddComponent<Ui::SelvoraStillViewer>();
    // No grid is added here, unlike in the order panel, so nothing in this builder spaces the
    // rows. Two rows of 560 take 1120 of the 1400 units; a third would need 1680.
    viewer->_contentsParent = &Child(root, "Contents", {0, 60}, {940, 1400}).transform();
    // Wrapped directly, as the order item is, so the viewer does not depend on the registered row.
    viewer->_stillViewerRowTemplate =
        std::make_shared<const engine::Template>(StillViewerRowPath, &BuildStillViewerRow);
    viewer->_buttonClose = Button(root, "ButtonClose", {0, -760});
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    // The two row templates are registered as well, though the panels built here carry their own
    // copies. To swap a builder for another, change it here and also where the template is
    // wrapped.
    resources.RegisterTemplate(OrderPanelPath, &BuildOrderPanel);
    resources.RegisterTemplate(OrderItemPath, &BuildOrderItem);
    resources.RegisterTemplate(PresentDetailPath, &BuildPresentDetail);
    resources.RegisterTemplate(AvatarPresentDetailPath, &BuildAvatarPresentDetail);
    resources.RegisterTemplate(StillViewerPath, &BuildStillViewer);
    resources.RegisterTemplate(StillViewerRowPath, &BuildStillViewerRow);
}

// Places the start panel under the given parent at once, not as a template, and returns it hidden.
// The parent's hierarchy owns the object; the reference is for the caller to show it when needed.
engine::GameObject& PlaceScenarioStart(engine::GameObject& parent) {
    auto& root = Child(parent, "SelvoraScenarioStart", {0, 0}, {1080, 1920});
    auto* start = root.AddComponent<Ui::SelvoraScenarioStart>();
    auto& background = Child(root, "BackgroundPanel", {0, 0}, {1080, 1920});
    // Black at half opacity dims the scene behind. It is created before the button, so the button
    // is drawn over it and stays bright.
    background.AddComponent<ui::Image>()->SetColor({0, 0, 0, 0.5f});
    start->_backgroundPanel = &background;
    start->_btnScenarioStart = Button(root, "BtnScenarioStart", {0, -400}, {480, 160});
    // Hidden only after the component, background and button are in place, so whoever activates it
    // gets a complete panel.
    root.SetActive(false);
    return root;
}

// Fills the manager's four panel fields with newly made templates, replacing what was there. It
// does not use the resources, so it can be called before or after Register. The paths passed here
// are the templates' names and match those in Register. A new command panel needs a line in both
// functions if it is to be reached both ways.
void Give(Selvora::Scripts::Scenario::CustomCommandManager& registrar) {
    registrar._selvoraOrderPanel = std::make_shared<const engine::Template>(OrderPanelPath, &BuildOrderPanel);
    registrar._selvoraPresentDetail =
        std::make_shared<const engine::Template>(PresentDetailPath, &BuildPresentDetail);
    registrar._selvoraAvatarPresentDetail =
        std::make_shared<const engine::Template>(AvatarPresentDetailPath, &BuildAvatarPresentDetail);
    registrar._selvoraStillViewer =
        std::make_shared<const engine::Template>(StillViewerPath, &BuildStillViewer);
}

}  // namespace Content::Scenario::CommandPanels
