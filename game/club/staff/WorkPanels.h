#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/club/staff/StaffSimpleData.h"
#include "game/club/staff/WorkSetList.h"
#include "game/kit/items/ItemDetailContents.h"
#include "game/kit/panels/PopupContentsBase.h"
#include "game/kit/reward/RewardVideoPanel.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Ui {

// A staff member and the released work chosen for it.
struct WorkSetData {
    UserStaffRef UserStaff;
    UserWorkRef UserWork;
};
using WorkSetDataRef = std::shared_ptr<const WorkSetData>;

// One row of the reward panel: a master item and its amount.
struct WorkResult {
    std::int32_t ItemId = 0;
    std::int32_t Value = 0;
};
using WorkResultList = std::shared_ptr<const std::vector<WorkResult>>;

// The dispatch confirmation: the staff member, the work, its duration and compensation, the rate
// the staff member earns there and the money that makes.
class WorkSetDetail : public PopupContentsBase<WorkSetDataRef> {
public:
    struct Widgets {
        StaffSimpleData* Summary = nullptr;
        ui::RichText* TxtWork = nullptr;
        ui::RichText* TxtTime = nullptr;
        ui::RichText* TxtMoney = nullptr;
        ui::RichText* TxtSpBonus = nullptr;
        ui::RichText* TxtTotalBonus = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

protected:
    void StartPopup() override;

private:
    void Show(const WorkSetData& data);

    engine::Handle<StaffSimpleData> _staffSimpleData;
    engine::Handle<ui::RichText> _txtWork, _txtTime, _txtMoney, _txtSpBonus, _txtTotalBonus;
};

// One reward: the item's icon, name and amount.
class WorkResultRow : public engine::Component {
public:
    rx::ReactiveProperty<std::shared_ptr<const WorkResult>> WorkResultProperty{nullptr};

    void SetWidgets(ui::Image* icon, ui::RichText* name, ui::RichText* value);

protected:
    void Awake() override;

private:
    engine::Handle<ui::Image> _imgIcon;
    engine::Handle<ui::RichText> _txtName, _txtValue;
};

// The rewards of a finished work, a row per result in list order.
class WorkResultDetail : public PopupContentsBase<WorkResultList> {
public:
    void SetRows(engine::Transform* contentsParent, const engine::Template* row);

protected:
    void StartPopup() override;

private:
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _workResultRow = nullptr;
};

// Base of the item-use popups; its title, message and item fields are the template's alone.
template <class T>
class UseItemDetail : public PopupContentsBase<T> {
public:
    void SetUseItemTexts(ui::RichText* title, ui::RichText* message) {
        _txtTitle = title;
        _txtMessage = message;
    }

protected:
    UseItemDetail() = default;

private:
    engine::Handle<ui::RichText> _txtTitle, _txtMessage;
};

// The widgets both time-saving offers show: the staff member twice and the work's countdown.
struct WorkTimerWidgets {
    ui::RichText* TxtWorkTimer = nullptr;
    StaffSimpleData* PrevStaffSimpleData = nullptr;
    StaffSimpleData* NextStaffSimpleData = nullptr;
};

// The countdown of a staff member's work into a label, for the life of its panel; `ended` runs
// once the work has ended.
class WorkCountdown {
public:
    void Set(const WorkTimerWidgets& widgets);
    void Show(const UserStaffRef& staff, std::function<void()> ended);

private:
    engine::Handle<ui::RichText> _txtWorkTimer;
    engine::Handle<StaffSimpleData> _prevStaffSimpleData, _nextStaffSimpleData;
    rx::SerialDisposable timer_;
};

// The time-saving offer: the item 11 with the number needed (one per started two hours left),
// the staff member and the countdown. When the work ends while it is open the panel closes as
// its close button would.
class StaffUseItemDetail : public UseItemDetail<UserStaffRef> {
public:
    static constexpr std::int32_t UseItemId = 11;

    // One item per started two hours: 0.1 h needs 1, 2 h needs 1, 2.5 h needs 2; none left, 0.
    static std::int32_t NeedItems(double hours);

    // The close button is the base's too: the end of the work presses it.
    void SetWidgets(ItemDetailContents* itemDetail, const WorkTimerWidgets& timer, ui::Button* close);

protected:
    void StartPopup() override;

private:
    engine::Handle<ItemDetailContents> _itemDetail;
    engine::Handle<ui::Button> _btnClose;
    WorkCountdown countdown_;
};

// The rewarded-video offer that ends a staff member's work at once. When the work ends while
// it is open the panel closes and its result neither completes nor fails.
class StaffRewardVideoPanel : public RewardVideoPanel<UserStaffRef> {
public:
    void SetTimerWidgets(const WorkTimerWidgets& timer) { countdown_.Set(timer); }

protected:
    void Start() override;

private:
    WorkCountdown countdown_;
};

}  // namespace Selvora::Scripts::Ui
