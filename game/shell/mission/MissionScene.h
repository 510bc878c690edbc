#pragma once

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"

namespace Selvora::Scripts::Scene {

// The mission screen: at most ten order missions not yet rewarded, in master order, only the
// first of them open. Every build starts from the current master data and player states.
class MissionScene : public engine::Component {
public:
    static constexpr std::int32_t MaxListMissionCount = 10;

    void SetWidgets(engine::Transform* contentsParent, const engine::Template* orderMissionRow);
    void UpdateList();

protected:
    void Start() override;

private:
    engine::Handle<engine::Transform> _contentsParent;
    const engine::Template* _orderMissionRow = nullptr;
};

}  // namespace Selvora::Scripts::Scene
