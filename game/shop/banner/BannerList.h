#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/gacha/Banner.h"
#include "game/data/gacha/BannerData.h"
#include "game/kit/faces/IBannerList.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Shop {

// One banner of the list. A web banner opens its address (https only), a gacha banner opens its
// gacha; a banner of another kind keeps the template's picture and ignores taps.
class BannerListRow : public engine::Component {
public:
    rx::ReactiveProperty<std::shared_ptr<const VxModule::Database::Banner>> BannerProperty{nullptr};

    // Set by the template; each may be absent.
    void SetWidgets(ui::Image* banner, ui::Button* button);
    static void MoveToGacha(std::int32_t gachaId);

protected:
    void Start() override;

private:
    engine::Handle<ui::Image> _imgBanner;
    engine::Handle<ui::Button> _btnBanner;
};

// One page dot: its off image always shown, its on image for the current page.
class DotRow : public engine::Component {
public:
    void SetWidgets(engine::GameObject* off, engine::GameObject* on);
    void SetDot(bool on);
    bool IsOn() const;

protected:
    void Awake() override;

private:
    engine::Handle<engine::GameObject> _objOff;
    engine::Handle<engine::GameObject> _objOn;
};

// A strip of banners that turns its page by itself: a row and a page dot per banner, one page on
// every AutoScrollSeconds, back to the first after the last; the dot of the current page is on.
// Its paged scroll view is among its children.
class BannerList : public engine::Component, public Scene::IBannerList {
public:
    static constexpr double AutoScrollSeconds = 10;

    rx::ReactiveProperty<std::shared_ptr<const VxModule::Database::BannerData>> BannerDataProperty{nullptr};

    // Set by the template.
    void SetWidgets(engine::Transform* contentsParent, const engine::Template* bannerListRow,
                    engine::Transform* dotContentsParent, const engine::Template* dotRow);

    void ShowBannerData(std::shared_ptr<const VxModule::Database::BannerData> data) override;

    const std::vector<engine::Handle<DotRow>>& DotRows() const { return dotRows; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Clear();
    void Show(const std::shared_ptr<const VxModule::Database::BannerData>& data);

    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _bannerListRow = nullptr;
    engine::Handle<engine::Transform> _dotContentsParent;
    const engine::Template* _dotRow = nullptr;
    std::vector<engine::Handle<DotRow>> dotRows;
    rx::SerialDisposable pageDots_;
};

}  // namespace Selvora::Scripts::Shop
