/*
 * Fills one row from the order it is given and sends that order back out on a tap. Data comes in
 * through OrderItemProperty and leaves through onSelectedOrderData_.
 */
#include "game/story/panels/SelvoraOrderItem.h"

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/kit/text/TextLabelExtends.h"

namespace Selvora::Scripts::Ui {

using Settings::TextLabelExtends;
namespace Db = VxModule::Database;

void SelvoraOrderItem::Start() {
    OrderItemProperty
        .Subscribe([this](const Db::Held<Db::OrderItem>& order) {
            // The property starts as null, so the row keeps its initial look until an order
            // arrives.
            if (!order) return;
            // An order without a name shows an empty label, which also clears the name of an
            // earlier order.
            if (ui::RichText* name = _txtName.Get()) name->SetText(order->Name().value_or(""));
            if (ui::RichText* cards = _txtCardValue.Get())
                TextLabelExtends::SetTextKeyFormat(*cards, "SheetValue",
                                                   Dravo::Utilities::Extends::PrimitiveExtensions::Numbers(order->Value()));
            if (ui::Button* button = _btnOrder.Get())
                if (auto* caption = button->GetComponentInChildren<ui::RichText>(true))
                    TextLabelExtends::SetTextKey(*caption, "Order");
        })
        .AddTo(*this);
    if (ui::Button* button = _btnOrder.Get()) {
        button->OnClickAsObservable()
            .Subscribe([this](rx::Unit) {
                Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(
                    Dravo::Audio::SourceType::SeEnum::Ok, 0);
                // The order is read at the tap, not when Start runs, so a row given a new order
                // yields the new one.
                onSelectedOrderData_.OnNext(OrderItemProperty.Value());
            })
            .AddTo(*this);
    }
}

}  // namespace Selvora::Scripts::Ui
