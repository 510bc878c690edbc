#pragma once

#include "game/club/staff/StaffSimpleData.h"
#include "game/kit/faces/IStaffListRow.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Selvora::Scripts::Ui {

// One staff member of the staff list, in one of three frames: waiting, at work with the work's
// name and countdown, or finished with the money it brings. A countdown that ends while the row
// shows switches it to finished without asking the server. The row's object is named
// "StaffListRow(Clone)", and the tutorial reads its member through IStaffListRow.
class StaffListRow : public engine::Component, public IStaffListRow {
public:
    using UserStaffRef = StaffSimpleData::UserStaffRef;

    rx::ReactiveProperty<UserStaffRef> UserStaffProperty{nullptr};

    struct Widgets {
        ui::Button* BtnContents = nullptr;
        StaffSimpleData* Summary = nullptr;
        ui::Button* BtnDetail = nullptr;
        engine::GameObject* FramWaiting = nullptr;
        engine::GameObject* FramCompleted = nullptr;
        engine::GameObject* FramWorking = nullptr;
        ui::RichText* TxtRewardMoney = nullptr;
        ui::RichText* TxtWorkName = nullptr;
        ui::RichText* TxtWorkTimer = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // The row's staff member at each click of the row or of its detail button; never empty.
    rx::Observable<UserStaffRef> OnClickAsObservable();
    rx::Observable<UserStaffRef> OnClickDetailAsObservable();

    UserStaffRef ShownUserStaff() const override { return UserStaffProperty.Value(); }

protected:
    void Awake() override;

private:
    void Show(const UserStaffRef& staff);
    void ShowCompleted(const VxModule::Database::Users::UserStaff& staff);
    rx::Observable<UserStaffRef> Clicks(ui::Button* button);

    engine::Handle<ui::Button> _btnContents;
    engine::Handle<StaffSimpleData> _staffSimpleData;
    engine::Handle<ui::Button> _btnDetail;
    engine::Handle<engine::GameObject> _framWaiting;
    engine::Handle<engine::GameObject> _framCompleted;
    engine::Handle<engine::GameObject> _framWorking;
    engine::Handle<ui::RichText> _txtRewardMoney;
    engine::Handle<ui::RichText> _txtWorkName;
    engine::Handle<ui::RichText> _txtWorkTimer;
    rx::SerialDisposable timer_;
};

}  // namespace Selvora::Scripts::Ui
