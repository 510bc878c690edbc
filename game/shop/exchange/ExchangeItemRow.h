#pragma once

#include "game/data/gacha/ExchangeItem.h"
#include "game/data/manager/Held.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Exchange {

// One line of an exchange shop: the goods with their character, name and price in coins, and the
// owned mark for goods the player holds already (which stay exchangeable: the server decides).
class ExchangeItemRow : public engine::Component {
public:
    using Line = VxModule::Database::Held<VxModule::Database::ExchangeItem>;

    struct Widgets {
        ui::Image* ImgIcon = nullptr;
        engine::GameObject* ObjChara = nullptr;
        ui::Image* ImgChara = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::Image* ExIcon = nullptr;
        ui::RichText* TxtPrice = nullptr;
        ui::Button* BtnExchange = nullptr;
        engine::GameObject* ObjAcquired = nullptr;
    };

    rx::ReactiveProperty<Line> ExchangeItemProperty{nullptr};

    void SetWidgets(const Widgets& widgets);
    ui::Button* ExchangeButton() const { return _btnExchange.Get(); }

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::ExchangeItem& line);

    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<engine::GameObject> _objChara;
    engine::Handle<ui::Image> _imgChara;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::Image> _exIcon;
    engine::Handle<ui::RichText> _txtPrice;
    engine::Handle<ui::Button> _btnExchange;
    engine::Handle<engine::GameObject> _objAcquired;
};

}  // namespace Selvora::Scripts::Exchange
