/*
 * Shows one pushed staff member in the matching frame and turns clicks back into that staff
 * member. A value set on the property reaches Show, which picks the frame and, for running work,
 * starts a countdown; ShowCompleted is entered either straight from Show or from that countdown's
 * end. The widgets must be set before the first value is pushed, since a widget that is empty at
 * the time of a push is skipped.
 */
#include "game/club/staff/StaffListRow.h"

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/club/staff/WorkTexts.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/Where.h"

namespace Selvora::Scripts::Ui {

namespace {
using Dravo::Utilities::Extends::PrimitiveExtensions;
using Utility::NuvelaExtensions;

void ShowFrame(const engine::Handle<engine::GameObject>& frame, bool shown) {
    if (auto* object = frame.Get()) object->SetActive(shown);
}
}  // namespace

void StaffListRow::SetWidgets(const Widgets& widgets) {
    _btnContents = widgets.BtnContents;
    _staffSimpleData = widgets.Summary;
    _btnDetail = widgets.BtnDetail;
    _framWaiting = widgets.FramWaiting;
    _framCompleted = widgets.FramCompleted;
    _framWorking = widgets.FramWorking;
    _txtRewardMoney = widgets.TxtRewardMoney;
    _txtWorkName = widgets.TxtWorkName;
    _txtWorkTimer = widgets.TxtWorkTimer;
}

void StaffListRow::Awake() {
    UserStaffProperty
        .Subscribe([this](const UserStaffRef& staff) {
            if (staff) Show(staff);
        })
        .AddTo(*this);
}

rx::Observable<StaffListRow::UserStaffRef> StaffListRow::Clicks(ui::Button* button) {
    if (button == nullptr) return rx::Observable<UserStaffRef>();
    // The stream holds a handle, so a click that outlives the row yields null and is dropped by
    // the filter below. The property is read at the click, not at the subscription, so a later
    // push changes what the same stream delivers.
    engine::Handle<StaffListRow> self(this);
    return button->OnClickAsObservable()
        .Select([self](const rx::Unit&) { return self.Get() ? self->UserStaffProperty.Value() : nullptr; })
        .Where([](const UserStaffRef& staff) { return staff != nullptr; });
}

rx::Observable<StaffListRow::UserStaffRef> StaffListRow::OnClickAsObservable() { return Clicks(_btnContents.Get()); }
rx::Observable<StaffListRow::UserStaffRef> StaffListRow::OnClickDetailAsObservable() {
    return Clicks(_btnDetail.Get());
}

void StaffListRow::Show(const UserStaffRef& staff) {
    // Ends the previous member's countdown before anything else; otherwise it could go on writing
    // the timer, or switch the row to finished, for a member no longer shown.
    timer_.Set(rx::Disposable::Empty());
    if (auto* summary = _staffSimpleData.Get()) summary->StaffProperty.SetValueAndForceNotify(staff);
    if (!staff->IsWorking()) {
        ShowFrame(_framWaiting, true);
        ShowFrame(_framCompleted, false);
        ShowFrame(_framWorking, false);
        return;
    }
    ShowFrame(_framWaiting, false);
    if (staff->IsWorkCompleted()) {
        ShowCompleted(*staff);
        return;
    }
    ShowFrame(_framCompleted, false);
    // The frames are set before the timer is subscribed, so a countdown that ends at once still
    // leaves the completed frame showing.
    ShowFrame(_framWorking, true);
    if (const auto work = WorkTexts::AssignedWork(*staff)) WorkTexts::Set(_txtWorkName.Get(), work->Name().value_or(""));
    timer_.Set(NuvelaExtensions::WorkingTimerAsObservable(*staff).Subscribe(
        [this](const lang::TimeSpan& remaining) { WorkTexts::Set(_txtWorkTimer.Get(), WorkTexts::Countdown(remaining)); },
        [this, staff] { ShowCompleted(*staff); }));
}

void StaffListRow::ShowCompleted(const VxModule::Database::Users::UserStaff& staff) {
    // Sets all three frames because the countdown's end arrives with the working frame still on.
    ShowFrame(_framWaiting, false);
    ShowFrame(_framWorking, false);
    ShowFrame(_framCompleted, true);
    WorkTexts::Set(_txtRewardMoney.Get(), PrimitiveExtensions::Numbers(NuvelaExtensions::RewardMoney(staff)));
}

}  // namespace Selvora::Scripts::Ui
