/*
 * Builds the mission list from scratch on every update: old rows are destroyed, master missions
 * are filtered against the player's states, and one row is instantiated per mission left. Each row
 * takes its mission through its property and reports a finished receipt through IsReceipt, which
 * leads back to another rebuild. The widgets have to be set before the start, because without a
 * parent or a row template no list is built.
 */
#include "game/shell/mission/MissionScene.h"

#include <vector>

#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/MasterDataManager.h"
#include "game/data/master/MasterData.h"
#include "game/shell/mission/OrderMissionRows.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Selvora::Scripts::Scene {

namespace {
namespace Db = VxModule::Database;
using Utility::NuvelaData;

// The result points into the given vector, so it is valid only while the collection behind it is
// held. Null means the player has no state for the mission.
const Db::Users::UserOrderMission* StateOf(const std::vector<Db::Users::UserOrderMission>& states,
                                           std::int32_t missionId) {
    for (const auto& state : states)
        if (state.OrderMissionID() == missionId) return &state;
    return nullptr;
}
}  // namespace

void MissionScene::SetWidgets(engine::Transform* contentsParent, const engine::Template* orderMissionRow) {
    _contentsParent = contentsParent;
    _orderMissionRow = orderMissionRow;
}

void MissionScene::Start() { UpdateList(); }

void MissionScene::UpdateList() {
    auto* parent = _contentsParent.Get();
    if (parent == nullptr || _orderMissionRow == nullptr) return;
    // Counting down keeps the remaining indices valid even if a destroyed child leaves its parent
    // at once.
    for (std::int32_t i = parent->childCount() - 1; i >= 0; --i)
        engine::Destroy(&parent->GetChild(i).gameObject());

    const auto master = NuvelaData::MasterDataManager().Data();
    if (!master || !master->OrderMissions() || master->OrderMissions()->empty()) return;
    // The collection is held for the whole build: a receipt during it replaces, never frees it.
    const auto collection = NuvelaData::UserDataManager().UserOrderMissionData();
    static const std::vector<Db::Users::UserOrderMission> none;
    const auto& states =
        collection && collection->UserOrderMissions() ? *collection->UserOrderMissions() : none;

    std::vector<Db::Held<Db::OrderMission>> listed;
    for (const auto& mission : *master->OrderMissions()) {
        const auto* state = StateOf(states, mission.ID());
        if (state != nullptr && state->IsRewardReceived()) continue;
        listed.emplace_back(master, &mission);
        // The limit counts listed missions, not visited ones: with the first three already
        // rewarded, the fourth to thirteenth are listed.
        if (static_cast<std::int32_t>(listed.size()) >= MaxListMissionCount) break;
    }

    bool first = true;
    std::int32_t index = 0;
    for (const auto& mission : listed) {
        const auto* state = StateOf(states, mission->ID());
        auto& object = engine::Instantiate(*_orderMissionRow, parent);
        // Rows stacked on one spot would lay the next row's cover over the open row's button.
        ui::PlaceInGrid(*parent, object, index++);
        auto* row = object.GetComponentInChildren<Ui::OrderMissionRow>(true);
        if (row == nullptr) continue;
        row->OrderMissionProperty.SetValueAndForceNotify(mission);
        // Written the other way round: false hides the first row's cover, true covers the rest.
        row->SetIsOpen(!first);
        first = false;
        // Rewarded missions were filtered out above, so in effect the button works exactly when a
        // state exists; a mission without one is listed but cannot be claimed.
        row->SetIsReceiptEnable(state != nullptr && !state->IsRewardReceived());
        row->IsReceipt
            .Subscribe([this](bool received) {
                // Only true rebuilds; the property's initial false must not, or building a row
                // could trigger the next build.
                if (received) UpdateList();
            })
            .AddTo(*row);
    }
}

}  // namespace Selvora::Scripts::Scene
