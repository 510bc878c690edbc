/*
 * Links the scene that picks an exchange line with the panel that draws it. The scene passes the
 * widgets' owner a line through ExchangeItemProperty and subscribes to the Yes button itself,
 * while the panel draws on each line it receives and handles No alone.
 */
#pragma once

#include "game/data/gacha/ExchangeItem.h"
#include "game/data/manager/Held.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Exchange {

// The confirmation of one exchange: the goods, what they hold, and the coins before and after (red
// below zero; the client still sends, the server decides). Its owner answers Yes; No hides it.
class ExchangeDeteilPanel : public engine::Component {
public:
    using Line = VxModule::Database::Held<VxModule::Database::ExchangeItem>;

    // The fields start as null, so one the template does not set reaches the panel as an absent
    // widget.
    struct Widgets {
        ui::RichText* TxtMessage = nullptr;
        ui::Image* ImgItem = nullptr;
        ui::Image* ImgChara = nullptr;
        ui::RichText* TxtExValue = nullptr;
        ui::RichText* TxtName = nullptr;
        ui::RichText* TxtCategory = nullptr;
        engine::Transform* ExchangeDetailParent = nullptr;
        const engine::Template* ExchangeDetailRow = nullptr;
        const engine::Template* ItemDescriptionRow = nullptr;
        ui::Image* ImgPrevEx = nullptr;
        ui::Image* ImgNextEx = nullptr;
        ui::RichText* TxtPrevValue = nullptr;
        ui::RichText* TxtNextValue = nullptr;
        ui::Button* BtnYes = nullptr;
        ui::Button* BtnNo = nullptr;
    };

    // Null until the owner sets a line; a null value leaves the panel's present look alone.
    rx::ReactiveProperty<Line> ExchangeItemProperty{nullptr};

    void SetWidgets(const Widgets& widgets);
    // May be null, so the caller checks it before subscribing.
    ui::Button* YesButton() const { return _btnYes.Get(); }

protected:
    void Start() override;

private:
    void Show(const VxModule::Database::ExchangeItem& line);
    // Defined in the .cpp, so it can be instantiated only from there.
    template <class T>
    void DetailRow(const T& record);

    engine::Handle<ui::RichText> _txtMessage;
    engine::Handle<ui::Image> _imgItem;
    engine::Handle<ui::Image> _imgChara;
    engine::Handle<ui::RichText> _txtExValue;
    engine::Handle<ui::RichText> _txtName;
    engine::Handle<ui::RichText> _txtCategory;
    engine::Handle<engine::Transform> _exchangeDetailParent;
    // The templates are held by plain pointers, unlike the widgets: the panel does not own them,
    // and they must outlive its use of them.
    const engine::Template* _exchangeDetailRow = nullptr;
    const engine::Template* _itemDescriptionRow = nullptr;
    engine::Handle<ui::Image> _imgPrevEx;
    engine::Handle<ui::Image> _imgNextEx;
    engine::Handle<ui::RichText> _txtPrevValue;
    engine::Handle<ui::RichText> _txtNextValue;
    engine::Handle<ui::Button> _btnYes;
    engine::Handle<ui::Button> _btnNo;
};

}  // namespace Selvora::Scripts::Exchange
