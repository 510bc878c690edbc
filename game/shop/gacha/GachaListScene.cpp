/*
 * Asks the server for the gachas, lists them with their banners and opens the tapped one. Start
 * clears the container and posts the request; the stored step puts a list with entries into the
 * master data, and the shown step then has ShowList place rows for the entries read back from
 * there. The scene sets a row's property and listens to its button, while the row itself turns the
 * property into a banner. The exchange button is wired apart from the call, so it does not wait
 * for the answer.
 */
#include "game/shop/gacha/GachaListScene.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/server/apis/Api.h"
#include "game/shop/ShopNotice.h"
#include "game/shop/ShopScreens.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Gacha {

namespace {
namespace Db = VxModule::Database;
namespace Apis = VxModule::Network::Apis;
using ListResponse = VxModule::Network::Response::GachaResponse;
using Se = Dravo::Audio::SourceType::SeEnum;
using Shop::ShopScreens;
using Utility::NuvelaData;

// True only if the table, its list and at least one entry are there. Both answer steps ask it, so
// what is stored and what is shown agree.
bool HasGachas(const ListResponse& answer) {
    const auto& data = answer.GachaData();
    return data && data->Gachas() && !data->Gachas()->empty();
}
}  // namespace

void GachaListRow::SetWidgets(ui::Image* icon, ui::Button* gacha) {
    _imgIcon = icon;
    _btnGacha = gacha;
}

void GachaListRow::Start() {
    GachaProperty
        .Subscribe([this](const GachaRef& gacha) {
            // The property starts out null, before ShowList gives it a gacha.
            if (!gacha) return;
            if (auto* icon = _imgIcon.Get()) icon->SetSprite(Ui::ItemSprites::Get("Sprites/GachaBanners", gacha->ImageID()));
        })
        .AddTo(*this);
}

void GachaListScene::SetWidgets(ui::Button* btnEx, engine::Transform* contentsParent,
                                const engine::Template* gachaListRow) {
    _btnEx = btnEx;
    _contentsParent = contentsParent;
    _gachaListRow = gachaListRow;
}

void GachaListScene::MoveToGacha(std::int32_t gachaId) {
    // The ID travels as text: gacha 7 becomes "7".
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Gacha, lang::Object::Make(std::to_string(gachaId)));
}
void GachaListScene::MoveToExchange() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Exchange); }
void GachaListScene::MoveToHome() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Home); }

void GachaListScene::Start() {
    ShopScreens::RemoveChildren(_contentsParent);
    const Apis::Gachas::GachaListRequest request(Utility::Nuvela::RequestBase());
    auto& calls = Dravo::Di::DiExtends::GetManager<Apis::Api>(*this).Provided().Gacha();
    Utility::ScreenAnswer::Post<ListResponse>(
        *this, calls.GachaListAsObservable(request),
        {// An empty list leaves the held table as it was.
         .stored =
             [](const ListResponse& answer) {
                 if (HasGachas(answer)) NuvelaData::MasterDataManager().SetGachaData(answer.GachaData());
             },
         .shown =
             [](GachaListScene& scene, const ListResponse& answer) {
                 // Tests the answer and not the held table, which may still have gachas from an
                 // earlier visit that ShowList would otherwise list.
                 if (HasGachas(answer))
                     scene.ShowList();
                 else
                     Shop::ShowNotice("Message_Gacha_Empty", &MoveToHome);
             }});
    if (auto* ex = _btnEx.Get())
        ex->OnClickAsObservable()
            .Subscribe([](const rx::Unit&) {
                ShopScreens::PlaySe(Se::Ok);
                MoveToExchange();
            })
            .AddTo(*this);
}

void GachaListScene::ShowList() {
    const auto data = NuvelaData::MasterDataManager().GachaData();
    auto* parent = _contentsParent.Get();
    if (!data || !data->Gachas() || parent == nullptr || _gachaListRow == nullptr) return;
    for (const auto& gacha : *data->Gachas()) {
        auto& placed = engine::Instantiate(*_gachaListRow, parent);
        ui::PlaceInGrid(*parent, placed);
        auto* row = placed.GetComponentInChildren<GachaListRow>(true);
        if (row == nullptr) continue;
        // The gacha lies inside data's list, so the row is given the table together with the
        // pointer.
        row->GachaProperty.SetValueAndForceNotify(Db::Held<Db::Gacha>(data, &gacha));
        // The handler takes a copy of the ID, so it needs neither the loop's reference nor this
        // scene, and it ends with the row.
        if (auto* button = row->GachaButton())
            button->OnClickAsObservable()
                .Subscribe([id = gacha.ID()](const rx::Unit&) {
                    ShopScreens::PlaySe(Se::Ok);
                    MoveToGacha(id);
                })
                .AddTo(*row);
    }
}

}  // namespace Selvora::Scripts::Gacha
