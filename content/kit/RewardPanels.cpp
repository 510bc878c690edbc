/*
 * Builds the rewarded-video offers: Offer lays out the board that all three share and returns the
 * panel component, to which the item and puzzle builders add their own widgets. Register ties the
 * builders to their paths.
 */
#include "content/kit/RewardPanels.h"

#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "game/kit/reward/RewardVideoButton.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"

namespace Content::Shell::RewardPanels {

namespace {

using namespace Layout;
namespace Ui = Selvora::Scripts::Ui;

template <class Panel>
Panel& Offer(engine::GameObject& root) {
    auto* rect = root.AddComponent<ui::RectTransform>();
    rect->SetSizeDelta({960, 1300});
    root.AddComponent<ui::Image>();
    auto* close = Button(root, "CloseButton", {-220, -520});
    auto* watchButton = Button(root, "WatchButton", {220, -520});
    // The watch button is wrapped in a RewardVideoButton on the same object, and the panel
    // receives that wrapper rather than the plain button.
    auto* watch = watchButton->gameObject().AddComponent<Ui::RewardVideoButton>();
    watch->SetButton(watchButton);
    auto* panel = root.AddComponent<Panel>();
    panel->SetWidgets(close, watch, Label(root, "Message", {0, 450}, {860, 200}));
    return *panel;
}

void ItemRewardVideoPanel(engine::GameObject& root) {
    Offer<Ui::ItemRewardVideoPanel>(root).SetItemWidgets(Picture(root, "ItemIcon", {0, 150}),
                                                        Label(root, "ItemName", {0, -20}),
                                                        Label(root, "ItemValue", {0, -120}, {300, 80}));
}

// Needs nothing beyond the shared board, so the returned panel is dropped; the component stays on
// the root.
void MessageRewardVideoPanel(engine::GameObject& root) { Offer<Ui::MessageRewardVideoPanel>(root); }

void PuzzleResultRewardVideoPanel(engine::GameObject& root) {
    auto& panel = Offer<Ui::PuzzleResultRewardVideoPanel>(root);
    auto& contents = Child(root, "Contents", {0, 0}, {860, 500});
    // The result rows use the template that Panels::Register enters under this path, so the path
    // must be known by the time this builder runs.
    panel.SetRows(&contents.transform(), engine::Resources::Current().Load(Panels::GetItemRowPath));
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(ItemRewardVideoPanelPath, ItemRewardVideoPanel);
    resources.RegisterTemplate(MessageRewardVideoPanelPath, MessageRewardVideoPanel);
    resources.RegisterTemplate(PuzzleResultRewardVideoPanelPath, PuzzleResultRewardVideoPanel);
}

}  // namespace Content::Shell::RewardPanels
