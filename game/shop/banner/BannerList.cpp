/*
 * Builds a paged strip of banners with one dot per page. BannerList reacts to its data property by
 * clearing both containers, creating a row and a dot for each banner, and then following the
 * pager's page index to light the matching dot. Each row reacts to its own banner property,
 * loading the image and wiring the tap. Page indices run from 0 downwards, so they are negated
 * wherever they are compared with a dot's position.
 */
#include "game/shop/banner/BannerList.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "framework/core/extends/TransformExtends.h"
#include "game/data/shared/BannerType.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shop/ShopScreens.h"
#include "game/kit/panels/PageScrollRect.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Shop {

namespace {
using Dravo::Utilities::Extends::TransformExtends;
using VxModule::Database::Banner;
using VxModule::Database::BannerData;
}  // namespace

void BannerListRow::SetWidgets(ui::Image* banner, ui::Button* button) {
    _imgBanner = banner;
    _btnBanner = button;
}

// The id travels as a decimal string in the scene argument, so 12 arrives as "12".
void BannerListRow::MoveToGacha(std::int32_t gachaId) {
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Gacha, lang::Object::Make(std::to_string(gachaId)));
}

void BannerListRow::Start() {
    // Subscribing delivers the current value first, so the banner is picked up whether it was set
    // before or after Start. The initial null is skipped.
    BannerProperty
        .Subscribe([this](const std::shared_ptr<const Banner>& banner) {
            if (!banner) return;
            const std::int32_t kind = banner->BannerTypeID();
            // Other kinds leave the row without a sprite or a tap handler.
            if (kind != Settings::BannerType::Web && kind != Settings::BannerType::Gacha) return;
            if (auto* image = _imgBanner.Get())
                image->SetSprite(Ui::ItemSprites::Get("Sprites/GachaBanners", banner->ImageID()));
            auto* button = _btnBanner.Get();
            if (button == nullptr) return;
            // Each banner value adds another click subscription, so a row should receive its
            // banner once, as Show does with freshly made rows. The captured pointer keeps the
            // banner alive for later taps.
            button->OnClickAsObservable()
                .Subscribe([banner](const rx::Unit&) {
                    Shop::ShopScreens::PlaySe(Dravo::Audio::SourceType::SeEnum::Select);
                    if (banner->BannerTypeID() == Settings::BannerType::Gacha)
                        MoveToGacha(banner->GachaTypeID());
                    else  // only an https address opens; anything else is logged and skipped
                        Utility::Nuvela::OpenURL(banner->Url().value_or(""));
                })
                .AddTo(*this);
        })
        .AddTo(*this);
}

void DotRow::SetWidgets(engine::GameObject* off, engine::GameObject* on) {
    _objOff = off;
    _objOn = on;
}

void DotRow::Awake() {
    // The off object stays active throughout; SetDot only switches the on object.
    if (auto* off = _objOff.Get()) off->SetActive(true);
    SetDot(false);
}

void DotRow::SetDot(bool on) {
    if (auto* object = _objOn.Get()) object->SetActive(on);
}

bool DotRow::IsOn() const {
    auto* object = _objOn.Get();
    return object != nullptr && object->activeSelf();
}

void BannerList::SetWidgets(engine::Transform* contentsParent, const engine::Template* bannerListRow,
                            engine::Transform* dotContentsParent, const engine::Template* dotRow) {
    _contentsParent = contentsParent;
    _bannerListRow = bannerListRow;
    _dotContentsParent = dotContentsParent;
    _dotRow = dotRow;
}

void BannerList::ShowBannerData(std::shared_ptr<const BannerData> data) {
    BannerDataProperty.SetValueAndForceNotify(std::move(data));
}

void BannerList::Start() {
    // Removes whatever the containers held beforehand. It has to come before the subscription,
    // which shows data already set at once.
    Clear();
    BannerDataProperty
        .Subscribe([this](const std::shared_ptr<const BannerData>& data) {
            if (data) Show(data);
        })
        .AddTo(*this);
}

void BannerList::OnDestroy() { pageDots_.Dispose(); }

void BannerList::Clear() {
    if (auto* parent = _contentsParent.Get()) TransformExtends::RemoveChildrens(*parent);
    if (auto* parent = _dotContentsParent.Get()) TransformExtends::RemoveChildrens(*parent);
    // Emptied together with the containers, so that positions in the list keep matching pages
    // after a rebuild.
    dotRows.clear();
}

// Each value rebuilds the strip from scratch: the rows and dots of an earlier value go, and the
// page timer and the dots' subscription are replaced rather than added to.
void BannerList::Show(const std::shared_ptr<const BannerData>& data) {
    auto* pager = GetComponentInChildren<Ui::PageScrollRect>();
    // Checked before Clear, so a template with a piece missing leaves the current strip as it was.
    if (pager == nullptr || _bannerListRow == nullptr || _dotRow == nullptr) {
        engine::Debug::LogError("BannerList: the template lacks its paged view, its row or its dot");
        return;
    }
    Clear();
    const auto& banners = data->Banners();
    // A missing list counts as empty: the old strip is cleared and the pager is told there are 0
    // pages.
    const auto count = static_cast<std::int32_t>(banners ? banners->size() : 0);
    for (std::int32_t index = 0; index < count; ++index) {
        // Each row holds its banner together with the list it came from.
        std::shared_ptr<const Banner> banner(data, &(*banners)[static_cast<std::size_t>(index)]);
        if (auto* row = engine::Instantiate(*_bannerListRow, _contentsParent.Get()).GetComponent<BannerListRow>())
            row->BannerProperty.SetValueAndForceNotify(std::move(banner));
        auto* dot = engine::Instantiate(*_dotRow, _dotContentsParent.Get()).GetComponent<DotRow>();
        // Added even when the template yields no DotRow, since a dot's position in the list is its
        // page number.
        dotRows.emplace_back(dot);
        if (dot != nullptr) dot->SetDot(index == -pager->PageIndex.Value());
    }
    pager->SetAutoScroll(count, AutoScrollSeconds);
    pageDots_.Set(pager->PageIndex.Subscribe([this, count](std::int32_t pageIndex) {
        // A drag past the last page keeps the last dot on; one before the first shows none.
        const std::int32_t page = std::max(pageIndex, 1 - count);
        // With 3 banners the lower bound is -2: index -4 becomes -2 and lights dot 2, while index
        // 1 stays 1 and looks for dot -1, which does not exist.
        for (std::size_t i = 0; i < dotRows.size(); ++i)
            if (auto* dot = dotRows[i].Get()) dot->SetDot(static_cast<std::int32_t>(i) == -page);
    }));
}

}  // namespace Selvora::Scripts::Shop
