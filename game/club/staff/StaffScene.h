#pragma once

#include <cstdint>
#include <vector>

#include "game/club/staff/WorkPanels.h"
#include "game/server/apis/works/ConsignRequest.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"

namespace Selvora::Scripts::Scene {

// The staff list and its work flow. A row's tap decides by the member's state: idle, the list of
// works; finished, the reward call and panel; at work, the time-saving panel while an item is held
// (or during the tutorial), else the rewarded video while an ad may play, else the item-empty
// panel, after whose purchase the decision runs again. Each answer is stored whatever becomes of
// the screen; what shows (the rebuilt rows, the panels, the notices) only while it lives.
class StaffScene : public engine::Component {
public:
    using UserStaffRef = Ui::UserStaffRef;
    using ConsignData = VxModule::Network::Apis::Works::ConsignRequest::ConsignData;

    // The master item of money, the first row of the reward panel.
    static constexpr std::int32_t MeonyItemId = 1;

    struct Widgets {
        engine::Transform* ContentsParent = nullptr;
        const engine::Template* StaffListRow = nullptr;
        engine::Transform* StaffMenuParent = nullptr;
        const engine::Template* WorkSetList = nullptr;
        const engine::Template* WorkSetDetail = nullptr;
        const engine::Template* WorkResultDetail = nullptr;
        const engine::Template* StaffUseItemDetail = nullptr;
        const engine::Template* StaffRewardVideoPanel = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    void ShowContents();
    void MoveToDetail(const UserStaffRef& staff);

    void SelectedUserStaff(const UserStaffRef& staff);
    void ShowWorkSetList(const UserStaffRef& staff);
    void ShowWorkSetDetail(const Ui::WorkSetDataRef& data);
    void ConsignApiRequest(const std::vector<ConsignData>& list);
    void RecompenseApiRequest(bool single, const UserStaffRef& staff);
    void OpenWorkCompletedDialog(const UserStaffRef& staff);
    void OpenReWorkingDialog(const std::vector<UserStaffRef>& list);
    void ShowUseItemDetail(const UserStaffRef& staff);
    void UseItemApiRequest(const UserStaffRef& staff);
    void ShowRewardVideo(const UserStaffRef& staff);

    // The rows of the reward panel: money first, then the work's items in master order.
    static std::vector<Ui::WorkResult> WorkResults(const VxModule::Database::Users::UserStaff& staff);

protected:
    void Start() override;

private:
    template <class Panel>
    Panel* Open(const engine::Template* source);

    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _staffListRow = nullptr;
    engine::Handle<engine::Transform> _staffMenuParent;
    const engine::Template* _workSetList = nullptr;
    const engine::Template* _workSetDetail = nullptr;
    const engine::Template* _workResultDetail = nullptr;
    const engine::Template* _staffUseItemDetail = nullptr;
    const engine::Template* _staffRewardVideoPanel = nullptr;

    // The rebuild's sort buffer, kept for its capacity: a list of hundreds asks the heap for one
    // large block, which makes it sort out every small block freed since.
    struct SortEntry {
        std::int32_t rare;
        std::int32_t order;  // in the collection
        UserStaffRef staff;
    };
    std::vector<SortEntry> sortBuffer_;
};

}  // namespace Selvora::Scripts::Scene
