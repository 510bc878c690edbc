/*
 * Drives the panels of the work flow: the confirmation of a chosen work, the list of rewards, and
 * the two panels offering to shorten running work. Each subscribes to its value when it starts and
 * fills its widgets from whatever the owner pushes, ignoring an empty value. The two time-saving
 * panels share WorkCountdown, which fills both staff summaries, writes the remaining time and
 * reports the end through a callback; one panel then presses its close button and the other
 * dismisses itself.
 */
#include "game/club/staff/WorkPanels.h"

#include <cmath>
#include <string>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/core/extends/TransformExtends.h"
#include "game/club/staff/WorkTexts.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/time/DateTimeEx.h"
#include "game/kit/items/ItemSprites.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Ui {

namespace {
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
}  // namespace

// ---- Dispatch confirmation

void WorkSetDetail::SetWidgets(const Widgets& w) {
    _staffSimpleData = w.Summary;
    _txtWork = w.TxtWork;
    _txtTime = w.TxtTime;
    _txtMoney = w.TxtMoney;
    _txtSpBonus = w.TxtSpBonus;
    _txtTotalBonus = w.TxtTotalBonus;
}

void WorkSetDetail::StartPopup() {
    PopupContentsBase::StartPopup();
    ValueProperty
        .Subscribe([this](const WorkSetDataRef& data) {
            if (data && data->UserStaff && data->UserWork) Show(*data);
        })
        .AddTo(*this);
}

void WorkSetDetail::Show(const WorkSetData& data) {
    if (auto* summary = _staffSimpleData.Get()) summary->StaffProperty.SetValueAndForceNotify(data.UserStaff);
    const auto work = NuvelaData::MasterWorkData(data.UserWork->WorkID());
    // Without master data for the work the summary is already updated, but the other labels keep
    // their former text.
    if (!work) return;
    WorkTexts::Set(_txtWork.Get(), work->Name().value_or(""));
    WorkTexts::Set(_txtMoney.Get(), PrimitiveExtensions::Numbers(work->Compensation()));
    WorkTexts::Set(_txtTime.Get(), WorkTexts::Duration(*work));
    const auto staff = NuvelaData::MasterStaffData(data.UserStaff->StaffID());
    const auto level = staff ? NuvelaData::MasterStaffLevelData(data.UserStaff->Level(), staff->Rare()) : nullptr;
    if (level) {
        // The rate depends on whether the member's type matches the work's: a match shows
        // Specialty, anything else Disadvantage. With values of 120 and 80, a matching member
        // reads "120%" and another "80%". A level found here implies that the staff master exists,
        // so it needs no check of its own.
        const std::int32_t rate = staff->StaffTypeID() == work->StaffTypeID() ? level->Specialty() : level->Disadvantage();
        WorkTexts::Set(_txtSpBonus.Get(), PrimitiveExtensions::Numbers(rate) + "%");
    }
    // The work is passed explicitly because the choice is not yet confirmed, so the member cannot
    // be relied on to have it assigned.
    WorkTexts::Set(_txtTotalBonus.Get(),
                   PrimitiveExtensions::Numbers(NuvelaExtensions::RewardMoney(*data.UserStaff, work)));
}

// ---- Rewards

void WorkResultRow::SetWidgets(ui::Image* icon, ui::RichText* name, ui::RichText* value) {
    _imgIcon = icon;
    _txtName = name;
    _txtValue = value;
}

void WorkResultRow::Awake() {
    WorkResultProperty
        .Subscribe([this](const std::shared_ptr<const WorkResult>& result) {
            if (!result) return;
            const auto item = NuvelaData::MasterItemData(result->ItemId);
            // An item the master lacks clears the icon and name, so nothing from an earlier result
            // stays beside the new value, which is shown in either case.
            if (auto* icon = _imgIcon.Get()) icon->SetSprite(item ? ItemSprites::Get(ItemSprites::Items, item->ImageID()) : nullptr);
            WorkTexts::Set(_txtName.Get(), item ? item->Name().value_or("") : "");
            WorkTexts::Set(_txtValue.Get(), PrimitiveExtensions::Numbers(result->Value));
        })
        .AddTo(*this);
}

void WorkResultDetail::SetRows(engine::Transform* contentsParent, const engine::Template* row) {
    _contentsParent = contentsParent;
    _workResultRow = row;
}

void WorkResultDetail::StartPopup() {
    PopupContentsBase::StartPopup();
    ValueProperty
        .Subscribe([this](const WorkResultList& results) {
            auto* parent = _contentsParent.Get();
            if (!results || parent == nullptr || _workResultRow == nullptr) return;
            // A second push replaces the rows instead of adding to them.
            Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(*parent);
            std::int32_t index = 0;
            for (const WorkResult& result : *results) {
                auto& object = engine::Instantiate(*_workResultRow, parent);
                ui::PlaceInGrid(*parent, object, index++);
                // Each row gets its own copy of the result, so it does not depend on the list
                // staying alive.
                if (auto* row = object.GetComponent<WorkResultRow>())
                    row->WorkResultProperty.SetValueAndForceNotify(std::make_shared<const WorkResult>(result));
            }
        })
        .AddTo(*this);
}

// ---- Time saving

void WorkCountdown::Set(const WorkTimerWidgets& w) {
    _txtWorkTimer = w.TxtWorkTimer;
    _prevStaffSimpleData = w.PrevStaffSimpleData;
    _nextStaffSimpleData = w.NextStaffSimpleData;
}

// The reference must not be empty, since it is dereferenced for the timer; both panels check it
// first. A new call replaces the countdown of the previous one.
void WorkCountdown::Show(const UserStaffRef& staff, std::function<void()> ended) {
    if (auto* summary = _prevStaffSimpleData.Get()) summary->StaffProperty.SetValueAndForceNotify(staff);
    if (auto* summary = _nextStaffSimpleData.Get()) summary->StaffProperty.SetValueAndForceNotify(staff);
    // The tick callback captures a copy of the label's handle and not this object, so it only
    // needs the label to be alive.
    engine::Handle<ui::RichText> label = _txtWorkTimer;
    timer_.Set(NuvelaExtensions::WorkingTimerAsObservable(*staff).Subscribe(
        [label](const lang::TimeSpan& remaining) { WorkTexts::Set(label.Get(), WorkTexts::Countdown(remaining)); },
        [ended = std::move(ended)] {
            if (ended) ended();
        }));
}

// Counts one item for each started two hours. 4 hours give 2; 5 hours give 2 with 1 left over, so
// 3; half an hour gives 0 with a remainder, so 1. Exactly 0 hours need none.
std::int32_t StaffUseItemDetail::NeedItems(double hours) {
    auto need = static_cast<std::int32_t>(hours / 2);
    if (std::fmod(hours, 2.0) > 0) ++need;
    return need;
}

void StaffUseItemDetail::SetWidgets(ItemDetailContents* itemDetail, const WorkTimerWidgets& timer, ui::Button* close) {
    _itemDetail = itemDetail;
    countdown_.Set(timer);
    // Kept here besides being given to the base, because the countdown's end has to press it.
    _btnClose = close;
    SetCloseButton(close);
}

void StaffUseItemDetail::StartPopup() {
    ValueProperty
        .Subscribe([this](const UserStaffRef& staff) {
            if (!staff) return;
            const double hours = (staff->EndDays() - VxModule::Common::DateTimeEx::JpNow()).TotalHours();
            auto model = std::make_shared<ItemDetailModel>();
            model->Item = NuvelaData::MasterItemData(UseItemId);
            model->UserItem = NuvelaData::UserItemData(UseItemId);
            // Worked out once per push from the time left at that moment, so it does not fall
            // while the countdown runs: with 3.5 hours left it is 2 and stays 2.
            model->NeedValue = NeedItems(hours);
            if (auto* detail = _itemDetail.Get()) detail->ItemDetailProperty.SetValueAndForceNotify(std::move(model));
        })
        .AddTo(*this);
    UseItemDetail::StartPopup();
    // After the base has wired the close button: a work already over when the panel starts
    // presses it at once, and the press must reach the owner.
    ValueProperty
        .Subscribe([this](const UserStaffRef& staff) {
            if (!staff) return;
            engine::Handle<ui::Button> close = _btnClose;
            countdown_.Show(staff, [close] {
                if (auto* button = close.Get()) button->onClick().Invoke();
            });
        })
        .AddTo(*this);
}

void StaffRewardVideoPanel::Start() {
    // The base starts first, because the countdown may end during the subscription below and
    // Dismiss would then run at once.
    RewardVideoPanel::Start();
    ValueProperty
        .Subscribe([this](const UserStaffRef& staff) {
            if (!staff) return;
            countdown_.Show(staff, [this] { Dismiss(); });
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
