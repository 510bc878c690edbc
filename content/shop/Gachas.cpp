/*
 * Builds the gacha screens: the list of gachas, the page of one gacha, the draw's production and
 * its results, with the rows and panels they open. Register files the builders as six templates
 * and four scenes; when a scene is built, it loads its templates by path and passes them on with
 * its widgets and parents. Moving between the scenes and filling in the data is left to the
 * components. Several panels and rows come from the title, exchange, reward and shared panel
 * content, so those registrations must also be done before the screens open.
 */
#include "content/shop/Gachas.h"

#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "content/kit/RewardPanels.h"
#include "content/shell/title/Title.h"
#include "content/shop/Exchanges.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shop/gacha/GachaConfPanel.h"
#include "game/shop/gacha/GachaListScene.h"
#include "game/shop/gacha/GachaResultRow.h"
#include "game/shop/gacha/GachaResultScene.h"
#include "game/shop/gacha/GachaScene.h"
#include "game/shop/gacha/ProvisionRatePanel.h"
#include "game/shop/gacha/ResultItemDetail.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Content::Shop::Gachas {

namespace {

using namespace Content::Shell::Layout;
namespace G = Selvora::Scripts::Gacha;

// Gives back the shared template, not an instance of it; the component that receives it makes the
// copies.
const engine::Template* Load(const char* path) { return engine::Resources::Current().Load(path); }

// Builds one payment button and gathers the parts the panel has to update. The marker, caption and
// value all sit under the button, so hiding the button hides the whole block.
G::GachaConfPanel::Pay PayBlock(engine::GameObject& root, const char* name, engine::Vector2 at) {
    G::GachaConfPanel::Pay pay;
    pay.Button = Button(root, name, at, {360, 160});
    auto& button = pay.Button->gameObject();
    pay.PlusOne = &Child(button, "PlusOne", {-150, 60}, {60, 60});
    // The caption is not created here but found: it is the RichText on the button's own "Text"
    // child, so this depends on Layout keeping that name and component.
    pay.Caption = button.transform().Find("Text")->GetComponent<ui::RichText>();
    pay.Value = Label(button, "Value", {0, -50}, {300, 60});
    return pay;
}

void GachaConfPanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 1200});
    root.AddComponent<ui::Image>();
    G::GachaConfPanel::Widgets w;
    w.TxtMessage = Label(root, "Message", {0, 500}, {820, 80});
    // Balances stand in two columns, before on the left and after on the right, with tickets in
    // the upper line and dia in the lower.
    w.TxtTicketPrev = Label(root, "TicketPrev", {-200, 300}, {300, 80});
    w.TxtTicketNext = Label(root, "TicketNext", {200, 300}, {300, 80});
    w.TxtDiaPrev = Label(root, "DiaPrev", {-200, 180}, {300, 80});
    w.TxtDiaNext = Label(root, "DiaNext", {200, 180}, {300, 80});
    // The normal and the empty variant of a payment share one position, tickets at x -200 and dia
    // at 200. Both variants are created visible and the later one lies on top, so the panel has to
    // show only one of each pair.
    w.Ticket = PayBlock(root, "TicketButton", {-200, -100});
    w.TicketEmpty = PayBlock(root, "TicketEmptyButton", {-200, -100});
    w.Dia = PayBlock(root, "DiaButton", {200, -100});
    w.DiaEmpty = PayBlock(root, "DiaEmptyButton", {200, -100});
    w.BtnCancel = Button(root, "CancelButton", {0, -450});
    root.AddComponent<G::GachaConfPanel>()->SetWidgets(w);
}

void ProvisionRatePanel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 1400});
    // The message is 1200 high inside a panel of 1400, which leaves room for the close button
    // below it. A taller message would run into the button.
    root.AddComponent<G::ProvisionRatePanel>()->SetWidgets(Label(root, "Message", {0, 60}, {820, 1200}),
                                                           Button(root, "CloseButton", {0, -620}));
}

void GachaResultRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({200, 240});
    G::GachaResultRow::Widgets w;
    // Created before the pictures and the value, so its face lies behind them even though it fills
    // the whole row.
    w.BtnDetail = Button(root, "DetailButton", {0, 0}, {200, 240});
    w.ImgItem = Picture(root, "Item", {0, 20});
    auto& chara = Child(root, "Chara", {-60, 80}, {80, 80});
    w.ObjChara = &chara;
    w.ImgChara = chara.AddComponent<ui::Image>();
    // Only the object is handed over, without an image, so the row can show or hide this mark but
    // is given no picture to change.
    w.ObjEx = &Child(root, "Ex", {60, 80}, {60, 60});
    w.TxtValue = Label(root, "Value", {0, -90}, {200, 60});
    root.AddComponent<G::GachaResultRow>()->SetWidgets(w);
}

// A simpler row than GachaResultRow, with no button, value or ex mark. The production scene uses
// it, while the result scene uses the other.
void GachaItemRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({200, 200});
    auto* item = Picture(root, "Item", {0, 0});
    auto& icon = Child(root, "CharaIcon", {-60, 60}, {80, 80});
    root.AddComponent<G::GachaItemRow>()->SetWidgets(item, &icon, icon.AddComponent<ui::Image>());
}

// The prize detail with its name, pictures, description and episode rows and its coins frame.
void ResultItemDetail(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 1400});
    root.AddComponent<ui::Image>();
    Selvora::Scripts::Ui::ResultItemDetail::Widgets w;
    w.TxtName = Label(root, "Name", {0, 600}, {820, 80});
    // The item is handed over as object and image, so the panel can remove its whole frame when a
    // prize has no item picture to show. The character picture is passed as an image only.
    auto& item = Child(root, "ObjItem", {0, 360}, {300, 300});
    w.ObjItem = &item;
    w.ImgItem = item.AddComponent<ui::Image>();
    w.ImgChara = Picture(root, "Chara", {-200, 250}, {120, 120});
    w.ContentsDetail = &Child(root, "Details", {0, -100}, {880, 500}).transform();
    // This row is registered by Exchanges, so the prize detail depends on that registration as
    // well as on the one here.
    w.ExchangeDetailRow = Load(Exchanges::ExchangeDetailRowPath);
    w.ItemDescriptionRow = Load(Content::Shell::Panels::ItemDescriptionRowPath);
    // The coin picture and value are children of this frame, so their positions count from it and
    // not from the panel, and hiding the frame hides both.
    auto& ex = Child(root, "ObjExChange", {0, -450}, {880, 160});
    w.ObjExChange = &ex;
    w.ImgEx = Picture(ex, "Ex", {-300, 0}, {80, 80});
    w.TxtValue = Label(ex, "Value", {100, 0}, {400, 80});
    w.BtnClose = Button(root, "CloseButton", {0, -620});
    root.AddComponent<Selvora::Scripts::Ui::ResultItemDetail>()->SetWidgets(w);
}

void GachaScene(engine::Scene) {
    auto& root = engine::GameObject::Create("GachaScene");
    CameraCanvas(root, 0);
    G::GachaScene::Widgets w;
    w.ImgGacha = Picture(root, "Gacha", {0, 400}, {1000, 700});
    // Three buttons 300 wide stand 330 apart, which leaves gaps of 30. Together they span 960,
    // just inside the picture's width of 1000.
    w.BtnActOnSettlement = Button(root, "SettlementButton", {-330, -150}, {300, 100});
    w.BtnProvisionRate = Button(root, "ProvisionRateButton", {0, -150}, {300, 100});
    w.BtnContentsList = Button(root, "ContentsListButton", {330, -150}, {300, 100});
    w.BtnOne = Button(root, "OneButton", {-220, -400});
    w.BtnContinuous = Button(root, "ContinuousButton", {220, -400});
    w.BtnVideo = Button(root, "VideoButton", {0, -600});
    // Comes after the picture and the buttons among the root's children, so a panel opened under
    // it covers them.
    w.MenuCanvas = &Child(root, "Menu", {0, 0}, {1080, 1920}).transform();
    w.ItemRewardVideoPanel = Load(Content::Shell::RewardPanels::ItemRewardVideoPanelPath);
    w.GachaConfPanel = Load(GachaConfPanelPath);
    w.ProvisionRatePanel = Load(ProvisionRatePanelPath);
    // The same terms panel that the title registers; there is no gacha version of it.
    w.TermPanel = Load(Content::Shell::Title::TermsPanelPath);
    root.AddComponent<G::GachaScene>()->SetWidgets(w);
}

void GachaResultScene(engine::Scene) {
    auto& root = engine::GameObject::Create("GachaResultScene");
    CameraCanvas(root, 0);
    G::GachaResultScene::Widgets w;
    // A plain parent with no grid, unlike the list scene's Contents, so this builder decides
    // nothing about where the result rows go.
    w.ContentsItemParent = &Child(root, "Contents", {0, 200}, {1000, 1000}).transform();
    w.GachaResultRow = Load(GachaResultRowPath);
    w.ContentsMenuParent = &Child(root, "Menu", {0, 0}, {1080, 1920}).transform();
    w.ResultItemDetail = Load(ResultItemDetailPath);
    w.BtnRetry = Button(root, "RetryButton", {0, -600});
    root.AddComponent<G::GachaResultScene>()->SetWidgets(w);
}

// The picture and the button both fill the row, so the whole banner can be tapped. Its size must
// equal the grid cell in GachaListScene.
void GachaListRow(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 300});
    root.AddComponent<G::GachaListRow>()->SetWidgets(Picture(root, "Icon", {0, 0}, {1000, 300}),
                                                     Button(root, "GachaButton", {0, 0}, {1000, 300}));
}

void GachaListScene(engine::Scene) {
    auto& root = engine::GameObject::Create("GachaListScene");
    CameraCanvas(root, 0);
    // Three arguments in a fixed order: the button to the exchange, the parent for the rows and
    // the row template. The parent is the grid's transform, so rows placed under it are arranged
    // by the grid.
    root.AddComponent<G::GachaListScene>()->SetWidgets(Button(root, "ExchangeButton", {0, -700}),
                                                       &RowGrid(Child(root, "Contents", {0, 100}, {1000, 1300}), {1000, 300}).transform(),
                                                       Load(GachaListRowPath));
}

void GachaProductionScene(engine::Scene) {
    auto& root = engine::GameObject::Create("GachaProductionScene");
    CameraCanvas(root, 0);
    // The production scene gets only a parent and a row template, so whatever else appears during
    // the draw has to come from its component.
    root.AddComponent<G::GachaProductionScene>()->SetWidgets(
        &Child(root, "Contents", {0, 0}, {1000, 1400}).transform(), Load(GachaItemRowPath));
}

}  // namespace

void Register(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterSpriteAtlas("Sprites/GachaMains", {"gacha_001", "gacha_002", "gacha_003"});
    // Uses the panel's own folder constant, so the stored key and the panel's lookup share one
    // prefix.
    resources.RegisterText(std::string(G::ProvisionRatePanel::TextFolder) + "gacha_001",
                           "Sample provision rates: gacha_001");
    // The three gacha names occur in both atlases, so a sprite name alone does not identify a
    // picture; the atlas path has to go with it. Only this atlas holds "banner_001".
    resources.RegisterSpriteAtlas("Sprites/GachaBanners", {"gacha_001", "gacha_002", "gacha_003", "banner_001"});
    resources.RegisterTemplate(GachaListRowPath, GachaListRow);
    resources.RegisterTemplate(GachaConfPanelPath, GachaConfPanel);
    resources.RegisterTemplate(ProvisionRatePanelPath, ProvisionRatePanel);
    resources.RegisterTemplate(GachaResultRowPath, GachaResultRow);
    resources.RegisterTemplate(GachaItemRowPath, GachaItemRow);
    resources.RegisterTemplate(ResultItemDetailPath, ResultItemDetail);
    using S = SceneInfo::SceneEnum;
    // The builder and component names match here too, so the unqualified names passed in are the
    // functions above, not the classes in G.
    engine.Scenes().Register(SceneInfo::SceneName(S::Selvora_Scenes_GachaList), GachaListScene);
    engine.Scenes().Register(SceneInfo::SceneName(S::Selvora_Scenes_Gacha), GachaScene);
    engine.Scenes().Register(SceneInfo::SceneName(S::Selvora_Scenes_GachaResult), GachaResultScene);
    engine.Scenes().Register(SceneInfo::SceneName(S::Selvora_Scenes_GachaProduction), GachaProductionScene);
}

}  // namespace Content::Shop::Gachas
