/*
 * Runs the exchange shop's screen from arrival to a finished exchange. Arrival stores the shop id
 * and calls UpdateList, which draws the coins, banner and rows; a row's tap opens a confirmation
 * panel through OpenDetail, and its Yes leads to SendExchange. After a successful answer the
 * notice's callback calls UpdateList again, closing the circle. The lines are read from shared
 * master data at each step rather than kept by the scene, and exchanging_ lets one request run at
 * a time.
 */
#include "game/shop/exchange/ExchangeItemScene.h"

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/ObjectExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/server/apis/Api.h"
#include "game/shop/ShopNotice.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/exchange/ExchangeDeteilPanel.h"
#include "game/shop/exchange/ExchangeItemRow.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Exchange {

namespace {
namespace Db = VxModule::Database;
namespace Apis = VxModule::Network::Apis;
namespace Response = VxModule::Network::Response;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Se = Dravo::Audio::SourceType::SeEnum;
using Shop::ShopScreens;
using Utility::NuvelaData;
using Utility::ScreenAnswer;
}  // namespace

void ExchangeItemScene::SetWidgets(const Widgets& w) {
    _userExIcon = w.UserExIcon;
    _userExValue = w.UserExValue;
    _banner = w.Banner;
    _contentsParent = w.ContentsParent;
    _exchangeItemRow = w.ExchangeItemRow;
    _contentsMenuParent = w.ContentsMenuParent;
    _exchangeDeteilPanel = w.ExchangeDeteilPanel;
}

// Static, so the empty-shop notices can take it as a callback that does not depend on this scene.
void ExchangeItemScene::MoveToHome() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Home); }

// On arrival rather than at the start step: a notice opened while the move still runs would go
// with the scene the move unloads.
void ExchangeItemScene::Start() {
    Dravo::Procedure::Scene::SceneFlow::SubscribeNavigated(
        *this, [this](const Dravo::Procedure::Scene::INavigationService::Argument&) {
            const auto& navigation =
                Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(*this).NavigationService();
            const auto* argument = navigation.LatestArgumentType<std::string>();
            // Copied out of the navigation service, so later calls of UpdateList do not depend on
            // its argument. Without a string argument the id is left unset.
            exchangeID = argument ? std::optional<std::string>(*argument) : std::nullopt;
            UpdateList();
        });
}

void ExchangeItemScene::UpdateList() {
    // Rows are rebuilt from nothing on each call, so the old ones go first; otherwise the refresh
    // after an exchange would list each line twice.
    ShopScreens::RemoveChildren(_contentsParent);
    // A text that is no number reads as 0, which names no shop.
    const std::int32_t id = Dravo::Utilities::Extends::ObjectExtends::ToInt(exchangeID).Result;
    const auto shop = Db::HeldLookup::First(NuvelaData::MasterDataManager().ExchangeData(), &Db::ExchangeData::Exchanges,
                                            [id](const Db::Exchange& row) { return row.ID() == id; });
    const auto lines = NuvelaData::MasterDataManager().ExchangeItemData();
    // The lines held are those of the shop opened last, which need not be this one: a shop the
    // held list lacks has nothing to show, as a shop without lines.
    if (!shop) {
        engine::Debug::LogWarning("ExchangeItemScene: no held exchange shop " + std::to_string(id));
        Shop::ShowNotice("Message_Empty_ExchangeItem", &MoveToHome);
        return;
    }
    const auto coins = NuvelaData::UserExCoinData(shop->GachaTypeID());
    // A player with no coin record for this gacha type sees 0.
    if (auto* label = _userExValue.Get()) label->SetText(PrimitiveExtensions::Numbers(coins ? coins->Value() : 0));
    if (auto* banner = _banner.Get()) banner->SetSprite(Ui::ItemSprites::Get("Sprites/Exchanges", shop->ImageID()));

    // Checked after the coins and banner are set, so the screen's head is filled in even when the
    // notice for an empty shop opens over it.
    if (!lines || !lines->ExchangeItems() || lines->ExchangeItems()->empty()) {
        Shop::ShowNotice("Message_Empty_ExchangeItem", &MoveToHome);
        return;
    }
    auto* parent = _contentsParent.Get();
    // Without a parent or a row template the list stays empty, and no notice is shown.
    if (parent == nullptr || _exchangeItemRow == nullptr) return;
    const auto& all = *lines->ExchangeItems();
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto& placed = engine::Instantiate(*_exchangeItemRow, parent);
        ui::PlaceInGrid(*parent, placed);
        auto* row = placed.GetComponentInChildren<ExchangeItemRow>(true);
        // A placed template without the row component is left in the grid, and the loop goes on to
        // the next line.
        if (row == nullptr) continue;
        // Joins the element's address with the list that contains it, so the row refers to the
        // line in place instead of copying it.
        row->ExchangeItemProperty.SetValueAndForceNotify(Db::Held<Db::ExchangeItem>(lines, &all[i]));
        if (auto* button = row->ExchangeButton())
            button->OnClickAsObservable()
                .Subscribe([this, index = static_cast<std::int32_t>(i)](const rx::Unit&) { OpenDetail(index); })
                .AddTo(*row);
    }
}

// Takes a position in the list, not a line id, and reads the list held at the time of the tap. If
// that list has shrunk from 5 lines to 3, a tap on index 4 is ignored without a sound. The index
// comes from the loop in UpdateList and so is not negative.
void ExchangeItemScene::OpenDetail(std::int32_t lineIndex) {
    const auto lines = NuvelaData::MasterDataManager().ExchangeItemData();
    if (!lines || !lines->ExchangeItems() || lineIndex >= static_cast<std::int32_t>(lines->ExchangeItems()->size()))
        return;
    const Db::Held<Db::ExchangeItem> line(lines, &(*lines->ExchangeItems())[static_cast<std::size_t>(lineIndex)]);
    ShopScreens::PlaySe(Se::Ok);
    // Removes the panel opened before, hidden or not, so that only the new one remains under the
    // menu parent.
    ShopScreens::RemoveChildren(_contentsMenuParent);
    auto* parent = _contentsMenuParent.Get();
    if (parent == nullptr || _exchangeDeteilPanel == nullptr) return;
    auto* panel = engine::Instantiate(*_exchangeDeteilPanel, parent).GetComponentInChildren<ExchangeDeteilPanel>(true);
    if (panel == nullptr) return;
    panel->ExchangeItemProperty.SetValueAndForceNotify(line);
    if (auto* yes = panel->YesButton())
        yes->OnClickAsObservable()
            .Subscribe([this, panel = engine::Handle<ExchangeDeteilPanel>(panel), exchangeId = line->ExchangeID(),
                        lineId = line->ID()](const rx::Unit&) {
                if (auto* live = panel.Get()) SendExchange(*live, exchangeId, lineId);
            })
            .AddTo(*panel);
}

void ExchangeItemScene::SendExchange(ExchangeDeteilPanel& panel, std::int32_t exchangeId, std::int32_t lineId) {
    // Drops further taps on Yes while a request is running, so a double tap sends one exchange.
    // The flag belongs to the scene, so it also holds back a second panel opened in the meantime.
    if (exchanging_) return;
    exchanging_ = true;
    ShopScreens::PlaySe(Se::Ok);
    const Apis::Exchanges::GetItemRequest request(Utility::Nuvela::RequestBase(), exchangeId, lineId);
    auto& calls = Dravo::Di::DiExtends::GetManager<Apis::Api>(*this).Provided().Exchange();
    // The shown callback handles the successful answer; ended clears the flag so that another
    // exchange can be sent.
    ScreenAnswer::Post<Response::ExchangeGetItemResponse>(
        *this, calls.ExchangeGetItemAsObservable(request),
        {.shown =
             [panel = engine::Handle<ExchangeDeteilPanel>(&panel)](ExchangeItemScene& scene,
                                                                     const Response::ExchangeGetItemResponse&) {
                 // The player may have opened another line while waiting, which removes this
                 // panel, so it is looked up through its handle.
                 if (auto* live = panel.Get()) live->gameObject().SetActive(false);
                 // The list is redrawn from the notice's callback, bringing the coins and owned
                 // marks up to date. The scene is held by handle because it may be gone by then.
                 Shop::ShowNotice("Message_Comp_Exchange", [self = engine::Handle<ExchangeItemScene>(&scene)] {
                     if (auto* screen = self.Get()) screen->UpdateList();
                 });
             },
         // A refusal or a lost answer leaves the panel as it was, Yes usable again.
         .ended = [](ExchangeItemScene& scene, bool) { scene.exchanging_ = false; }});
}

}  // namespace Selvora::Scripts::Exchange
