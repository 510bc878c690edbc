/*
 * Fills the rows of the mission list and sends the receipt of a mission's reward. From its Start
 * on, an order mission row listens to its mission property; a mission arriving there sets the
 * title, adds a reward row per matching master record and connects the button once. A click posts
 * the receipt, and a shown answer raises IsReceipt for the row's owner and opens a notice. Reward
 * rows are driven in the same way through their own property, while MissionListRow shows fixed
 * text.
 */
#include "game/shell/mission/OrderMissionRows.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/MasterDataManager.h"
#include "game/data/master/MasterData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/response/OrderMissionResponse.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/kit/items/ItemRows.h"
#include "game/kit/items/ItemSprites.h"
#include "game/kit/items/RewardLook.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Ui {

namespace {

namespace Db = VxModule::Database;
using Dravo::Di::DiExtends;
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Settings::TextLabelExtends;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using Utility::ScreenAnswer;
using VxModule::Network::Response::OrderMissionResponse;

// The handle may yield null, and the text is then dropped, so callers need no check of their own.
void SetText(const engine::Handle<ui::RichText>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

// A null parent is accepted and does nothing. Children are taken from the last to the first, so
// the indices still to come stay valid even if one leaves its parent at once.
void DestroyChildren(engine::Transform* parent) {
    if (parent == nullptr) return;
    for (std::int32_t i = parent->childCount() - 1; i >= 0; --i)
        engine::Destroy(&parent->GetChild(i).gameObject());
}

}  // namespace

// ---- OrderMissionRow

void OrderMissionRow::SetWidgets(const Widgets& widgets) {
    _txtTitle = widgets.TxtTitle;
    _btnReceipt = widgets.BtnReceipt;
    _frameCover = widgets.FrameCover;
    _contentsParent = widgets.ContentsParent;
    // Kept as a plain pointer, unlike the widgets, so the template has to outlive the row.
    _orderMissionRewardRow = widgets.OrderMissionRewardRow;
}

// A row without a cover counts as open, since nothing closes it off.
bool OrderMissionRow::IsOpen() const {
    auto* cover = _frameCover.Get();
    return cover == nullptr || !cover->activeSelf();
}

// After SetIsOpen(false) the cover is inactive and IsOpen() returns true. Both values empty the
// caption; a Start that runs later writes it back.
void OrderMissionRow::SetIsOpen(bool value) {
    if (auto* cover = _frameCover.Get()) cover->SetActive(value);
    if (auto* button = _btnReceipt.Get())
        if (auto* caption = button->GetComponentInChildren<ui::RichText>(true)) caption->SetText("");
}

void OrderMissionRow::SetIsReceiptEnable(bool value) {
    if (auto* button = _btnReceipt.Get()) button->SetInteractable(value);
}

void OrderMissionRow::Start() {
    if (auto* button = _btnReceipt.Get())
        if (auto* caption = button->GetComponentInChildren<ui::RichText>(true))
            TextLabelExtends::SetTextKey(*caption, "Receipt");
    // The old children go before the subscription is made. A mission set before Start may be
    // delivered while subscribing, and its new reward rows would otherwise be destroyed along with
    // them.
    DestroyChildren(_contentsParent.Get());
    OrderMissionProperty
        .Subscribe([this](const Db::Held<Db::OrderMission>& mission) {
            if (mission) Show(*mission);
        })
        .AddTo(*this);
}

void OrderMissionRow::Show(const Db::OrderMission& mission) {
    SetText(_txtTitle, ItemSprites::Text(mission.Description()));
    const std::int32_t id = mission.ID();
    auto* parent = _contentsParent.Get();
    if (_orderMissionRewardRow != nullptr && parent != nullptr) {
        // Rewards are the master records whose OrderMissionID equals this mission's id; with no
        // match the mission simply shows none. Each one is handed over as a held record, because
        // the reward row keeps it in its property after this loop has ended.
        for (const auto& reward : Db::HeldLookup::All(
                 NuvelaData::MasterDataManager().Data(), &Db::MasterData::OrderMissionItems,
                 [id](const Db::OrderMissionItem& row) { return row.OrderMissionID() == id; })) {
            auto& row = engine::Instantiate(*_orderMissionRewardRow, parent);
            if (auto* view = row.GetComponentInChildren<OrderMissionRewardRow>(true))
                view->OrderMissionItemProperty.SetValueAndForceNotify(reward);
        }
    }
    // One click subscription per row: a second value must not send a second receipt per tap.
    if (receiptSubscribed_) return;
    auto* button = _btnReceipt.Get();
    if (button == nullptr) return;
    // Set only once the button has been found, so a row without one does not count as subscribed
    // and a later mission can still connect it.
    receiptSubscribed_ = true;
    button->OnClickAsObservable()
        .Subscribe([this](const rx::Unit&) {
            // The mission is read at the time of the click, not captured at subscription, so the
            // single subscription serves whatever mission the property then holds. A null value
            // sends nothing.
            if (const auto& current = OrderMissionProperty.Value()) Receipt(current->ID());
        })
        .AddTo(*this);
}

// The sound plays at the tap, before the server has answered. The row's own state changes only in
// the shown handler, so a receipt that does not get there leaves the list as it is.
void OrderMissionRow::Receipt(std::int32_t missionId) {
    DiExtends::GetManager<Dravo::Audio::Sound>(*this).SePlayer().Play(Dravo::Audio::SourceType::SeEnum::Ok,
                                                                      0);
    const VxModule::Network::Apis::Missions::OrderMissionReceiptRequest request(
        Utility::Nuvela::RequestBase(), missionId);
    auto& api = DiExtends::GetManager<VxModule::Network::Apis::Api>(*this).Provided().Mission();
    // The receipt is stored even when the row has gone meanwhile; only its flag and the notice need it.
    ScreenAnswer::Post<OrderMissionResponse>(
        *this, api.ReceiptAsObservable(request),
        {.shown = [](OrderMissionRow& row, const OrderMissionResponse&) {
            // Raising the flag makes the mission scene rebuild its list, which destroys this row.
            // That is why nothing after this line touches the row.
            row.IsReceipt.SetValueAndForceNotify(true);
            auto notice = Common::Ui::Dialog::Dialog::Notice();
            notice->Message.SetValueAndForceNotify(TextLabelExtends::ReturnTextKey("Message_ReceiptComp"));
            // Detached rather than tied to the row, so that the notice does not end with the row
            // that the rebuild has just destroyed.
            notice->OpenAsObservable().Subscribe([](const auto&) {}).Detach();
        }});
}

// ---- OrderMissionRewardRow

void OrderMissionRewardRow::SetWidgets(ui::Image* icon, ui::RichText* value) {
    _imgIcon = icon;
    _txtValue = value;
}

// The item id is tested first, so a record with both ids shows the item. With ItemID 0 and StaffID
// 7, the second branch shows the staff member's name and a fixed count of one, whatever Value
// holds. With neither id above zero, the picture and text stay as they were.
void OrderMissionRewardRow::Start() {
    OrderMissionItemProperty
        .Subscribe([this](const Db::Held<Db::OrderMissionItem>& reward) {
            if (!reward) return;
            // A reward naming a record the master lacks shows no picture and its bare count.
            if (reward->ItemID() > 0) {
                const RewardLook look = RewardLook::Of(RewardKind::Item, reward->ItemID());
                if (auto* icon = _imgIcon.Get()) icon->SetSprite(ItemSprites::Get(look.Atlas, look.Icon));
                SetText(_txtValue, "x " + PrimitiveExtensions::Numbers(reward->Value()));
            } else if (reward->StaffID() > 0) {
                const RewardLook look = RewardLook::Of(RewardKind::Staff, reward->StaffID());
                if (auto* icon = _imgIcon.Get()) icon->SetSprite(ItemSprites::Get(look.Atlas, look.Icon));
                SetText(_txtValue, look.Name + " x 1");
            }
        })
        .AddTo(*this);
}

// ---- MissionListRow

void MissionListRow::SetWidgets(ui::RichText* mission, ui::RichText* point, ui::Button* complete,
                                ui::Image* gaugeOn, ui::RichText* value) {
    _txtMission = mission;
    _txtPoint = point;
    _btnComplete = complete;
    _imgGaugeOn = gaugeOn;
    _txtValue = value;
}

// The title, the count, the half-filled gauge and the percentage are separate constants: changing
// one does not move the others. Without a button the texts are still set, and only the caption and
// the click are skipped.
void MissionListRow::Start() {
    SetText(_txtMission, "Mission Title");
    SetText(_txtPoint, "1 / 3");
    if (auto* image = _imgGaugeOn.Get()) image->SetFillAmount(0.5F);
    SetText(_txtValue, "50%");
    auto* button = _btnComplete.Get();
    if (button == nullptr) return;
    if (auto* caption = button->GetComponentInChildren<ui::RichText>(true))
        TextLabelExtends::SetTextKey(*caption, "Complete");
    button->OnClickAsObservable()
        .Subscribe([](const rx::Unit&) {
            // The click only opens a confirmation; it sends no request and changes nothing in the
            // row, which is why the handler captures nothing.
            Ui::ShowItemConfirm("Mission Title", TextLabelExtends::ReturnTextKey("CompleteMessage"));
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
