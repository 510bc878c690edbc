/*
 * Builds the shell's popups, rows and bars from code. Builder functions take a root object, add
 * rects, images, labels and buttons through the Layout helpers, and usually hand them to a script
 * component on that root. Popups start from the shared Board, which supplies the window and the
 * close button. Register ties the builders to resource paths, the one way other code reaches them.
 * Several builders share a name with their component; the qualified name is the component's.
 */
#include "content/kit/Panels.h"

#include <string>
#include <vector>

#include "content/kit/Layout.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/items/ItemEmptyPanel.h"
#include "game/kit/items/ItemRows.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/panels/BackButton.h"
#include "game/kit/text/LocalizeText.h"
#include "game/kit/panels/SceneTitleBar.h"
#include "game/club/characters/StoryChapterRow.h"
#include "game/kit/purchase/ItemBuyConfPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Content::Shell::Panels {

namespace {

using namespace Layout;
namespace Ui = Selvora::Scripts::Ui;

// A board filling its window, with the standard close button whose caption a popup may turn to
// "Ok".
template <class Panel>
Panel& Board(engine::GameObject& root) {
    // Panel must offer SetCloseButton and SetLocalizeTextClose, since the template calls both;
    // each popup adds its own widgets through the returned reference.
    auto* rect = root.AddComponent<ui::RectTransform>();
    rect->SetSizeDelta({960, 1300});
    root.AddComponent<ui::Image>();
    // At 360 wide and centred on -220 the button spans -400 to -40, which leaves 40 to 400 for a
    // second one at 220.
    auto* close = Button(root, "CloseButton", {-220, -520});
    // The caption is looked up by the child name that Layout's Button gives it, so renaming that
    // child there breaks this lookup.
    auto* caption = close->transform().Find("Text")->gameObject().AddComponent<Ui::LocalizeText>();
    caption->SetLocalizeKey("Cancel");
    auto* panel = root.AddComponent<Panel>();
    panel->SetCloseButton(close);
    panel->SetLocalizeTextClose(caption);
    return *panel;
}

Ui::ItemDetailContents* DetailBlock(engine::GameObject& parent) {
    auto& block = Child(parent, "ItemDetail", {0, 100}, {800, 400});
    auto* detail = block.AddComponent<Ui::ItemDetailContents>();
    // The icon ends at x -200, just where the 600 wide labels centred on 100 begin. The children
    // are made as call arguments, whose order of evaluation C++ leaves open, so their sibling
    // order is not fixed; keep them from overlapping.
    detail->SetWidgets(Picture(block, "Icon", {-280, 0}), Label(block, "Name", {100, 100}),
                       Label(block, "Use", {100, 0}), Label(block, "UserValue", {100, -100}));
    return detail;
}

void ItemEmptyPanel(engine::GameObject& root) {
    auto& panel = Board<Ui::ItemEmptyPanel>(root);
    panel.SetEnterButton(Button(root, "EnterButton", {220, -520}));
    panel.SetWidgets(Label(root, "Message", {0, 450}, {860, 200}), DetailBlock(root));
}

void ItemBuyConfPanel(engine::GameObject& root) {
    auto& panel = Board<Selvora::Scripts::Shop::ItemBuyConfPanel>(root);
    panel.SetEnterButton(Button(root, "EnterButton", {220, -520}));
    // Takes the same spot as the enter button, so the two would overlap if both were shown.
    panel.SetEmptyButton(Button(root, "EmptyButton", {220, -520}));
    Selvora::Scripts::Shop::ItemBuyConfPanel::Widgets widgets;
    widgets.ImgItem = Picture(root, "Item", {0, 400});
    widgets.TxtName = Label(root, "Name", {0, 250});
    widgets.TxtValue = Label(root, "Value", {0, 150});
    widgets.TxtPrice = Label(root, "Price", {0, 50});
    widgets.TxtDiaBefore = Label(root, "DiaBefore", {-200, -150}, {300, 80});
    widgets.TxtDiaAfter = Label(root, "DiaAfter", {200, -150}, {300, 80});
    panel.SetWidgets(widgets);
}

void GetItemRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({200, 240});
    auto* button = Button(root, "ItemButton", {0, 20}, {180, 180});
    // The button's own image doubles as the row's picture, so GetComponent relies on Button having
    // put an Image on the same object.
    root.AddComponent<Ui::GetItemRow>()->SetWidgets(Label(root, "Value", {0, -100}, {180, 40}),
                                                    button->GetComponent<ui::Image>(), button);
}

void LevelUpPanel(engine::GameObject& root) {
    auto& panel = Board<Ui::LevelUpPanel>(root);
    panel.SetWidgets(Label(root, "PrevLv", {-200, 0}, {200, 100}), Label(root, "NextLv", {200, 0}, {200, 100}));
}

void BackButtonBar(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1080, 140});
    auto* button = Button(root, Selvora::Scripts::ObjectNames::BackButton, {-400, 0}, {240, 120});
    // The script goes on the button's object rather than on the bar, unlike the row scripts, which
    // sit on their root.
    button->gameObject().AddComponent<Ui::BackButton>();
}

void SceneTitleBar(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1080, 140});
    auto& frame = Child(root, "TitleFrame", {0, 0}, {700, 120});
    Label(frame, "Title", {0, 0}, {560, 100});
    Button(frame, "QuestionButton", {300, 0}, {100, 100});
    // No widgets are handed over here, so the child names above are the only link this builder
    // gives the component to them; it is added once they exist.
    root.AddComponent<Ui::SceneTitleBar>();
}

void StoryChapterRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 120});
    // The number spans -480 to -220 and the title -180 to 480, so both keep 20 from the row's
    // edges at -500 and 500.
    root.AddComponent<Ui::StoryChapterRow>()->SetWidgets(Label(root, "ChapterNo", {-350, 0}, {260, 100}),
                                                         Label(root, "ChapterTitle", {150, 0}, {660, 100}));
}

void ItemDescriptionRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 200});
    root.AddComponent<Ui::ItemDescriptionRow>()->SetTxtDescription(Label(root, "Description", {0, 0}, {880, 180}));
}

void UserItemListRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 200});
    root.AddComponent<Ui::UserItemListRow>()->SetWidgets(
        Picture(root, "Icon", {-400, 0}), Label(root, "Value", {350, 0}, {200, 80}),
        Label(root, "Name", {0, 40}, {500, 80}), Label(root, "Detail", {0, -40}, {500, 80}));
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(Ui::ItemEmptyPanel::TemplatePath, ItemEmptyPanel);
    resources.RegisterTemplate(Selvora::Scripts::Shop::ItemBuyConfPanel::TemplatePath, ItemBuyConfPanel);
    resources.RegisterTemplate(GetItemRowPath, GetItemRow);
    resources.RegisterTemplate(ItemDescriptionRowPath, ItemDescriptionRow);
    resources.RegisterTemplate(UserItemListRowPath, UserItemListRow);
    resources.RegisterTemplate(LevelUpPanelPath, LevelUpPanel);
    resources.RegisterTemplate(BackButtonPath, BackButtonBar);
    resources.RegisterTemplate(SceneTitleBarPath, SceneTitleBar);
    resources.RegisterTemplate(StoryChapterRowPath, StoryChapterRow);
    // Rows of the rewards name a staff icon by the member's image, the staff screens by the two-digit ID.
    std::vector<std::string> staffSmalls = {"staff_001", "staff_002", "staff_003"};
    // Pads to two digits: 1 gives "01", 9 gives "09" and 10 stays "10", up to "30". With the three
    // long names the atlas holds 33 entries.
    for (int id = 1; id <= 30; ++id) staffSmalls.push_back((id < 10 ? "0" : "") + std::to_string(id));
    resources.RegisterSpriteAtlas(std::string(Ui::ItemSprites::StaffSmalls), staffSmalls);
    resources.RegisterSpriteAtlas(std::string(Ui::ItemSprites::GachaItems),
                                  {"avatar", "episode", "voice", "still", "still_voice", "pelwin", "dorimo",
                                   "sorane_mito", "kuwabe_lina", "tebisa_rumo", "scenario_noframe", "voice_noframe"});
}

}  // namespace Content::Shell::Panels
