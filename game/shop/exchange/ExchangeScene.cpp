/*
 * Lists the exchange shops and opens the one tapped, each through a server call with two steps.
 * The stored step puts the answer into the master data, and the shown step carries on from there:
 * for the list, ShowList reads the table back and places the rows; for a tapped row, RequestLines
 * moves to the item scene with the shop's ID. Since ShowList reads the held table and not the
 * answer, storing has to come first.
 */
#include "game/shop/exchange/ExchangeScene.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/server/apis/Api.h"
#include "game/shop/ShopNotice.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/exchange/ExchangeListRow.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Exchange {

namespace {
namespace Db = VxModule::Database;
namespace Apis = VxModule::Network::Apis;
namespace Response = VxModule::Network::Response;
using Se = Dravo::Audio::SourceType::SeEnum;
using Shop::ShopScreens;
using Utility::NuvelaData;
using Utility::ScreenAnswer;

Apis::Exchanges::Exchange& Calls() {
    return Dravo::Di::DiExtends::GetManager<Apis::Api>(nullptr).Provided().Exchange();
}
}  // namespace

void ExchangeScene::SetWidgets(const Widgets& w) {
    _contentsParent = w.ContentsParent;
    _exchangeListRow = w.ExchangeListRow;
    _precautionButton = w.PrecautionButton;
    _termPanelTemplate = w.TermPanel;
    _contentsMenuParent = w.ContentsMenuParent;
}

void ExchangeScene::MoveToExchangeItem(std::int32_t exchangeId) {
    // The scene argument is text, so shop 12 travels as "12".
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_ExchangeItem, lang::Object::Make(std::to_string(exchangeId)));
}

void ExchangeScene::MoveToHome() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Home); }

void ExchangeScene::OpenTermPanel(std::int32_t termType) {
    ShopScreens::OpenTermPanel(_termPanelTemplate, _contentsMenuParent.Get(),
                               static_cast<Utility::Nuvela::TermType>(termType));
}

void ExchangeScene::Start() {
    ShopScreens::RemoveChildren(_contentsParent);
    if (auto* button = _precautionButton.Get())
        button->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                // Empties the panel parent first, so repeated taps do not pile one panel on
                // another.
                ShopScreens::RemoveChildren(_contentsMenuParent);
                ShopScreens::PlaySe(Se::Ok);
                OpenTermPanel(static_cast<std::int32_t>(Utility::Nuvela::TermType::ExchangePrecaution));
            })
            .AddTo(*this);
    const Apis::Exchanges::ExchangeListRequest request(Utility::Nuvela::RequestBase());
    ScreenAnswer::Post<Response::ExchangeResponse>(
        *this, Calls().ExchangeListAsObservable(request),
        {.stored = [](const Response::ExchangeResponse& answer) {
             NuvelaData::MasterDataManager().SetExchangeData(answer.ExchangeData());
         },
         .shown = [](ExchangeScene& scene, const Response::ExchangeResponse&) { scene.ShowList(); }});
}

void ExchangeScene::ShowList() {
    const auto data = NuvelaData::MasterDataManager().ExchangeData();
    // No table, no list in it and an empty list all count as having no shops, and the notice is
    // given MoveToHome as its way out.
    if (!data || !data->Exchanges() || data->Exchanges()->empty()) {
        Shop::ShowNotice("Message_Empty_Exchange", &MoveToHome);
        return;
    }
    auto* parent = _contentsParent.Get();
    if (parent == nullptr || _exchangeListRow == nullptr) return;
    for (const auto& shop : *data->Exchanges()) {
        auto& placed = engine::Instantiate(*_exchangeListRow, parent);
        ui::PlaceInGrid(*parent, placed);
        auto* row = placed.GetComponentInChildren<ExchangeListRow>(true);
        if (row == nullptr) continue;
        // The shop is an element of data's list, so the row gets the table along with the pointer
        // into it. The forced notification reaches subscribers even if the value equals the old
        // one.
        row->ExchangeProperty.SetValueAndForceNotify(Db::Held<Db::Exchange>(data, &shop));
        // The ID is copied, because shop is only a loop reference, and the subscription belongs to
        // the row, so it ends with it.
        if (auto* button = row->ExchangeButton())
            button->OnClickAsObservable()
                .Subscribe([this, id = shop.ID()](const rx::Unit&) {
                    ShopScreens::PlaySe(Se::Ok);
                    RequestLines(id);
                })
                .AddTo(*row);
    }
}

// Fetches first and moves afterwards, so the item scene opens with this shop's lines already held.
// The ID is captured by value since the call can outlast this method.
void ExchangeScene::RequestLines(std::int32_t exchangeId) {
    const Apis::Exchanges::ExchangeItemRequest request(Utility::Nuvela::RequestBase(), exchangeId);
    ScreenAnswer::Post<Response::ExchangeItemResponse>(
        *this, Calls().ExchangeItemListAsObservable(request),
        {.stored = [](const Response::ExchangeItemResponse& answer) {
             NuvelaData::MasterDataManager().SetExchangeItemData(answer.ExchangeItemData());
         },
         .shown = [exchangeId](ExchangeScene&, const Response::ExchangeItemResponse&) {
             MoveToExchangeItem(exchangeId);
         }});
}

}  // namespace Selvora::Scripts::Exchange
