/*
 * Registers the parts shared by the screens: header, footer, two cameras and the hook template
 * that brings them in. The builders fill an empty root and pass its widgets to the panel
 * component. The hook template makes six child objects with loading orders 0 to 5 and gives four
 * of them the template they are to add. Those templates are looked up when the hook is built, by
 * which time all the paths have been registered.
 */
#include "content/kit/Chrome.h"

#include <string>

#include "content/kit/Layout.h"
#include "game/kit/chrome/BgmBox.h"
#include "game/kit/chrome/FooterBox.h"
#include "game/kit/chrome/HeadFootCameraBox.h"
#include "game/kit/chrome/HeaderBox.h"
#include "game/kit/chrome/PopupContentsCameraBox.h"
#include "game/kit/chrome/TransitionBox.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/panels/Footer.h"
#include "game/kit/panels/Header.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace Content::Shell::Chrome {

namespace {

namespace Box = Selvora::Scripts::Scene::Box;
using namespace Layout;

// Under the dialogs (500) and the panels' windows; above the scene's own canvases.
constexpr int ChromeSortingOrder = 100;

// The bar is 160 high around 880, so it spans 800 to 960 and meets the top edge of the 1920 high
// reference screen.
void BuildHeader(engine::GameObject& root) {
    CameraCanvas(root, ChromeSortingOrder);
    auto& bar = Child(root, "HeaderBar", {0, 880}, {1080, 160});
    auto* header = root.AddComponent<Selvora::Scripts::Ui::Header>();
    header->SetTxtName(Label(bar, "Name", {-300, 40}, {400, 60}));
    header->SetTxtLevel(Label(bar, "Level", {-460, -30}, {120, 60}));
    header->SetTxtMoney(Label(bar, "Money", {120, 40}, {260, 60}));
    header->SetTxtDia(Label(bar, "Dia", {400, 40}, {220, 60}));
    header->SetTxtTimer(Label(bar, "Timer", {400, -30}, {220, 60}));
    header->SetLevelSlider(Child(bar, "LevelSlider", {-220, -30}, {300, 24}).AddComponent<ui::Slider>());
    auto& tickets = Child(bar, "Tickets", {120, -30}, {300, 60});
    // The slots stand at -100, 0 and 100. Each is 80 wide, which leaves 20 between neighbours.
    for (int i = 0; i < 3; ++i) {
        auto& slot = Child(tickets, "TicketBase" + std::to_string(i), {-100.0f + 100.0f * i, 0}, {80, 60});
        // The header gets the slot and the ticket picture inside it as a pair. They are added from
        // left to right, so the order of the calls is the order of the slots.
        header->AddIconCharaTicket(slot, *Picture(slot, "Ticket", {0, 0}, {60, 60}));
    }
}

void BuildFooter(engine::GameObject& root) {
    CameraCanvas(root, ChromeSortingOrder);
    auto& tabs = Child(root, "Tabs", {0, -870}, {1080, 180});
    // The group is made before the tabs because each toggle joins it on creation, which makes the
    // five exclude one another.
    auto* group = tabs.AddComponent<ui::ToggleGroup>();
    auto* footer = root.AddComponent<Selvora::Scripts::Ui::Footer>();
    footer->SetToggleGroup(group);
    // "Home" and "Akiba" are the names the tutorial looks the tabs up by.
    namespace Names = Selvora::Scripts::ObjectNames;
    // The five tabs share the width of 1080 at steps of 216, from -432 to 432. The toggles are
    // passed by position, so swapping two arguments would swap their roles in the footer.
    footer->SetToggles(Toggle(tabs, Names::HomeTab, {-432, 0}, group),
                       Toggle(tabs, "Clothes", {-216, 0}, group),
                       Toggle(tabs, Names::AkibaTab, {0, 0}, group), Toggle(tabs, "Gacha", {216, 0}, group),
                       Toggle(tabs, "Menu", {432, 0}, group));
}

// Serves both chrome cameras. Depth 10 draws after the scene cameras, which use 0, so the chrome
// lands on top.
void BuildCamera(engine::GameObject& root) {
    root.transform().SetPosition({0, 0, -10});
    root.AddComponent<ui::Camera>()->SetDepth(10);
}

// Adds one hook as a child of the template root and returns it, so that the caller can chain the
// setter for its template.
template <class BoxType>
BoxType& HookObject(engine::GameObject& root, const char* name, int order) {
    auto* box = engine::GameObject::Create(name, &root.transform()).AddComponent<BoxType>();
    box->SetLoadingOrder(order);
    return *box;
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(HeaderPath, BuildHeader);
    resources.RegisterTemplate(FooterPath, BuildFooter);
    resources.RegisterTemplate(HeadFootCameraPath, BuildCamera);
    resources.RegisterTemplate(PopupContentsCameraPath, BuildCamera);
    // Captures the engine's resources by reference, so they must outlive the registered template.
    // Load runs each time the hook is built, not during registration.
    resources.RegisterTemplate(HookPath, [&resources](engine::GameObject& root) {
        HookObject<Box::TransitionBox>(root, "TransitionBox", 0);
        HookObject<Box::HeadFootCameraBox>(root, "HeadFootCameraBox", 1)
            .SetHeadFootCameraTemplate(resources.Load(HeadFootCameraPath));
        HookObject<Box::PopupContentsCameraBox>(root, "PopupContentsCameraBox", 2)
            .SetPopupContentsCameraTemplate(resources.Load(PopupContentsCameraPath));
        HookObject<Box::BgmBox>(root, "BgmBox", 3);
        HookObject<Box::HeaderBox>(root, "HeaderBox", 4).SetHeader(resources.Load(HeaderPath));
        HookObject<Box::FooterBox>(root, "FooterBox", 5).SetFooter(resources.Load(FooterPath));
    });
}

}  // namespace Content::Shell::Chrome
