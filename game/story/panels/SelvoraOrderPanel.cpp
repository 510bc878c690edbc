/*
 * Builds the order menu once and reduces every tap on it to a single result. Start fills the
 * texts, wires the close button, then clones the row template for each order of the current
 * chapter. A row tap passes its order to Choose and a close tap passes null, so both ways out
 * share the chosen_ flag and the same removal. Observers of the panel hear one value followed by
 * completion.
 */
#include "game/story/panels/SelvoraOrderPanel.h"

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/core/extends/TransformExtends.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/story/panels/SelvoraOrderItem.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Ui {

using Settings::TextLabelExtends;
using Utility::NuvelaData;
namespace Db = VxModule::Database;

void SelvoraOrderPanel::Start() {
    const auto cards = NuvelaData::UserItemData(OrderCardItemId);
    // A player with no record of this item counts as holding 0 cards, so the label still shows a
    // number.
    const std::int32_t held = cards ? cards->Value() : 0;
    if (ui::RichText* title = _txtTitle.Get()) TextLabelExtends::SetTextKey(*title, "Menu");
    if (ui::RichText* holding = _txtHoldCartValue.Get())
        TextLabelExtends::SetTextKeyFormat(*holding, "SheetValue",
                                           Dravo::Utilities::Extends::PrimitiveExtensions::Numbers(held));
    if (ui::Button* close = _buttonClose.Get()) {
        if (auto* caption = close->GetComponentInChildren<ui::RichText>(true)) TextLabelExtends::SetTextKey(*caption, "Close");
        close->OnClickAsObservable()
            .Subscribe([this](rx::Unit) {
                // Choose would drop a late tap anyway; testing here as well keeps the cancel sound
                // from playing during the 0.1 s before removal.
                if (chosen_) return;
                Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(
                    Dravo::Audio::SourceType::SeEnum::Cancel, 0);
                Choose(nullptr);
            })
            .AddTo(*this);
    }

    engine::Transform* parent = _contentsParent.Get();
    // This check comes after the close button is wired, so a panel that cannot build rows can
    // still be closed with null.
    if (parent == nullptr || !_selvoraOrderItemTemplate) {
        engine::Debug::LogError("SelvoraOrderPanel: no row template or row parent; no orders are offered");
        return;
    }
    Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
    std::int32_t index = 0;
    for (const auto& order : NuvelaData::MasterCurrentChapterOrders()) {
        engine::GameObject& made = engine::Instantiate(*_selvoraOrderItemTemplate, parent);
        // Each order its own cell: stacked on one spot, only the top row would take a tap.
        ui::PlaceInGrid(*parent, made, index++);
        auto* row = made.GetComponent<SelvoraOrderItem>();
        // The cell was already taken by index++, so a clone without the row component leaves its
        // place in the grid and the next order goes to the following cell.
        if (row == nullptr) continue;
        row->OrderItemProperty.SetValueAndForceNotify(order);
        row->OnSelectedOrderData()
            .Subscribe([this](const Db::Held<Db::OrderItem>& chosen) { Choose(chosen); })
            .AddTo(*this);
    }
}

void SelvoraOrderPanel::Choose(const Db::Held<Db::OrderItem>& order) {
    if (chosen_) return;
    // Set before the observers run, so a tap or a call made from inside OnNext cannot yield a
    // second order.
    chosen_ = true;
    // The delay keeps this object alive while the two notifications below are delivered.
    engine::Destroy(&gameObject(), RemoveDelaySeconds);
    onSelectedOrderData_.OnNext(order);
    onSelectedOrderData_.OnCompleted();
}

}  // namespace Selvora::Scripts::Ui
