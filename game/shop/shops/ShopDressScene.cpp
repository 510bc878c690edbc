/*
 * Lists costumes for a picked character and a type tab, and buys one through the server. The
 * picker and the tabs each store their choice and call UpdateContents, which throws the rows away
 * and builds new ones from master and ownership data. From there control runs from a row tap to
 * the detail panel, its enter, ApiRequest, and back to UpdateContents when the answer is shown.
 * SetWidgets has to come before Awake, which subscribes to the widgets it finds at that moment.
 */
#include "game/shop/shops/ShopDressScene.h"

#include <algorithm>

#include "framework/core/container/DiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/AppSettings.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/faces/ICharacterSelecter.h"
#include "game/server/apis/Api.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/shops/ShopDressDetail.h"
#include "game/shop/shops/ShopDressListRow.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Shop {

namespace {
namespace Db = VxModule::Database;
namespace Apis = VxModule::Network::Apis;
using Utility::NuvelaData;
constexpr std::int32_t Accessory = 5;
constexpr std::int32_t Skin = 6;
}  // namespace

void ShopDressScene::SetWidgets(const Widgets& w) {
    _characterSelecterList = w.CharacterSelecterList;
    _dressContents = w.DressContents;
    _shopDressListRowTemplate = w.ShopDressListRowTemplate;
    _typeTabs.clear();
    for (auto* tab : w.TypeTabs) _typeTabs.emplace_back(tab);
    _menuCanvas = w.MenuCanvas;
    _shopDressDetailTemplate = w.ShopDressDetailTemplate;
}

void ShopDressScene::Awake() {
    // The picker is held as a plain component, so the cast looks for its interface; the result is
    // null both for a missing widget and for one that does not implement it.
    auto* picker = dynamic_cast<Ui::ICharacterSelecterList*>(_characterSelecterList.Get());
    if (picker != nullptr)
        picker->OnSelectCharacterAsObservable()
            .Subscribe([this](const Db::Held<Db::Character>& character) {
                _selectedCharacter = character;
                UpdateContents();
            })
            .AddTo(*this);
    else
        engine::Debug::LogWarning("ShopDressScene: no character picker; no costume is listed");
    for (const auto& held : _typeTabs) {
        auto* tab = held.Get();
        if (tab == nullptr) continue;
        auto report = [this, tab](bool on) {
            if (!on) return;
            // A tab on in the template reports at once: that first report is passed over.
            if (!_isFirestSkiped) {
                _isFirestSkiped = true;
                return;
            }
            std::int32_t position = 0;
            // Missing tabs are skipped but still counted, so the others keep their types. The tab
            // that is on becomes untappable, so a second tap cannot switch it off.
            for (std::size_t i = 0; i < _typeTabs.size(); ++i)
                if (auto* other = _typeTabs[i].Get()) {
                    other->SetInteractable(other != tab);
                    if (other == tab) position = static_cast<std::int32_t>(i);
                }
            // Types count from 1 and positions from 0: the fifth tab, at position 4, gives type 5,
            // Accessory.
            _avatarType = position + 1;
            UpdateContents();
        };
        // Feeds in the tab's present state by hand; the first tab found on uses up the skip here,
        // leaving _avatarType at its initial 1.
        report(tab->isOn());
        tab->OnValueChangedAsObservable().Subscribe(report).AddTo(*this);
    }
}

void ShopDressScene::UpdateContents() {
    // Clearing comes before the checks, so with no character picked the list ends up empty rather
    // than stale.
    ShopScreens::RemoveChildren(_dressContents);
    auto* parent = _dressContents.Get();
    if (!_selectedCharacter || parent == nullptr || _shopDressListRowTemplate == nullptr) return;
    const std::vector<std::int32_t> types =
        _avatarType == Accessory ? std::vector<std::int32_t>{Accessory, Skin} : std::vector<std::int32_t>{_avatarType};
    auto costumes = NuvelaData::MasterShopAvatars(_selectedCharacter->ID(), types);
    // Unowned costumes come before owned ones, then lower IDs first: with only 3 owned, IDs 3, 8,
    // 5 become 5, 8, 3.
    std::stable_sort(costumes.begin(), costumes.end(), [](const auto& a, const auto& b) {
        const bool ownedA = NuvelaData::UserProssessionAvatarData(a->ID()) != nullptr;
        const bool ownedB = NuvelaData::UserProssessionAvatarData(b->ID()) != nullptr;
        if (ownedA != ownedB) return !ownedA;
        return a->ID() < b->ID();
    });
    for (const auto& costume : costumes) {
        auto& placed = engine::Instantiate(*_shopDressListRowTemplate, parent);
        ui::PlaceInGrid(*parent, placed);
        auto* row = placed.GetComponentInChildren<Ui::ShopDressListRow>(true);
        if (row == nullptr) continue;
        row->ShowCostume(costume);
        row->OnClickSelectAsObservable()
            .Subscribe([this](const Ui::IShopDressListRow::Costume& picked) {
                if (!picked || _shopDressDetailTemplate == nullptr || _menuCanvas.Get() == nullptr) return;
                auto& made = engine::Instantiate(*_shopDressDetailTemplate, _menuCanvas.Get());
                auto* detail = made.GetComponentInChildren<ShopDressDetail>(true);
                if (detail == nullptr) return;
                detail->ValueProperty.SetValueAndForceNotify(picked);
                // The handler keeps only the ID, and the subscription is tied to the scene rather
                // than the row, as rows are replaced at each rebuild.
                detail->OnEnterAsObservable()
                    .Subscribe([this, id = picked->ID()](const Ui::IShopDressListRow::Costume&) { ApiRequest(id); })
                    .AddTo(*this);
            })
            .AddTo(*row);
    }
}

// Posts the purchase of one costume ID. The handler receives the scene as an argument and rebuilds
// the list, which reads ownership again, so a costume that is now owned moves behind the unowned
// ones.
void ShopDressScene::ApiRequest(std::int32_t costumeId) {
    const Apis::Avatars::BuyRequest request(Utility::Nuvela::RequestBase(), costumeId);
    auto& calls = Dravo::Di::DiExtends::GetManager<Apis::Api>(*this).Provided().Avatar();
    Utility::ScreenAnswer::Post<VxModule::Network::Response::AvatarBuyResponse>(
        *this, calls.BuyAsObservable(request),
        {.shown = [](ShopDressScene& scene, const VxModule::Network::Response::AvatarBuyResponse&) {
            scene.UpdateContents();
        }});
}

}  // namespace Selvora::Scripts::Shop
