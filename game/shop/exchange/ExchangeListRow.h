#pragma once

#include "game/data/gacha/Exchange.h"
#include "game/data/manager/Held.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Exchange {

// One exchange shop of the list: its banner and the button that opens its lines.
class ExchangeListRow : public engine::Component {
public:
    using Shop = VxModule::Database::Held<VxModule::Database::Exchange>;

    rx::ReactiveProperty<Shop> ExchangeProperty{nullptr};

    void SetWidgets(ui::Image* icon, ui::Button* exchange);
    ui::Button* ExchangeButton() const { return _btnExchange.Get(); }

protected:
    void Start() override;

private:
    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<ui::Button> _btnExchange;
};

}  // namespace Selvora::Scripts::Exchange
