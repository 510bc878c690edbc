/*
 * Builds the row lists of the two scenes that show the last stored draw. Each Start clears the
 * parent's children, reads the results through StoredResults and hands each row it makes one
 * result by setting GachaResultProperty; the row then paints itself. The result scene also wires
 * each row's button to a detail panel and the retry button to a move back to the gacha. SetWidgets
 * must come before Start, which reads the parent and the row template to build the list.
 */
#include "game/shop/gacha/GachaResultScene.h"

#include <memory>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/gacha/GachaResultRow.h"
#include "game/shop/gacha/ResultItemDetail.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Gacha {

namespace {
namespace Db = VxModule::Database;
using Se = Dravo::Audio::SourceType::SeEnum;
using Shop::ShopScreens;

// The results of the last draw stored; none before the first.
const std::vector<Db::GachaResult>* StoredResults(Db::Held<Db::GachaResultData>& holder) {
    // The caller supplies holder because the returned pointer points into its data: holder must
    // outlive the use of that pointer.
    holder = Utility::NuvelaData::UserDataManager().GachaResultData();
    if (!holder || !holder->GachaResults() || holder->GachaResults()->empty()) return nullptr;
    return &*holder->GachaResults();
}
}  // namespace

void GachaResultScene::SetWidgets(const Widgets& w) {
    _contentsItemParent = w.ContentsItemParent;
    _gachaResultRow = w.GachaResultRow;
    _contentsMenuParent = w.ContentsMenuParent;
    _resultItemDetail = w.ResultItemDetail;
    _btnRetry = w.BtnRetry;
}

void GachaResultScene::Start() {
    ShopScreens::RemoveChildren(_contentsItemParent);
    Db::Held<Db::GachaResultData> holder;
    const auto* results = StoredResults(holder);
    if (results == nullptr) return;
    auto* parent = _contentsItemParent.Get();
    if (parent != nullptr && _gachaResultRow != nullptr)
        for (const auto& result : *results) {
            auto* row = engine::Instantiate(*_gachaResultRow, parent).GetComponentInChildren<GachaResultRow>(true);
            // A template without the component leaves its copy in the list, but unpainted and
            // without a click handler.
            if (row == nullptr) continue;
            // Aliasing shared_ptr: it points at one element but shares ownership of the whole
            // result data, so the row and the click handler stay valid after holder leaves scope
            // or another draw replaces the stored one.
            const GachaResultRow::Result held(holder, &result);
            row->GachaResultProperty.SetValueAndForceNotify(held);
            if (auto* detail = row->DetailButton())
                detail->OnClickAsObservable()
                    .Subscribe([this, held](const rx::Unit&) {
                        ShopScreens::PlaySe(Se::Ok);
                        // Clearing first keeps detail panels from piling up when several rows are
                        // tapped in turn.
                        ShopScreens::RemoveChildren(_contentsMenuParent);
                        if (_resultItemDetail == nullptr || _contentsMenuParent.Get() == nullptr) return;
                        auto& made = engine::Instantiate(*_resultItemDetail, _contentsMenuParent.Get());
                        if (auto* panel = made.GetComponentInChildren<Ui::ResultItemDetail>(true))
                            panel->GachaResultProperty.SetValueAndForceNotify(held);
                    })
                    .AddTo(*row);
        }
    if (auto* retry = _btnRetry.Get())
        retry->OnClickAsObservable()
            .Subscribe([](const rx::Unit&) {
                ShopScreens::PlaySe(Se::Ok);
                SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Gacha,
                                Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(nullptr)
                                    .NavigationService()
                                    .LatestArgument());
            })
            .AddTo(*this);
}

void GachaProductionScene::SetWidgets(engine::Transform* contentsItemParent, const engine::Template* gachaItemRow) {
    _contentsItemParent = contentsItemParent;
    _gachaItemRow = gachaItemRow;
}

void GachaProductionScene::Start() {
    ShopScreens::RemoveChildren(_contentsItemParent);
    Db::Held<Db::GachaResultData> holder;
    const auto* results = StoredResults(holder);
    auto* parent = _contentsItemParent.Get();
    // The pointer in results stays good for the loop because holder lives to the end of Start;
    // each row then gets its own share of the data.
    if (results == nullptr || parent == nullptr || _gachaItemRow == nullptr) return;
    for (const auto& result : *results)
        if (auto* row = engine::Instantiate(*_gachaItemRow, parent).GetComponentInChildren<GachaItemRow>(true))
            row->GachaResultProperty.SetValueAndForceNotify(GachaItemRow::Result(holder, &result));
}

}  // namespace Selvora::Scripts::Gacha
