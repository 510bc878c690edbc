#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/items/OrderItem.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// One order of the order panel: its name, the order cards it costs and the order button, whose
// every tap plays Ok and yields the row's order; the panel keeps only the first.
class SelvoraOrderItem : public engine::Component {
public:
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtCardValue;
    engine::Handle<ui::Button> _btnOrder;
    // Set by the panel with a forced notification; null values are ignored.
    rx::ReactiveProperty<VxModule::Database::Held<VxModule::Database::OrderItem>> OrderItemProperty{nullptr};

    rx::Observable<VxModule::Database::Held<VxModule::Database::OrderItem>> OnSelectedOrderData() {
        return onSelectedOrderData_.AsObservable();
    }

protected:
    void Start() override;

private:
    rx::Subject<VxModule::Database::Held<VxModule::Database::OrderItem>> onSelectedOrderData_;
};

}  // namespace Selvora::Scripts::Ui
