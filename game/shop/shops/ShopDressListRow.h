#pragma once

#include "game/kit/faces/IShopDressListRow.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// One costume for sale (the costume shop) or to wear (the dress-up screen): its thumbnail, its
// description and price with the mark of its currency, and whether the player owns it. Every part
// but the two buttons may be left out by a template; the row then skips it. Only a template with
// the owned mark switches the main button off for an owned costume, so the dress-up screen's rows,
// which have none, stay tappable.
class ShopDressListRow : public engine::Component, public IShopDressListRow {
public:
    struct Widgets {
        ui::Button* BtnContents = nullptr;
        ui::RawImage* ImgIcon = nullptr;
        ui::Button* BtnDetail = nullptr;
        ui::RichText* TxtContents = nullptr;
        engine::GameObject* ImgSelected = nullptr;
        engine::GameObject* ImgCoin = nullptr;
        engine::GameObject* ImgDia = nullptr;
        ui::RichText* TxtValue = nullptr;
        engine::GameObject* IsPurchased = nullptr;
    };

    rx::ReactiveProperty<bool> IsSelectedProperty{false};
    rx::ReactiveProperty<Costume> ValueProperty{nullptr};

    void SetWidgets(const Widgets& widgets);

    void ShowCostume(Costume costume) override { ValueProperty.SetValueAndForceNotify(std::move(costume)); }
    void SetSelected(bool selected) override { IsSelectedProperty.SetValue(selected); }
    rx::Observable<Costume> OnClickSelectAsObservable() const override { return onSelect_.AsObservable(); }
    // The same for the detail button, after the Select sound; the row switches that button off.
    rx::Observable<Costume> OnClickShowDetailAsObservable() const { return onDetail_.AsObservable(); }

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::Avatar& costume);

    engine::Handle<ui::Button> _btnContents;
    engine::Handle<ui::RawImage> _imgIcon;
    engine::Handle<ui::Button> _btnDetail;
    engine::Handle<ui::RichText> _txtContents;
    engine::Handle<engine::GameObject> _imgSelected;
    engine::Handle<engine::GameObject> _imgCoin;
    engine::Handle<engine::GameObject> _imgDia;
    engine::Handle<ui::RichText> _txtValue;
    engine::Handle<engine::GameObject> _isPurchased;
    rx::Subject<Costume> onSelect_;
    rx::Subject<Costume> onDetail_;
};

}  // namespace Selvora::Scripts::Ui
