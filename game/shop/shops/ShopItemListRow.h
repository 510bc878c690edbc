/*
 * Declares a shop row driven by its data: whoever builds the list hands over the widgets through
 * SetWidgets, puts an item into ItemProperty, and takes the buy button to attach a click handler
 * of its own.
 */
#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/items/Item.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Shop {

// One item on sale: its picture, name, dia price and description. The scene wires the buy button.
class ShopItemListRow : public engine::Component {
public:
    using Item = VxModule::Database::Held<VxModule::Database::Item>;

    // Null until an item is set; the subscription made in Start passes over null.
    rx::ReactiveProperty<Item> ItemProperty{nullptr};

    struct Widgets {
        ui::Image* ImgIcon = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::RichText* TxtPrice = nullptr;
        ui::RichText* TxtDetail = nullptr;
        ui::Button* BtnBuy = nullptr;
    };
    void SetWidgets(const Widgets& widgets);
    // Null when the row was given no buy button, so callers must check it before use.
    ui::Button* BuyButton() const { return _btnBuy.Get(); }

protected:
    void Start() override;

private:
    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtPrice;
    engine::Handle<ui::RichText> _txtDetail;
    engine::Handle<ui::Button> _btnBuy;
};

}  // namespace Selvora::Scripts::Shop
