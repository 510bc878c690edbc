/*
 * Prices the draw for the value shown and starts it when a payment button is tapped.
 * ShowValueContents works out both costs from TurnNum, writes the balances before and after, and
 * switches on one button of each pair, the paying one or the shortage one. The paying buttons pass
 * the gacha, the payment and the mode to Execution; the shortage ones open a dialog or a notice.
 * The drawing_ flag links the two ends: Execution sets it, the end of the call clears it, and the
 * paying buttons ignore taps in between.
 */
#include "game/shop/gacha/GachaConfPanel.h"

#include <cstdint>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/AppSettings.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/purchase/NuvelaUi.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/settings/GachaSetting.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/server/apis/Api.h"
#include "game/shop/ShopNotice.h"
#include "game/shop/ShopScreens.h"

namespace Selvora::Scripts::Gacha {

namespace {
namespace Apis = VxModule::Network::Apis;
namespace Response = VxModule::Network::Response;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Se = Dravo::Audio::SourceType::SeEnum;
using Settings::AppSettings;
using Settings::GachaSetting;
using Shop::ShopScreens;
using Utility::NuvelaData;

void SetText(const engine::Handle<ui::RichText>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
// Only a value below zero gets the color tags, so an after-value of exactly 0 stays plain.
std::string Red(std::int64_t value) {
    const std::string text = PrimitiveExtensions::Numbers(value);
    return value < 0 ? "<color=red>" + text + "</color>" : text;
}
}  // namespace

// Turns the raw pointers into handles, whose Get is checked for null before each use, so a widget
// left unset is skipped.
GachaConfPanel::PayHandles GachaConfPanel::Hold(const Pay& pay) {
    return {pay.Button, pay.PlusOne, pay.Caption, pay.Value};
}

void GachaConfPanel::SetWidgets(const Widgets& w) {
    _txtMessage = w.TxtMessage;
    _txtTicketPrev = w.TxtTicketPrev;
    _txtTicketNext = w.TxtTicketNext;
    _txtDiaPrev = w.TxtDiaPrev;
    _txtDiaNext = w.TxtDiaNext;
    _ticket = Hold(w.Ticket);
    _ticketEmpty = Hold(w.TicketEmpty);
    _dia = Hold(w.Dia);
    _diaEmpty = Hold(w.DiaEmpty);
    _btnCancel = w.BtnCancel;
}

void GachaConfPanel::MoveToGachaProduction() {
    // Hands the latest navigation argument on unchanged, so the result scene gets the same one.
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_GachaResult,
                    Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(nullptr)
                        .NavigationService()
                        .LatestArgument());
}

void GachaConfPanel::Start() {
    ContentsBase::Start();
    if (auto* cancel = _btnCancel.Get())
        cancel->OnClickAsObservable()
            .Subscribe([this](const rx::Unit&) {
                ShopScreens::PlaySe(Se::Cancel);
                Dismiss();
            })
            .AddTo(*this);
    if (auto* empty = _diaEmpty.Button.Get())
        empty->OnClickAsObservable()
            .Subscribe([](const rx::Unit&) {
                ShopScreens::PlaySe(Se::Ok);
                // Not tied to the panel with AddTo, unlike the button subscriptions around it.
                Utility::NuvelaUi::ShowDiaEmptyDialogAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
            })
            .AddTo(*this);
    if (auto* empty = _ticketEmpty.Button.Get())
        empty->OnClickAsObservable()
            .Subscribe([](const rx::Unit&) {
                ShopScreens::PlaySe(Se::Ok);
                Shop::ShowNotice("Message_Gacha_EmptyTickets");
            })
            .AddTo(*this);
    // Builds the tap handler for one payment. The payment is captured as a view, so its text must
    // outlive the button; both uses pass GachaSetting constants.
    auto draw = [this](std::string_view payment) {
        return [this, payment](const rx::Unit&) {
            // Read at the tap and not when Start subscribes, so the draw follows the value the
            // panel holds then. A TurnNum of 1 gives the One mode, 10 gives Continuous.
            const auto& value = ValueProperty.Value();
            if (drawing_ || !value || !value->Gacha) return;
            ShopScreens::PlaySe(Se::Ok);
            Execution(value->Gacha->ID(), payment, value->TurnNum > 1 ? GachaSetting::Continuous : GachaSetting::One);
        };
    };
    if (auto* ticket = _ticket.Button.Get()) ticket->OnClickAsObservable().Subscribe(draw(GachaSetting::Ticket)).AddTo(*this);
    if (auto* dia = _dia.Button.Get()) dia->OnClickAsObservable().Subscribe(draw(GachaSetting::Dia)).AddTo(*this);
}

void GachaConfPanel::ShowValueContents(const std::shared_ptr<const GachaProperty>& value) {
    if (!value) return;
    const bool continuous = value->TurnNum > 1;
    if (auto* message = _txtMessage.Get())
        Settings::TextLabelExtends::SetTextKey(*message, continuous ? "Message_Gacha_Conf_Continuous" : "Message_Gacha_Conf_One");
    const std::int32_t ticketCost = AppSettings::GachaTicketValue * value->TurnNum;
    const std::int32_t diaCost = AppSettings::GachaDiaValue * value->TurnNum;
    // A paying button and its shortage twin get the same caption and price, so it does not matter
    // here which of them will be shown.
    for (PayHandles* pay : {&_ticket, &_ticketEmpty, &_dia, &_diaEmpty}) {
        if (auto* plusOne = pay->PlusOne.Get()) plusOne->SetActive(continuous);
        if (auto* caption = pay->Caption.Get())
            Settings::TextLabelExtends::SetTextKey(*caption, continuous ? "GachaContinuous" : "GachaOne");
        const bool ticket = pay == &_ticket || pay == &_ticketEmpty;
        SetText(pay->Value, PrimitiveExtensions::Numbers(ticket ? ticketCost : diaCost));
    }

    // Stays false when there is no ticket item or the player has no entry for it; that case is
    // shown as a balance of 0, with the full cost as a red negative.
    bool ticketsUsable = false;
    const auto ticketItem = NuvelaData::MasterItemData(AppSettings::ItemTypeName::GachaTicket);
    const auto held = ticketItem ? NuvelaData::UserItemData(ticketItem->ID()) : nullptr;
    if (!held) {
        SetText(_txtTicketPrev, "0");
        SetText(_txtTicketNext, Red(-static_cast<std::int64_t>(ticketCost)));
    } else {
        // Widened to 64 bits before subtracting. With 3 tickets and a cost of 10 this is -7, red
        // and not usable; with 10 tickets it is 0, plain and usable.
        const std::int64_t next = static_cast<std::int64_t>(held->Value()) - ticketCost;
        SetText(_txtTicketPrev, PrimitiveExtensions::Numbers(held->Value()));
        SetText(_txtTicketNext, Red(next));
        ticketsUsable = next >= 0;
    }
    const std::int32_t dia = NuvelaData::UserDataManager().DiaProperty().Value();
    const std::int64_t diaNext = static_cast<std::int64_t>(dia) - diaCost;
    SetText(_txtDiaPrev, PrimitiveExtensions::Numbers(dia));
    SetText(_txtDiaNext, Red(diaNext));
    const bool diaUsable = diaNext >= 0;

    auto show = [](const PayHandles& pay, bool shown) {
        if (auto* button = pay.Button.Get()) button->gameObject().SetActive(shown);
    };
    show(_ticket, ticketsUsable);
    show(_ticketEmpty, !ticketsUsable);
    show(_dia, diaUsable);
    show(_diaEmpty, !diaUsable);
}

void GachaConfPanel::Execution(std::int32_t gachaId, std::string_view payment, std::string_view mode) {
    // Set before the post: if the call ended at once, setting it afterwards would undo the reset
    // and leave both paying buttons dead.
    drawing_ = true;
    const Apis::Gachas::GachaExecutionRequest request(Utility::Nuvela::RequestBase(), gachaId, std::string(payment),
                                                      std::string(mode));
    auto& calls = Dravo::Di::DiExtends::GetManager<Apis::Api>(*this).Provided().Gacha();
    Utility::ScreenAnswer::Post<Response::UserGachaResponse>(
        *this, calls.ExecutionAsObservable(request),
        {.shown = [](GachaConfPanel&, const Response::UserGachaResponse&) { MoveToGachaProduction(); },
         // A refusal or a lost draw leaves the panel open with its buttons usable again.
         .ended = [](GachaConfPanel& panel, bool) { panel.drawing_ = false; }});
}

}  // namespace Selvora::Scripts::Gacha
