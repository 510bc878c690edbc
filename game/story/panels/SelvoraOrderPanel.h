#pragma once

#include <memory>

#include "game/data/manager/Held.h"
#include "game/data/master/items/OrderItem.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// The club's order menu: the order cards held and one row per order of the selected character's
// current chapter, every order offered even without cards (the server judges). It takes one
// choice, a row's order or none on close, and removes itself 0.1 s after yielding it; later taps
// are ignored.
class SelvoraOrderPanel : public engine::Component {
public:
    static constexpr double RemoveDelaySeconds = 0.1;
    // The order cards among the player's items.
    static constexpr std::int32_t OrderCardItemId = 8;

    std::shared_ptr<const engine::Template> _selvoraOrderItemTemplate;
    engine::Handle<engine::Transform> _contentsParent;
    engine::Handle<ui::RichText> _txtTitle;
    engine::Handle<ui::RichText> _txtHoldCartValue;
    engine::Handle<ui::Button> _buttonClose;

    // Yields once, the chosen order or null, then completes.
    rx::Observable<VxModule::Database::Held<VxModule::Database::OrderItem>> OnSelectedOrderData() {
        return onSelectedOrderData_.AsObservable();
    }

protected:
    void Start() override;

private:
    void Choose(const VxModule::Database::Held<VxModule::Database::OrderItem>& order);

    rx::Subject<VxModule::Database::Held<VxModule::Database::OrderItem>> onSelectedOrderData_;
    bool chosen_ = false;
};

}  // namespace Selvora::Scripts::Ui
