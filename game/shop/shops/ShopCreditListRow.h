/*
 * Joins two records that reach a row at different times: the scene sets DiaCatalog when it makes
 * the row, and Product once the store has started. The scene also sets EnableProperty from the sum
 * the player may still spend and listens to the row's clicks.
 */
#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/items/Dia.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/store/Store.h"
#include "platform/rx/observables/Empty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Shop {

// One dia pack: its icon, amount and the store's price; its buy button follows EnableProperty.
class ShopCreditListRow : public engine::Component {
public:
    struct Widgets {
        ui::Image* ImgIcon = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::RichText* TxtPrice = nullptr;
        ui::Button* BtnBuy = nullptr;
        ui::RichText* FreeDiaText = nullptr;
    };

    // Null until the store has started, and also when the store does not know the pack.
    rx::ReactiveProperty<store::ProductPtr> Product{nullptr};
    // Starts false, so a row cannot be bought from before the store answers.
    rx::ReactiveProperty<bool> EnableProperty{false};
    // Read by the scene for price and identifier; the row's own display does not use it.
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::Dia>> DiaCatalog{nullptr};

    void SetWidgets(const Widgets& widgets);
    rx::Observable<rx::Unit> OnClickAsObservable();

protected:
    void Start() override;

private:
    void Show(const store::Product& product);

    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtPrice;
    engine::Handle<ui::Button> _btnBuy;
    engine::Handle<ui::RichText> _freeDiaText;
};

}  // namespace Selvora::Scripts::Shop
