#pragma once

#include <memory>
#include <string_view>

#include "game/kit/panels/ContentsBase.h"
#include "game/shop/gacha/GachaProperty.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Gacha {

// The confirmation of one or ten draws: the tickets and the dia before and after, and for each
// currency its button, or its shortage button when it falls short (red after-value). A draw is
// posted quietly; from the tap until the call has ended the ticket and dia buttons do nothing,
// so a second tap cannot spend twice. A success stores the answer and moves to the results.
class GachaConfPanel : public Ui::ContentsBase<std::shared_ptr<const GachaProperty>> {
public:
    // One currency's button with its plus-one image, caption and cost.
    struct Pay {
        ui::Button* Button = nullptr;
        engine::GameObject* PlusOne = nullptr;
        ui::RichText* Caption = nullptr;
        ui::RichText* Value = nullptr;
    };
    struct Widgets {
        ui::RichText* TxtMessage = nullptr;
        ui::RichText* TxtTicketPrev = nullptr;
        ui::RichText* TxtTicketNext = nullptr;
        ui::RichText* TxtDiaPrev = nullptr;
        ui::RichText* TxtDiaNext = nullptr;
        Pay Ticket, TicketEmpty, Dia, DiaEmpty;
        ui::Button* BtnCancel = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // The draw call, through the answer pipeline, stored whatever becomes of the panel.
    void Execution(std::int32_t gachaId, std::string_view payment, std::string_view mode);
    static void MoveToGachaProduction();
    bool IsDrawing() const { return drawing_; }

protected:
    void Start() override;
    void ShowValueContents(const std::shared_ptr<const GachaProperty>& value) override;

private:
    struct PayHandles {
        engine::Handle<ui::Button> Button;
        engine::Handle<engine::GameObject> PlusOne;
        engine::Handle<ui::RichText> Caption;
        engine::Handle<ui::RichText> Value;
    };
    static PayHandles Hold(const Pay& pay);

    engine::Handle<ui::RichText> _txtMessage;
    engine::Handle<ui::RichText> _txtTicketPrev;
    engine::Handle<ui::RichText> _txtTicketNext;
    engine::Handle<ui::RichText> _txtDiaPrev;
    engine::Handle<ui::RichText> _txtDiaNext;
    PayHandles _ticket, _ticketEmpty, _dia, _diaEmpty;
    engine::Handle<ui::Button> _btnCancel;
    bool drawing_ = false;
};

}  // namespace Selvora::Scripts::Gacha
